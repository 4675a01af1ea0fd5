#include "plotform.h"

namespace caldrina {

PlotForm::PlotForm(int k, QWidget* parent) : QWidget(parent), k_(k) {}

}  // namespace caldrina

// The two plot commands of the main window and the plot windows they use.
#include "form1.h"
#include "plotform.h"

namespace caldrina {

PlotForm* Form1::PlotWindow(int k)
{
    (void)k;
    return nullptr;
}

PlotForm* Form1::ExistingPlotWindow(int k) const
{
    (void)k;
    return nullptr;
}

void Form1::Command5Click() {}
void Form1::Command8Click() {}

}  // namespace caldrina

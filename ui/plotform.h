#pragma once
#include <QWidget>

namespace caldrina {

// A plot window of k decades (Form2 for k = 1 .. Form7 for k = 6).
class PlotForm : public QWidget {
    Q_OBJECT
public:
    explicit PlotForm(int k, QWidget* parent = nullptr);
    [[nodiscard]] int Decades() const noexcept { return k_; }

private:
    int k_;
};

}  // namespace caldrina

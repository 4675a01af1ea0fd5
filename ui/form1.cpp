#include "form1.h"

#include <QApplication>
#include <QCloseEvent>

namespace caldrina {

Form1::Form1(Modulo1& state, QWidget* parent) : QWidget(parent), state_(state), sink_(this)
{
    setWindowTitle(QStringLiteral("Caldrina"));
}

Form1::~Form1() = default;

void Form1::BuildControls() {}
void Form1::SetTabOrder() {}
void Form1::ConnectButtons() {}

void Form1::Command1Click() {}
void Form1::Command2Click() {}
void Form1::Command3Click() { QApplication::quit(); }
void Form1::Command4Click() {}
void Form1::Command6Click() {}
void Form1::Command7Click() {}
void Form1::Command9Click() {}

void Form1::closeEvent(QCloseEvent* event)
{
    QApplication::quit();
    event->accept();
}

}  // namespace caldrina

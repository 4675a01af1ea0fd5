// SPDX-FileCopyrightText: 2026 Caldrina developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <QApplication>

#include "form1.h"
#include "modulo1.h"
#include "screenplace.h"
#include "startup.h"

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    caldrina::SetUpApplication(app);
    caldrina::Modulo1 state;  // shared by every window for the whole run
    caldrina::Form1 form1(state);
    caldrina::ShowWindow(&form1);
    return QApplication::exec();
}

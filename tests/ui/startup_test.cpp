// SPDX-FileCopyrightText: 2026 Caldrina developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Starting the program: the main window alone, with the program's icon and
// its focus on "Esci"; the plot windows wait until a plot needs them.
#include <QtTest>

#include <QPushButton>

#include "form1.h"
#include "testsupport.h"
#include "widgets.h"

class StartupTest : public QObject {
    Q_OBJECT
private slots:
    void mainWindowOpensAlone()
    {
        // Set up by the test's main as by the program's.
        QCOMPARE(QApplication::applicationName(), QStringLiteral("Caldrina"));
        QCOMPARE(QGuiApplication::desktopFileName(), QStringLiteral("org.caldrina.Caldrina"));
        QCOMPARE(QApplication::windowIcon().pixmap(32, 32).toImage(),
                 caldrina::CaldrinaIcon().pixmap(32, 32).toImage());
        caldrina::test::MainWindow mainWindow;
        QVERIFY(mainWindow.Open());
        caldrina::Form1& form = mainWindow.form();
        QCOMPARE(form.windowTitle(), QStringLiteral("Caldrina"));
        QCOMPARE(form.focusWidget(), form.Command3);

        QWidgetList shown;
        for (QWidget* window : QApplication::topLevelWidgets()) {
            if (window->isVisible())
                shown.append(window);
        }
        QCOMPARE(shown, QWidgetList{&form});
        for (int k = 1; k <= 6; ++k)
            QVERIFY(form.ExistingPlotWindow(k) == nullptr);
    }

    void iconIsTheLowPassOutline()
    {
        const QImage icon = caldrina::CaldrinaIcon().pixmap(32, 32).toImage();
        QCOMPARE(icon.size(), QSize(32, 32));
        // Black ground, the flat part of the curve in red along rows 3 and 4.
        QCOMPARE(QColor(icon.pixel(16, 20)), QColor(Qt::black));
        for (int row : {3, 4})
            QCOMPARE(QColor(icon.pixel(5, row)), QColor(255, 0, 0));
    }
};

CALDRINA_TEST_MAIN(StartupTest)
#include "startup_test.moc"

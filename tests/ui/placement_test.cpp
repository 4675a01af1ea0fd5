// SPDX-FileCopyrightText: 2026 Caldrina developers
// SPDX-License-Identifier: GPL-3.0-or-later
// On a screen too small for the main window at its place (800 x 700, where
// the window and its frame run past the right and the bottom edge), the
// window moves just enough to be reached in full; on a roomy screen it stays
// where the layout puts it (Form1Test checks that place).
#include <QtTest>

#include <QScreen>

#include "form1.h"
#include "testsupport.h"

using caldrina::Form1;
using caldrina::test::MainWindow;

class PlacementTest : public QObject {
    Q_OBJECT

public:
    static void initMain() { caldrina::test::UseOffscreenScreen(800, 700); }

private slots:
    void mainWindowMovesOntoASmallScreen()
    {
        const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
        QCOMPARE(area, QRect(0, 0, 800, 700));
        MainWindow mainWindow;
        QVERIFY(mainWindow.Open(MainWindow::Show::Hidden));
        Form1& form = mainWindow.form();
        QCOMPARE(form.geometry(), QRect(94, 116, 734, 640));  // the layout's place
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        const QRect frame = form.frameGeometry();
        QVERIFY(area.contains(frame));
        // Just enough: the frame touches the right and bottom edges.
        QCOMPARE(frame.right(), area.right());
        QCOMPARE(frame.bottom(), area.bottom());
        QCOMPARE(form.size(), QSize(734, 640));
    }
};

CALDRINA_TEST_MAIN(PlacementTest)
#include "placement_test.moc"

// SPDX-FileCopyrightText: 2026 Caldrina developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Plotting, closing the plot window with its frame's close box and plotting
// again, a thousand times, leaves the heap where it was. Each new window used
// to add its own images to the style's image cache (about 5.5 KB a window).
#include <QtTest>

#include <QRadioButton>

#include <malloc.h>

#include <cstdlib>
#include <vector>

#include "form1.h"
#include "plotform.h"
#include "testsupport.h"

using caldrina::Form1;
using caldrina::PlotForm;

namespace {

// Bytes in use on the heap. glibc keeps a few freed blocks of each small size
// per thread, and counts them as in use; both readings are taken with those
// caches full, so that only what the program holds makes a difference.
long long HeapInUse()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
    constexpr int kBlocksPerSize = 7;
    std::vector<void*> blocks;
    for (std::size_t size = 8; size <= 1032; size += 16)
        for (int i = 0; i < kBlocksPerSize; ++i)
            blocks.push_back(std::malloc(size));
    for (void* block : blocks)
        std::free(block);
    const struct mallinfo2 info = mallinfo2();
    return static_cast<long long>(info.uordblks + info.hblkhd);
}

}  // namespace

class PlotMemoryTest : public QObject {
    Q_OBJECT

private slots:
    void closeBoxCyclesDoNotGrowTheHeap()
    {
#if defined(__SANITIZE_ADDRESS__)
        QSKIP("AddressSanitizer keeps a heap of its own");
#endif
        caldrina::test::MainWindow mainWindow;
        QVERIFY(mainWindow.Open());
        Form1& form = mainWindow.form();
        form.Command1Click();  // the example design, verified circuit
        form.Command7Click();
        form.Option6->setChecked(true);

        const auto cycle = [&] {
            form.Command5Click();
            PlotForm* window = form.ExistingPlotWindow(6);
            if (window == nullptr || !QTest::qWaitForWindowExposed(window))
                return false;
            window->repaint();  // "Chiudi" and the rest painted, as on screen
            window->close();    // the close box: the window is deleted
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            QCoreApplication::processEvents();
            return form.ExistingPlotWindow(6) == nullptr;
        };
        // Qt's own lists and tables reach their working size over the first
        // cycles (in steps, sooner or later as the machine is busy), so the
        // reading starts after a few dozen.
        for (int i = 0; i < 50; ++i)
            QVERIFY(cycle());
        const long long before = HeapInUse();
        for (int i = 0; i < 1000; ++i)
            QVERIFY(cycle());
        const long long grown = HeapInUse() - before;
        qInfo("heap grew by %lld bytes over 1000 cycles", grown);
        QVERIFY2(grown < 100 * 1024, qPrintable(QString::number(grown)));
    }
};

CALDRINA_TEST_MAIN(PlotMemoryTest)
#include "plotmemory_test.moc"

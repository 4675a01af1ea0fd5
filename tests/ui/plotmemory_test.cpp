// SPDX-FileCopyrightText: 2026 Caldrina developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Plotting, closing the plot window with its frame's close box and plotting
// again, a thousand times, leaves the heap where it was. Each new window used
// to add its own images to the style's image cache (about 5.5 KB a window).
#include <QtTest>

#include <QDeadlineTimer>
#include <QRadioButton>
#include <QSemaphore>
#include <QThread>
#include <QThreadPool>

#if defined(_WIN32)
#ifndef NOMINMAX
#define NOMINMAX
#endif
#define WIN32_LEAN_AND_MEAN
#include <windows.h>
#else
#include <malloc.h>
#endif

#include <cstdlib>
#include <vector>

#include "form1.h"
#include "plotform.h"
#include "testsupport.h"

using caldrina::Form1;
using caldrina::PlotForm;

namespace {

// Allocates and frees a few blocks of each small size, so that the calling
// thread's cache of freed blocks (which glibc counts as in use) is full.
void FillFreedBlockCache()
{
    constexpr int kBlocksPerSize = 7;
    std::vector<void*> blocks;
    for (std::size_t size = 8; size <= 1032; size += 16)
        for (int i = 0; i < kBlocksPerSize; ++i)
            blocks.push_back(std::malloc(size));
    for (void* block : blocks)
        std::free(block);
}

// Qt does part of its painting on the threads of its global pool, which it
// starts as it finds them busy: on a loaded machine it may start a new
// one at any cycle, and each adds its own heap (about 20 KB in use). Here the
// pool is brought to its full strength and kept there, and every thread's
// cache is filled: all of them are at work at once, so each is a thread of
// its own. False when the pool would not run them all.
bool FillEveryPoolThread()
{
    QThreadPool* pool = QThreadPool::globalInstance();
    pool->setExpiryTimeout(-1);
    const int threads = pool->maxThreadCount();
    // Static: a task may still be leaving release() when the wait is over.
    static QSemaphore arrived;
    static QSemaphore leave;
    static QSemaphore done;
    for (int i = 0; i < threads; ++i) {
        pool->start([] {
            FillFreedBlockCache();
            arrived.release();
            leave.acquire();
            done.release();
        });
    }
    constexpr int kWaitMs = 30000;
    const bool all = arrived.tryAcquire(threads, kWaitMs);
    leave.release(threads);
    if (!all || !done.tryAcquire(threads, kWaitMs))
        return false;
    // Each task has given back its thread once the pool counts none at work.
    const QDeadlineTimer deadline(kWaitMs);
    while (pool->activeThreadCount() != 0) {
        if (deadline.hasExpired())
            return false;
        QThread::yieldCurrentThread();
    }
    return true;
}

#if defined(_WIN32)
// The bytes of every block in use in every heap of the process: the C
// runtime's malloc, Qt's and the system's own allocations all come from
// them. -1 when a heap cannot be walked.
long long HeapBytesInUse()
{
    std::vector<HANDLE> heaps(GetProcessHeaps(0, nullptr) + 16);
    const DWORD count = GetProcessHeaps(static_cast<DWORD>(heaps.size()), heaps.data());
    if (count == 0 || count > heaps.size())
        return -1;
    long long inUse = 0;
    for (DWORD i = 0; i < count; ++i) {
        if (!HeapLock(heaps[i]))
            return -1;
        PROCESS_HEAP_ENTRY entry{};
        while (HeapWalk(heaps[i], &entry)) {
            if ((entry.wFlags & PROCESS_HEAP_ENTRY_BUSY) != 0)
                inUse += static_cast<long long>(entry.cbData);
        }
        const bool walked = GetLastError() == ERROR_NO_MORE_ITEMS;
        HeapUnlock(heaps[i]);
        if (!walked)
            return -1;
    }
    return inUse;
}
#else
// The bytes in use on glibc's heap: its arenas and its mapped blocks.
long long HeapBytesInUse()
{
    const struct mallinfo2 info = mallinfo2();
    return static_cast<long long>(info.uordblks + info.hblkhd);
}
#endif

// Bytes in use on the heap, all threads' heaps together, read with every
// thread's cache of freed blocks full, so that only what the program holds
// makes a difference; -1 when the pool's threads could not be reached (or,
// on Windows, a heap could not be walked).
long long HeapInUse()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
    if (!FillEveryPoolThread())
        return -1;
    FillFreedBlockCache();
    return HeapBytesInUse();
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
        // reading starts after a few dozen. On Windows (seen under Wine) a
        // few blocks of 10 to 32 KB still grow, in steps, over the first
        // several hundred cycles, then stay: there it starts after a thousand.
#if defined(_WIN32)
        constexpr int kSettlingCycles = 1000;
#else
        constexpr int kSettlingCycles = 50;
#endif
        for (int i = 0; i < kSettlingCycles; ++i)
            QVERIFY(cycle());
        const long long before = HeapInUse();
        QVERIFY2(before >= 0, "the threads of Qt's pool or the heaps could not all be reached");
        for (int i = 0; i < 1000; ++i)
            QVERIFY(cycle());
        const long long after = HeapInUse();
        QVERIFY2(after >= 0, "the threads of Qt's pool or the heaps could not all be reached");
        const long long grown = after - before;
        qInfo("heap grew by %lld bytes over 1000 cycles", grown);
        QVERIFY2(grown < 100 * 1024, qPrintable(QString::number(grown)));
    }
};

CALDRINA_TEST_MAIN(PlotMemoryTest)
#include "plotmemory_test.moc"

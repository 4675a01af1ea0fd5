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

#include <malloc.h>

#include <atomic>
#include <cstddef>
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

#if defined(__MINGW32__)
// On Windows the heap's own walk (HeapWalk) counts the blocks that its
// low-fragmentation front end carves into small ones as in use whole, and
// it takes more of them as the machine is busy (seen under Wine: 0.3 to
// 1.4 MB over a thousand cycles, in blocks of 10 to 32 KB). What the program
// holds is counted instead at malloc, calloc, realloc and free, which the
// program's own code, Qt's and the C++ runtime's all call: mingw-w64's
// linker wraps them for this test (--wrap, tests/CMakeLists.txt).
std::atomic<long long> gMallocBytes{0};

}  // namespace

extern "C" {
void* __real_malloc(std::size_t size);
void* __real_calloc(std::size_t count, std::size_t size);
void* __real_realloc(void* block, std::size_t size);
void __real_free(void* block);

void* __wrap_malloc(std::size_t size)
{
    void* block = __real_malloc(size);
    if (block != nullptr)
        gMallocBytes += static_cast<long long>(_msize(block));
    return block;
}

void* __wrap_calloc(std::size_t count, std::size_t size)
{
    void* block = __real_calloc(count, size);
    if (block != nullptr)
        gMallocBytes += static_cast<long long>(_msize(block));
    return block;
}

void* __wrap_realloc(void* block, std::size_t size)
{
    const long long before = block != nullptr ? static_cast<long long>(_msize(block)) : 0;
    void* moved = __real_realloc(block, size);
    if (moved != nullptr)
        gMallocBytes += static_cast<long long>(_msize(moved)) - before;
    else if (size == 0)
        gMallocBytes -= before;  // freed
    return moved;
}

void __wrap_free(void* block)
{
    if (block != nullptr)
        gMallocBytes -= static_cast<long long>(_msize(block));
    __real_free(block);
}
}

namespace {

long long HeapBytesInUse() { return gMallocBytes.load(); }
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
// makes a difference; -1 when the pool's threads could not be reached.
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
        // reading starts after a few dozen.
        for (int i = 0; i < 50; ++i)
            QVERIFY(cycle());
        const long long before = HeapInUse();
        QVERIFY2(before >= 0, "the threads of Qt's pool could not all be reached");
        for (int i = 0; i < 1000; ++i)
            QVERIFY(cycle());
        const long long after = HeapInUse();
        QVERIFY2(after >= 0, "the threads of Qt's pool could not all be reached");
        const long long grown = after - before;
        qInfo("heap grew by %lld bytes over 1000 cycles", grown);
        QVERIFY2(grown < 100 * 1024, qPrintable(QString::number(grown)));
    }
};

CALDRINA_TEST_MAIN(PlotMemoryTest)
#include "plotmemory_test.moc"

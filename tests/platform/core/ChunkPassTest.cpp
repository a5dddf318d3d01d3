// Chunks on worker threads while the calling thread ticks: each chunk once, a
// stop from the tick reaching every worker, and exceptions brought home; the
// chunks whose results are taken in order, window by window; the thread count;
// passes in a child forked from a process whose pool has its threads.
#include "platform/core/ChunkPass.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <numeric>
#include <stdexcept>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <utility>
#include <vector>

namespace
{
// Holds a worker until the pass stops it.
void WaitForStop(const std::stop_token& stop)
{
    std::mutex mutex;
    std::condition_variable_any wake;
    std::unique_lock lock(mutex);
    wake.wait(lock, stop, [] { return false; });
}
} // namespace

TEST(ChunkPass, RunsEveryChunkOnceOnTheWorkersAndTicksOnTheCaller)
{
    for (unsigned nThreads : {1u, 3u, 8u})
    {
        SCOPED_TRACE(nThreads);
        std::vector<std::atomic<int>> runs(200);
        std::atomic<bool> bOnCaller{false};
        const std::thread::id caller = std::this_thread::get_id();
        int nTicks = 0;
        RunChunkPass(
            runs.size(), nThreads,
            [&](std::size_t k, const std::stop_token&)
            {
                ++runs[k];
                if (std::this_thread::get_id() == caller)
                    bOnCaller = true;
            },
            [&]
            {
                EXPECT_EQ(std::this_thread::get_id(), caller);
                ++nTicks;
                return false;
            });
        for (const std::atomic<int>& n : runs)
            EXPECT_EQ(n, 1);
        EXPECT_FALSE(bOnCaller);
        EXPECT_GE(nTicks, 1);
    }
}

TEST(ChunkPass, ATickThatStopsEndsEveryWorkerAndNoNewChunkStarts)
{
    std::atomic<int> nStarted{0};
    int nTicks = 0;
    RunChunkPass(
        100, 4,
        [&](std::size_t, const std::stop_token& stop)
        {
            ++nStarted;
            WaitForStop(stop);
        },
        [&] { return ++nTicks == 2; });
    EXPECT_LE(nStarted, 4);
    EXPECT_GE(nTicks, 2);
}

TEST(ChunkPass, AnExceptionOfAWorkerOrOfTheTickReachesTheCallerAfterTheWorkersEnd)
{
    std::atomic<int> nStarted{0};
    EXPECT_THROW(RunChunkPass(
                     100, 4,
                     [&](std::size_t k, const std::stop_token& stop)
                     {
                         ++nStarted;
                         if (k == 5)
                             throw std::runtime_error("worker");
                         if (k > 5)
                             WaitForStop(stop);
                     },
                     [] { return false; }),
                 std::runtime_error);
    EXPECT_LT(nStarted, 100);

    EXPECT_THROW(RunChunkPass(
                     100, 4, [&](std::size_t, const std::stop_token& stop) { WaitForStop(stop); },
                     []() -> bool { throw std::logic_error("tick"); }),
                 std::logic_error);
}

TEST(ChunkPass, NoChunksStillTicksOnce)
{
    int nTicks = 0;
    RunChunkPass(
        0, 8, [](std::size_t, const std::stop_token&) { FAIL(); },
        [&]
        {
            ++nTicks;
            return false;
        });
    EXPECT_EQ(nTicks, 1);
}

TEST(ChunkPass, TheWorkerIndexIsBelowTheWorkerCountAndStaysWithOneThread)
{
    for (const auto& [nChunks, nThreads] : {std::pair<std::size_t, unsigned>{200, 3}, {5, 8}, {1, 4}})
    {
        SCOPED_TRACE(nThreads);
        const std::size_t nWorkers = std::min<std::size_t>(nThreads, nChunks);
        std::mutex mutex;
        std::vector<std::thread::id> threadOfWorker(nWorkers);
        std::atomic<std::size_t> nRun{0};
        RunChunkPass(
            nChunks, nThreads,
            [&](std::size_t, std::size_t nWorker, const std::stop_token&)
            {
                ++nRun;
                ASSERT_LT(nWorker, nWorkers);
                const std::lock_guard lock(mutex);
                if (threadOfWorker[nWorker] == std::thread::id())
                    threadOfWorker[nWorker] = std::this_thread::get_id();
                // One thread per index: what a worker keeps under its index no other touches.
                EXPECT_EQ(threadOfWorker[nWorker], std::this_thread::get_id());
            },
            [] { return false; });
        EXPECT_EQ(nRun, nChunks);
    }
}

TEST(ChunkPass, TheWorkerThreadCountIsTheOneSetOrOnePerCore)
{
    SetWorkerThreadCount(3);
    EXPECT_EQ(WorkerThreadCount(), 3u);
    SetWorkerThreadCount(0);
    EXPECT_EQ(WorkerThreadCount(), std::max(std::thread::hardware_concurrency(), 1u));
}

// A forked child has none of its parent's threads, the pool's among them, and
// still runs every chunk of its passes.
TEST(ChunkPass, AChildForkedAfterThePoolStartedRunsEveryChunk)
{
#if defined(__SANITIZE_THREAD__)
    GTEST_SKIP() << "ThreadSanitizer runs no threads in a child forked from a process with threads";
#endif
    const auto countChunks = []
    {
        std::atomic<std::size_t> nRun{0};
        RunChunkPass(
            64, 4, [&](std::size_t, const std::stop_token&) { ++nRun; }, [] { return false; });
        return nRun.load();
    };
    // The pool's threads start here, in this process.
    ASSERT_EQ(countChunks(), 64u);
    const pid_t child = ::fork();
    if (child == 0)
    {
        // A pass left waiting for threads the child does not have ends by the alarm.
        ::alarm(60);
        ::_exit(countChunks() == 64 ? 0 : 1);
    }
    ASSERT_GT(child, 0);
    int nStatus = 0;
    ASSERT_EQ(::waitpid(child, &nStatus, 0), child);
    EXPECT_TRUE(WIFEXITED(nStatus) && WEXITSTATUS(nStatus) == 0) << "status " << nStatus;
}

TEST(ChunksInOrder, TakesEveryResultOnceInOrderOnTheCallerNeverMoreThanAWindowAhead)
{
    struct Case
    {
        std::size_t nChunks;
        unsigned nThreads;
        std::size_t nWindow;
    };
    for (const Case& c :
         {Case{200, 3, 7}, Case{200, 8, 64}, Case{5, 8, 100}, Case{10, 1, 1}, Case{9, 4, 3}, Case{0, 4, 3}})
    {
        SCOPED_TRACE(testing::Message()
                     << c.nChunks << " chunks, " << c.nThreads << " threads, window " << c.nWindow);
        // Each result in the slot of its chunk in the window, as the caller keeps them.
        std::vector<std::size_t> slots(c.nWindow, 0);
        std::atomic<std::size_t> nTaken{0};
        std::vector<std::size_t> taken;
        const std::thread::id caller = std::this_thread::get_id();
        const bool bWhole = RunChunksInOrder(
            c.nChunks, c.nThreads, c.nWindow,
            [&](std::size_t k, std::size_t nWorker, const std::stop_token&)
            {
                EXPECT_NE(std::this_thread::get_id(), caller);
                EXPECT_LT(nWorker, c.nThreads);
                // The slot's former chunk was taken already.
                EXPECT_LT(k, nTaken + c.nWindow);
                slots[k % c.nWindow] = k * k + 1;
            },
            [&](std::size_t k)
            {
                EXPECT_EQ(std::this_thread::get_id(), caller);
                EXPECT_EQ(slots[k % c.nWindow], k * k + 1);
                taken.push_back(k);
                ++nTaken;
                return false;
            });
        EXPECT_TRUE(bWhole);
        std::vector<std::size_t> expected(c.nChunks);
        std::iota(expected.begin(), expected.end(), 0);
        EXPECT_EQ(taken, expected);
    }
}

// A slow chunk holds back only the chunks a window after it: the others start
// as soon as their place is free, not when the whole window before them ended.
TEST(ChunksInOrder, ASlowChunkLetsTheChunksOfTheNextWindowStart)
{
    std::mutex mutex;
    std::condition_variable started;
    bool bFourStarted = false;
    bool bFourStartedBeforeOneEnded = false;
    const bool bWhole = RunChunksInOrder(
        12, 4, 4,
        [&](std::size_t k, std::size_t, const std::stop_token&)
        {
            std::unique_lock lock(mutex);
            if (k == 4)
            {
                bFourStarted = true;
                started.notify_all();
            }
            // A bound, so that a window that waits for its slowest chunk fails
            // the test rather than hanging it.
            if (k == 1)
                bFourStartedBeforeOneEnded =
                    started.wait_for(lock, std::chrono::seconds(20), [&] { return bFourStarted; });
        },
        [](std::size_t) { return false; });
    EXPECT_TRUE(bWhole);
    EXPECT_TRUE(bFourStartedBeforeOneEnded);
}

TEST(ChunksInOrder, ATakeThatStopsEndsTheRunThereAndNoChunkBeyondItsWindowStarts)
{
    for (unsigned nThreads : {1u, 4u})
    {
        SCOPED_TRACE(nThreads);
        std::atomic<std::size_t> nLastStarted{0};
        std::vector<std::size_t> taken;
        // Chunks 11 and later hold their worker until the stop: only the stop ends them.
        const bool bWhole = RunChunksInOrder(
            100, nThreads, 8,
            [&](std::size_t k, std::size_t, const std::stop_token& stop)
            {
                std::size_t nLast = nLastStarted;
                while (k > nLast && !nLastStarted.compare_exchange_weak(nLast, k))
                {
                }
                if (k > 10)
                    WaitForStop(stop);
            },
            [&](std::size_t k)
            {
                if (k == 10)
                    return true;
                taken.push_back(k);
                return false;
            });
        EXPECT_FALSE(bWhole);
        std::vector<std::size_t> expected(10);
        std::iota(expected.begin(), expected.end(), 0);
        EXPECT_EQ(taken, expected);
        // With 10 taken, no chunk from 10 + 8 on had room to start.
        EXPECT_LT(nLastStarted, 18u);
    }
}

// A chunk that runs on and on, as a row of finely discretised blocks: the tick
// still runs while it does, and its stop ends the chunk and the run.
TEST(ChunksInOrder, TheTickRunsWithinALongChunkAndItsStopEndsTheRun)
{
    for (unsigned nThreads : {1u, 3u})
    {
        SCOPED_TRACE(nThreads);
        std::atomic<bool> bLongChunkStarted{false};
        std::atomic<bool> bLongChunkStopped{false};
        std::vector<std::size_t> taken;
        int nTicksInLongChunk = 0;
        const bool bWhole = RunChunksInOrder(
            4, nThreads, 4,
            [&](std::size_t k, std::size_t, const std::stop_token& stop)
            {
                if (k != 1)
                    return;
                bLongChunkStarted = true;
                WaitForStop(stop);
                bLongChunkStopped = true;
            },
            [&](std::size_t k)
            {
                taken.push_back(k);
                return false;
            },
            [&]
            {
                if (bLongChunkStarted)
                    ++nTicksInLongChunk;
                return nTicksInLongChunk == 3;
            });
        EXPECT_FALSE(bWhole);
        EXPECT_TRUE(bLongChunkStopped);
        EXPECT_EQ(nTicksInLongChunk, 3);
        // Chunk 1 never ended unstopped: nothing from it on is taken.
        EXPECT_EQ(taken, std::vector<std::size_t>{0});
    }
}

TEST(ChunksInOrder, AWorkersExceptionReachesTheCallerAndNoChunkThatSawTheStopIsTaken)
{
    for (unsigned nThreads : {1u, 2u, 8u})
    {
        SCOPED_TRACE(nThreads);
        std::vector<std::size_t> taken;
        EXPECT_THROW(RunChunksInOrder(
                         100, nThreads, 6,
                         [&](std::size_t k, std::size_t, const std::stop_token& stop)
                         {
                             if (k == 9)
                                 throw std::runtime_error("worker");
                             // In hand when chunk 9 throws (on another worker), and those
                             // after it: each sees the stop with its work half made.
                             if ((k == 6 && nThreads > 1) || k > 9)
                                 WaitForStop(stop);
                         },
                         [&](std::size_t k)
                         {
                             taken.push_back(k);
                             return false;
                         }),
                     std::runtime_error);
        // Chunk 9 starts only once chunk 3 was taken, so at least four are; how
        // many more depends on when the caller looked. Of the second window, on
        // one thread, at most what lies before the fault.
        ASSERT_GE(taken.size(), 4u);
        ASSERT_LE(taken.size(), nThreads > 1 ? 6u : 9u);
        for (std::size_t k = 0; k < taken.size(); ++k)
            EXPECT_EQ(taken[k], k);
    }
}

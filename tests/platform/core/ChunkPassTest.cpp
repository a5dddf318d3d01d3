// Chunks on worker threads while the calling thread ticks: each chunk once, a
// stop from the tick reaching every worker, and exceptions brought home; the
// thread count.
#include "platform/core/ChunkPass.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <mutex>
#include <stdexcept>
#include <thread>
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

#include "platform/core/ChunkPass.h"

#include "platform/core/WorkerPool.h"

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <exception>
#include <mutex>
#include <thread>
#include <vector>

namespace
{
std::atomic<unsigned> s_nWorkerThreads{0};

using Work = std::function<void(std::size_t nChunk, std::size_t nWorker, const std::stop_token& stop)>;
// Gets the count of the leading chunks that ran to their end unstopped.
using OrderedTick = std::function<bool(std::size_t nDoneInOrder)>;

// Declared after the workers, so that it stops them before they are joined,
// also when the calling thread leaves by an exception.
class StopOnLeaving
{
public:
    explicit StopOnLeaving(std::stop_source& stop) : m_stop(stop) {}
    StopOnLeaving(const StopOnLeaving&) = delete;
    StopOnLeaving& operator=(const StopOnLeaving&) = delete;
    ~StopOnLeaving() { m_stop.request_stop(); }

private:
    std::stop_source& m_stop;
};

// Declared before the workers' stop, so that the pool's threads have left the
// pass before its locals go, also when the calling thread leaves by an exception.
class WaitForPool
{
public:
    explicit WaitForPool(bool bPooled) : m_bPooled(bPooled) {}
    WaitForPool(const WaitForPool&) = delete;
    WaitForPool& operator=(const WaitForPool&) = delete;
    ~WaitForPool()
    {
        if (m_bPooled)
            WorkerPool::Shared().Wait();
    }

private:
    bool m_bPooled;
};

void RunPass(std::size_t nChunks, unsigned nThreads, const Work& work, const OrderedTick& tick)
{
    std::atomic<std::size_t> nNext{0};
    std::stop_source stop;
    std::mutex mutex;
    std::condition_variable wake;
    std::size_t nRunning = 0; // guarded by mutex, as are the four below
    bool bNews = false;
    std::exception_ptr error;
    // A chunk counts as done only when no stop was asked for by its end: one
    // that saw the stop may have left its work half made.
    std::vector<char> abDone(nChunks, 0);
    std::size_t nDoneInOrder = 0;

    const auto chunkEnded = [&](std::size_t nChunk)
    {
        {
            const std::lock_guard lock(mutex);
            bNews = true;
            if (!stop.stop_requested())
                abDone[nChunk] = 1;
        }
        wake.notify_one();
    };
    const auto workerEnded = [&]
    {
        {
            const std::lock_guard lock(mutex);
            bNews = true;
            --nRunning;
        }
        wake.notify_one();
    };
    const auto worker = [&](std::size_t nWorker)
    {
        try
        {
            for (std::size_t k = nNext++; k < nChunks && !stop.stop_requested(); k = nNext++)
            {
                work(k, nWorker, stop.get_token());
                chunkEnded(k);
            }
        }
        catch (...)
        {
            {
                const std::lock_guard lock(mutex);
                if (!error)
                    error = std::current_exception();
            }
            stop.request_stop();
        }
        workerEnded();
    };
    // Under the lock.
    const auto doneInOrder = [&]
    {
        while (nDoneInOrder < nChunks && abDone[nDoneInOrder])
            ++nDoneInOrder;
        return nDoneInOrder;
    };

    const std::size_t nWorkers = std::min<std::size_t>(std::max(nThreads, 1u), nChunks);
    {
        nRunning = nWorkers;
        // The pool's threads when it is free, else threads of this pass; either
        // way every worker has left before the pass's locals go.
        const bool bPooled = WorkerPool::Shared().TryStart(nWorkers, worker);
        const WaitForPool waitForPool(bPooled);
        std::vector<std::jthread> workers;
        const StopOnLeaving stopOnLeaving(stop);
        if (!bPooled)
        {
            workers.reserve(nWorkers);
            for (std::size_t t = 0; t < nWorkers; ++t)
                workers.emplace_back(worker, t);
        }
        std::unique_lock lock(mutex);
        while (nRunning > 0)
        {
            wake.wait_for(lock, kTickInterval, [&] { return bNews; });
            bNews = false;
            const std::size_t nDone = doneInOrder();
            lock.unlock();
            if (tick(nDone))
                stop.request_stop();
            lock.lock();
        }
    }
    if (error)
        std::rethrow_exception(error);
    tick(doneInOrder());
}
} // namespace

void SetWorkerThreadCount(unsigned nThreads)
{
    s_nWorkerThreads = nThreads;
}

unsigned WorkerThreadCount()
{
    const unsigned nThreads = s_nWorkerThreads;
    return nThreads != 0 ? nThreads : std::max(std::thread::hardware_concurrency(), 1u);
}

void RunChunkPass(std::size_t nChunks, unsigned nThreads,
                  const std::function<void(std::size_t nChunk, const std::stop_token& stop)>& work,
                  const std::function<bool()>& tick)
{
    RunPass(
        nChunks, nThreads,
        [&work](std::size_t nChunk, std::size_t, const std::stop_token& stop) { work(nChunk, stop); },
        [&tick](std::size_t) { return tick(); });
}

void RunChunkPass(std::size_t nChunks, unsigned nThreads, const Work& work, const std::function<bool()>& tick)
{
    RunPass(nChunks, nThreads, work, [&tick](std::size_t) { return tick(); });
}

bool RunChunksInOrder(std::size_t nChunks, unsigned nThreads, std::size_t nWindow, const Work& work,
                      const std::function<bool(std::size_t nChunk)>& take, const std::function<bool()>& tick)
{
    nWindow = std::max<std::size_t>(nWindow, 1);
    // A chunk starts once the chunk nWindow before it was taken, so that its
    // place in the window is free: the workers run on through the window
    // without waiting at its end for its slowest chunk.
    std::mutex roomMutex;
    std::condition_variable_any room;
    std::size_t nTaken = 0; // guarded by roomMutex
    std::size_t nTakenHere = 0;
    bool bStopped = false;
    RunPass(
        nChunks, nThreads,
        [&](std::size_t k, std::size_t nWorker, const std::stop_token& stop)
        {
            {
                std::unique_lock lock(roomMutex);
                if (!room.wait(lock, stop, [&] { return k < nTaken + nWindow; }))
                    return;
            }
            work(k, nWorker, stop);
        },
        [&](std::size_t nDone)
        {
            while (!bStopped && nTakenHere < nDone)
            {
                if (take(nTakenHere))
                    bStopped = true;
                else
                    ++nTakenHere;
            }
            if (!bStopped && tick && tick())
                bStopped = true;
            {
                const std::lock_guard lock(roomMutex);
                nTaken = nTakenHere;
            }
            room.notify_all();
            return bStopped;
        });
    return !bStopped;
}

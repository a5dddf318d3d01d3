#include "platform/core/ChunkPass.h"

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
    RunChunkPass(
        nChunks, nThreads,
        [&work](std::size_t nChunk, std::size_t, const std::stop_token& stop) { work(nChunk, stop); }, tick);
}

void RunChunkPass(
    std::size_t nChunks, unsigned nThreads,
    const std::function<void(std::size_t nChunk, std::size_t nWorker, const std::stop_token& stop)>& work,
    const std::function<bool()>& tick)
{
    std::atomic<std::size_t> nNext{0};
    std::stop_source stop;
    std::mutex mutex;
    std::condition_variable wake;
    std::size_t nRunning = 0; // guarded by mutex, as are the two below
    bool bNews = false;
    std::exception_ptr error;

    const auto notify = [&](bool bEnding)
    {
        {
            const std::lock_guard lock(mutex);
            bNews = true;
            if (bEnding)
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
                notify(false);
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
        notify(true);
    };

    const std::size_t nWorkers = std::min<std::size_t>(std::max(nThreads, 1u), nChunks);
    {
        std::vector<std::jthread> workers;
        const StopOnLeaving stopOnLeaving(stop);
        workers.reserve(nWorkers);
        for (std::size_t t = 0; t < nWorkers; ++t)
        {
            {
                const std::lock_guard lock(mutex);
                ++nRunning;
            }
            workers.emplace_back(worker, t);
        }
        std::unique_lock lock(mutex);
        while (nRunning > 0)
        {
            wake.wait_for(lock, kTickInterval, [&] { return bNews; });
            bNews = false;
            lock.unlock();
            if (tick())
                stop.request_stop();
            lock.lock();
        }
    }
    if (error)
        std::rethrow_exception(error);
    tick();
}

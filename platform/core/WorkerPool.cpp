#include "platform/core/WorkerPool.h"

namespace
{
thread_local bool t_bPoolThread = false;
}

WorkerPool& WorkerPool::Shared()
{
    static WorkerPool pool;
    return pool;
}

WorkerPool::~WorkerPool()
{
    {
        const std::lock_guard lock(m_mutex);
        m_bQuit = true;
    }
    m_wake.notify_all();
    for (std::thread& thread : m_threads)
        thread.join();
}

bool WorkerPool::TryStart(std::size_t nThreads, std::function<void(std::size_t)> job)
{
    if (::getpid() != m_nProcess)
        return false;
    {
        const std::lock_guard lock(m_mutex);
        if (m_bBusy || t_bPoolThread)
            return false;
        m_bBusy = true;
        while (m_threads.size() < nThreads)
            m_threads.emplace_back(&WorkerPool::Serve, this, m_threads.size());
        m_job = std::move(job);
        m_nJobThreads = nThreads;
        m_nLeft = nThreads;
        ++m_nGeneration;
    }
    m_wake.notify_all();
    return true;
}

void WorkerPool::Wait()
{
    std::unique_lock lock(m_mutex);
    m_done.wait(lock, [this] { return m_nLeft == 0; });
    m_job = nullptr;
    m_bBusy = false;
}

void WorkerPool::Serve(std::size_t nThread)
{
    t_bPoolThread = true;
    unsigned long long nServed = 0;
    std::unique_lock lock(m_mutex);
    for (;;)
    {
        m_wake.wait(lock, [&] { return m_bQuit || (m_nGeneration != nServed && nThread < m_nJobThreads); });
        if (m_bQuit)
            return;
        nServed = m_nGeneration;
        lock.unlock();
        m_job(nThread);
        lock.lock();
        if (--m_nLeft == 0)
            m_done.notify_all();
    }
}

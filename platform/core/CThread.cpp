#include "platform/core/CThread.h"

CThread::~CThread()
{
    // A thread that ends its own object leaves it running its last lines: only
    // another thread may wait for it.
    if (std::this_thread::get_id() != m_threadId)
        Stop(true);
}

bool CThread::Start()
{
    std::lock_guard lock(m_mutex);
    if (m_bRunning)
        return true;
    m_bRunning = true;
    m_bStop = false;
    try
    {
        std::thread worker([this] { ThreadProcedure(); });
        m_threadId = worker.get_id();
        // Its end is signalled through m_bRunning, which Stop waits for.
        worker.detach();
    }
    catch (const std::system_error&)
    {
        m_bRunning = false;
    }
    return m_bRunning;
}

void CThread::ThreadProcedure()
{
    Run();
    std::lock_guard lock(m_mutex);
    m_bRunning = false;
    m_threadId = std::thread::id();
    // Notified under the lock: a waiting destructor cannot free the object
    // before this thread has released it.
    m_changed.notify_all();
}

void CThread::Stop(bool bWait)
{
    std::unique_lock lock(m_mutex);
    if (!m_bRunning)
        return;
    m_bStop = true;
    m_changed.notify_all();
    if (bWait && std::this_thread::get_id() != m_threadId)
        m_changed.wait(lock, [this] { return !m_bRunning; });
}

bool CThread::IsRunning() const
{
    std::lock_guard lock(m_mutex);
    return m_bRunning;
}

void CThread::SignalWork()
{
    std::lock_guard lock(m_mutex);
    m_bWork = true;
    m_changed.notify_all();
}

int CThread::Run()
{
    while (WaitForWork())
    {
    }
    return 0;
}

bool CThread::WaitForWork(std::chrono::milliseconds timeout)
{
    std::unique_lock lock(m_mutex);
    const auto signalled = [this] { return m_bWork || m_bStop; };
    if (timeout == std::chrono::milliseconds::max())
        m_changed.wait(lock, signalled);
    else if (!m_changed.wait_for(lock, timeout, signalled))
        return true;
    if (m_bStop)
    {
        m_bStop = false;
        return false;
    }
    m_bWork = false;
    return true;
}

bool CThread::IsStopRequested() const
{
    std::lock_guard lock(m_mutex);
    return m_bStop;
}

#pragma once
// A worker thread with the framework's three signals: work, stop and done. A
// derived class overrides Run; the default Run waits for work until stopped.
// The object must outlive its thread: the destructor stops a running thread and
// waits for it, so a thread never runs on a destroyed object. Stop with waiting
// is never called on the thread itself, which would wait for its own end.

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

class CThread
{
public:
    CThread() = default;
    CThread(const CThread&) = delete;
    CThread& operator=(const CThread&) = delete;
    virtual ~CThread();

    // Starts the thread unless one runs; true when a thread runs afterwards.
    virtual bool Start();
    // Asks a running thread to stop; with bWait, waits until it has ended.
    virtual void Stop(bool bWait);
    bool IsRunning() const;
    // Signals the work event.
    void SignalWork();

protected:
    // The thread's body; its result ends the thread.
    virtual int Run();
    // Waits for work or stop: true for work or a time-out, false for stop.
    // Each event resets when a wait takes it.
    bool WaitForWork(std::chrono::milliseconds timeout = std::chrono::milliseconds::max());
    bool IsStopRequested() const;

private:
    void ThreadProcedure();

    mutable std::mutex m_mutex;
    std::condition_variable m_changed;
    bool m_bWork = false;
    bool m_bStop = false;
    bool m_bRunning = false;
    std::thread::id m_threadId;
};

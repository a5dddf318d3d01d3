#pragma once
// The threads that run the chunk passes, made once and kept: a pass of short
// chunks (a bench of block rows, a window of merged rows) starts without
// creating threads and their stacks anew. One pass at a time has the pool; a
// pass started meanwhile, or from a pool thread, makes threads of its own, and
// so does a pass in a child process forked from this one, which has none of the
// pool's threads.

#include <condition_variable>
#include <cstddef>
#include <functional>
#include <mutex>
#include <thread>
#include <unistd.h>
#include <vector>

class WorkerPool
{
public:
    static WorkerPool& Shared();

    WorkerPool() = default;
    WorkerPool(const WorkerPool&) = delete;
    WorkerPool& operator=(const WorkerPool&) = delete;
    ~WorkerPool();

    // Starts job(k) for k below nThreads, each on a pool thread of its own;
    // false, with nothing started, when the pool is in use or this is a forked
    // child of the process that made it. The job must not throw.
    bool TryStart(std::size_t nThreads, std::function<void(std::size_t)> job);
    // After a TryStart that started: returns once every thread has left the job.
    void Wait();

private:
    void Serve(std::size_t nThread);

    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::condition_variable m_done;
    std::vector<std::thread> m_threads;
    std::function<void(std::size_t)> m_job;
    std::size_t m_nJobThreads = 0;
    std::size_t m_nLeft = 0;
    unsigned long long m_nGeneration = 0;
    bool m_bBusy = false;
    bool m_bQuit = false;
    // A child's copy of the pool is never used: its threads, and the state of
    // its lock at the fork, are the parent's.
    const pid_t m_nProcess = ::getpid();
};

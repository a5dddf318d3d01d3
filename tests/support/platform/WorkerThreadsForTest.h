#pragma once
// The worker threads of a test's runs, back to the count before when it ends.

#include "platform/core/ChunkPass.h"

class WorkerThreadsForTest
{
public:
    explicit WorkerThreadsForTest(unsigned nThreads) : m_nBefore(WorkerThreadCount())
    {
        SetWorkerThreadCount(nThreads);
    }
    WorkerThreadsForTest(const WorkerThreadsForTest&) = delete;
    WorkerThreadsForTest& operator=(const WorkerThreadsForTest&) = delete;
    ~WorkerThreadsForTest() { SetWorkerThreadCount(m_nBefore); }

private:
    unsigned m_nBefore;
};

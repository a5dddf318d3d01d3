#include "platform/core/CThread.h"

#include <gtest/gtest.h>

#include <atomic>

namespace
{
// Counts the work it is given until it is stopped.
class CountingThread : public CThread
{
public:
    std::atomic<int> m_nWorkDone{0};

protected:
    int Run() override
    {
        while (WaitForWork(std::chrono::milliseconds(20)))
            ++m_nWorkDone;
        return 0;
    }
};
} // namespace

TEST(CThread, StartsOnceRunsUntilStoppedAndEndsBeforeStopReturns)
{
    CountingThread thread;
    ASSERT_TRUE(thread.Start());
    EXPECT_TRUE(thread.Start()); // no second thread
    thread.SignalWork();
    while (thread.m_nWorkDone == 0)
        std::this_thread::yield();
    thread.Stop(true);
    EXPECT_FALSE(thread.IsRunning());
    const int nDone = thread.m_nWorkDone;
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    EXPECT_EQ(thread.m_nWorkDone, nDone);
}

TEST(CThread, StartAgainAfterAStopAndDestroyWhileRunning)
{
    CThread plain;
    ASSERT_TRUE(plain.Start());
    plain.Stop(true);
    EXPECT_FALSE(plain.IsRunning());
    ASSERT_TRUE(plain.Start());
    EXPECT_TRUE(plain.IsRunning());
    // The destructor stops and waits for the running thread.
}

TEST(CThread, StopWithoutAThreadDoesNothing)
{
    CThread idle;
    idle.Stop(true);
    idle.Stop(false);
    EXPECT_FALSE(idle.IsRunning());
}

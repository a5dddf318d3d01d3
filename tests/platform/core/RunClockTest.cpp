#include "platform/core/RunClock.h"

#include "platform/core/MessageBox.h"
#include "support/platform/FakeRunClock.h"
#include "support/platform/ScriptedInteraction.h"

#include <gtest/gtest.h>

using namespace std::chrono_literals;

// Work of 2.5 s and 1.25 s around a question left open 13 s and a notice
// open 4 s: the clock counts the 3.75 s of work only.
TEST(RunClock, LeavesOutTheTimeEveryMessageBoxStaysOpen)
{
    FakeRunClock time;
    ScriptedInteraction& ui = ScriptedInteraction::Installed();
    ui.SetMessageAction([&time](const CString& strText)
                        { time.Advance(strText == "Go on?" ? 13000ms : 4000ms); });
    ui.QueueAnswer(IDYES);

    const RunClock clock;
    time.Advance(2500ms);
    EXPECT_EQ(AfxMessageBox("Go on?", MB_YESNO), IDYES);
    EXPECT_EQ(clock.Elapsed(), 2500ms);
    AfxMessageBox("Noted.");
    time.Advance(1250ms);

    EXPECT_EQ(clock.Elapsed(), 3750ms);
    EXPECT_DOUBLE_EQ(clock.Seconds(), 3.75);
}

// A clock started after a question counts none of it; a wait inside a wait
// is left out once.
TEST(RunClock, CountsOnlyTheWaitsMadeWhileItRuns)
{
    FakeRunClock time;
    {
        const UserWait before;
        time.Advance(7000ms);
    }
    const RunClock clock;
    time.Advance(1000ms);
    {
        const UserWait outer;
        time.Advance(2000ms);
        {
            const UserWait inner;
            time.Advance(3000ms);
        }
        EXPECT_EQ(clock.Elapsed(), 1000ms);
    }
    time.Advance(500ms);

    EXPECT_EQ(clock.Elapsed(), 1500ms);
}

// Without a source of its own the clock follows the steady clock.
TEST(RunClock, AnEmptySourceBringsBackTheSteadyClock)
{
    {
        FakeRunClock time;
        EXPECT_EQ(RunClock::Now(), RunClock::Clock::time_point{});
    }
    const auto before = RunClock::Clock::now();
    EXPECT_GE(RunClock::Now(), before);
}

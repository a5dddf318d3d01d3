#include "platform/core/UserInteraction.h"
#include "platform/core/CProgressTextDlg.h"
#include "platform/core/Globals.h"
#include "platform/core/ProgressWindow.h"
#include "support/platform/ScriptedInteraction.h"

#include <gtest/gtest.h>

#include <thread>
#include <vector>

TEST(PumpPendingEvents, PumpsAtMostOncePerIntervalUnlessForced)
{
    auto pInteraction = std::make_unique<ScriptedInteraction>(std::chrono::hours(1));
    ScriptedInteraction& scripted = *pInteraction;
    InstallUserInteraction(std::move(pInteraction));

    PumpPendingEvents();
    PumpPendingEvents();
    EXPECT_EQ(scripted.PumpCount(), 1);
    PumpPendingEvents(true);
    EXPECT_EQ(scripted.PumpCount(), 2);
}

TEST(PumpPendingEvents, OnlyTheGuiThreadPumps)
{
    ScriptedInteraction& scripted = ScriptedInteraction::Installed();
    std::thread worker([] { PumpPendingEvents(true); });
    worker.join();
    EXPECT_EQ(scripted.PumpCount(), 0);
    PumpPendingEvents();
    EXPECT_EQ(scripted.PumpCount(), 1);
}

TEST(TakeEscapeKey, ReportsEachEscapeOnce)
{
    ScriptedInteraction& scripted = ScriptedInteraction::Installed();
    CProgressTextDlg progress;
    progress.ShowWindow(SW_SHOW);
    scripted.PressEscapeAtPump(2);
    EXPECT_FALSE(TakeEscapeKey());
    EXPECT_TRUE(TakeEscapeKey());
    EXPECT_FALSE(TakeEscapeKey());
    EXPECT_EQ(g_bCancelRequested, 1); // the window's own handling
}

namespace
{
// A progress window on a display that shows it at once, or never: it counts
// how often it was asked whether it is on the screen, more than once being a wait.
class ScreenProbeWindow : public ProgressWindow
{
public:
    explicit ScreenProbeWindow(bool bShown) : m_bShown(bShown) {}
    void SetTitle(const CString&) override {}
    void SetText(const CString&) override {}
    void SetRange(int, int) override {}
    void SetPos(int) override {}
    void Show(bool) override {}
    bool IsOnScreen() const override
    {
        ++m_nAsked;
        return m_bShown;
    }
    bool Waited() const { return m_nAsked > 1; }

private:
    bool m_bShown;
    mutable int m_nAsked = 0;
};
} // namespace

// The windows of a run each wait for their first paint only while the display
// shows windows: after one was never shown, the next are not waited for until
// one is on the screen at once.
TEST(ShowOnScreen, WaitsOnceForADisplayThatNeverShowsTheWindows)
{
    struct Case
    {
        const char* what;
        std::vector<bool> shown;
        std::vector<bool> waited;
    };
    const Case cases[] = {
        {"never shown", {false, false, false, false}, {true, false, false, false}},
        {"shown again in between", {false, true, false}, {true, false, true}},
    };
    for (const Case& c : cases)
    {
        ScriptedInteraction::Install();
        std::vector<bool> waited;
        for (const bool bShown : c.shown)
        {
            ScreenProbeWindow window(bShown);
            ShowOnScreen(window);
            waited.push_back(window.Waited());
        }
        EXPECT_EQ(waited, c.waited) << c.what;
    }
}

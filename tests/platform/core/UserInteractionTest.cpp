#include "platform/core/UserInteraction.h"
#include "platform/core/CProgressTextDlg.h"
#include "platform/core/Globals.h"
#include "support/platform/ScriptedInteraction.h"

#include <gtest/gtest.h>

#include <thread>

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

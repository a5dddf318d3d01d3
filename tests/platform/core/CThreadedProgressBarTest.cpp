#include "platform/core/CThreadedProgressBar.h"
#include "platform/core/Globals.h"
#include "platform/core/ProgressPercent.h"
#include "support/platform/ScriptedInteraction.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cstdio>
#include <thread>

TEST(CThreadedProgressBar, WindowShowsCaptionAndPercentage)
{
    ScriptedInteraction& scripted = ScriptedInteraction::Installed();
    CThreadedProgressBar progress;
    ASSERT_TRUE(progress.Start());
    progress.SetText("Kriging");
    progress.SetPercent(37);

    const auto& record = scripted.ProgressWindowRecord(0);
    EXPECT_EQ(record.nIDTemplate, IDD_PROGRESS_BAR);
    EXPECT_TRUE(record.bVisible);
    EXPECT_EQ(record.strTitle, "Kriging (37%)");
    EXPECT_EQ(record.strText, "37% completed.");
    EXPECT_EQ(record.nPos, 37);
    EXPECT_EQ(record.nUpper, 100);
    progress.Finish();
    EXPECT_FALSE(record.bOpen);
}

TEST(CThreadedProgressBar, EscapeSetsOnlyItsOwnCancelledFlagAndTheWindowStaysUntilFinish)
{
    ScriptedInteraction& scripted = ScriptedInteraction::Installed();
    CThreadedProgressBar progress;
    progress.Start();
    EXPECT_FALSE(progress.IsCancelled());
    ASSERT_TRUE(scripted.PressEscape());
    EXPECT_TRUE(progress.IsCancelled());
    EXPECT_TRUE(progress.IsCancelled()); // stays set
    EXPECT_EQ(g_bCancelRequested, 0);
    EXPECT_TRUE(scripted.ProgressWindowRecord(0).bOpen);
    progress.Finish();
    EXPECT_FALSE(scripted.ProgressWindowRecord(0).bOpen);
}

TEST(CThreadedProgressBar, SecondStartOpensNoSecondWindowAndFinishedBarDoesNotRestart)
{
    ScriptedInteraction& scripted = ScriptedInteraction::Installed();
    CThreadedProgressBar progress;
    EXPECT_TRUE(progress.Start());
    EXPECT_TRUE(progress.Start());
    EXPECT_EQ(scripted.ProgressWindowCount(), 1u);
    progress.Finish();
    EXPECT_FALSE(progress.Start());
    EXPECT_EQ(scripted.ProgressWindowCount(), 1u);
    progress.SetPercent(50); // after Finish nothing shows and nothing breaks
}

// The computing code runs on a second thread here, so that the caption, the
// percentage and the flags really cross threads (run under ThreadSanitizer).
TEST(CThreadedProgressBar, ComputingThreadSeesEscapeFromTheGuiThread)
{
    ScriptedInteraction& scripted = ScriptedInteraction::Installed();
    CThreadedProgressBar progress;
    ASSERT_TRUE(progress.Start());

    std::atomic<int> nStepsDone{0};
    std::thread computing(
        [&progress, &nStepsDone]
        {
            for (int nStep = 1; !progress.IsCancelled(); ++nStep)
            {
                CString strText;
                strText.Format("Bench %d", nStep);
                progress.SetText(strText);
                progress.SetPercent(nStep % 101);
                nStepsDone = nStep;
            }
        });
    // Refresh while the computing thread writes until it has visibly moved on.
    while (nStepsDone < 1000)
        scripted.RefreshWindows();
    scripted.RefreshWindows();
    scripted.PressEscape();
    computing.join();

    EXPECT_TRUE(progress.IsCancelled());
    int nBench = 0;
    long nPercent = -1;
    const CString strTitle = scripted.ProgressWindowRecord(0).strTitle;
    ASSERT_EQ(std::sscanf(strTitle.GetString(), "Bench %d (%ld%%)", &nBench, &nPercent), 2)
        << strTitle.GetString();
    EXPECT_GE(nBench, 1000);
    EXPECT_TRUE(nPercent >= 0 && nPercent <= 100);
    progress.Finish();
}

TEST(CThreadedProgressBar, FinishOffTheGuiThreadHidesTheWindowAtTheNextRefresh)
{
    ScriptedInteraction& scripted = ScriptedInteraction::Installed();
    {
        CThreadedProgressBar progress;
        progress.Start();
        std::thread computing([&progress] { progress.Finish(); });
        computing.join();
        EXPECT_TRUE(scripted.ProgressWindowRecord(0).bVisible);
        scripted.RefreshWindows();
        EXPECT_FALSE(scripted.ProgressWindowRecord(0).bVisible);
        EXPECT_TRUE(scripted.ProgressWindowRecord(0).bOpen);
    }
    EXPECT_FALSE(scripted.ProgressWindowRecord(0).bOpen);
}

// A share that moves less than a percent between two showings still pumps, so
// that the window repaints and Escape arrives however slow the step.
TEST(ProgressPercent, AShareThatDoesNotMoveStillPumps)
{
    ScriptedInteraction& scripted = ScriptedInteraction::Installed();
    CThreadedProgressBar progress;
    ASSERT_TRUE(progress.Start());
    ProgressPercent percent(progress, "Estimating Bench 1/1", 1000000);
    const int nPumpsBefore = scripted.PumpCount();
    for (int n = 0; n < 100; ++n)
        percent.Show(n);
    EXPECT_EQ(scripted.PumpCount() - nPumpsBefore, 100);
    EXPECT_EQ(scripted.ProgressWindowRecord(0).strTitle, "Estimating Bench 1/1 (0%)");
}

// Steps that end between two pumps: each one's end, 100 %, reaches the window
// before the next step's caption; a step stopped part way shows no 100 %.
TEST(ProgressPercent, AStepThatRanToItsEndShowsAHundredPercentBeforeTheNextCaption)
{
    ScriptedInteraction& scripted = ScriptedInteraction::InstallRarelyPumping();
    CThreadedProgressBar progress;
    ASSERT_TRUE(progress.Start());
    {
        ProgressPercent percent(progress, "Initializing Simulation 1/1 - randomizing ", 1000);
        for (int n = 0; n < 1000; ++n)
            percent.Show(n);
        percent.ShowCompleted();
    }
    {
        ProgressPercent percent(progress, "Simulation 1/1 - computing", 4);
        percent.Show(3);
    }
    ProgressPercent percent(progress, "Computing Statistics", 10);
    EXPECT_EQ(scripted.ProgressTitles(0),
              (std::vector<CString>{" (0%)", "Initializing Simulation 1/1 - randomizing  (0%)",
                                    "Initializing Simulation 1/1 - randomizing  (100%)",
                                    "Simulation 1/1 - computing (0%)", "Computing Statistics (0%)"}));
}

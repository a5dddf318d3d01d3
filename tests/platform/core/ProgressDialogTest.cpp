#include "platform/core/CProgressBar.h"
#include "platform/core/CProgressTextDlg.h"
#include "platform/core/Globals.h"
#include "support/platform/ScriptedInteraction.h"

#include <gtest/gtest.h>

#include <memory>
#include <thread>

TEST(CProgressBar, ShowsWhatTheExportLoopTellsIt)
{
    ScriptedInteraction& scripted = ScriptedInteraction::Installed();
    {
        CProgressBar bar;
        bar.ShowWindow(SW_SHOW);
        bar.SetWindowText("Composite Save Progress");
        bar.m_ctlProgress.SetRange(0, 3);
        bar.m_ctlProgress.SetStep(1);
        bar.m_ctlProgress.SetPos(0);
        for (long nSaved = 1; nSaved <= 2; ++nSaved)
        {
            bar.m_ctlProgress.StepIt();
            bar.m_strText.Format("%ld Composites Saved", nSaved);
            bar.UpdateData(FALSE);
        }
        bar.DestroyWindow();
        bar.m_ctlProgress.StepIt(); // after the window is gone: nothing shows, nothing breaks
        bar.UpdateData(FALSE);
    }
    ASSERT_EQ(scripted.ProgressWindowCount(), 1u);
    const auto& record = scripted.ProgressWindowRecord(0);
    EXPECT_EQ(record.nIDTemplate, IDD_PROGRESS_BAR);
    EXPECT_FALSE(record.bOpen);
    EXPECT_EQ(record.aLog,
              (std::vector<CString>{"show", "title Composite Save Progress", "range 0 3", "pos 1",
                                    "text 1 Composites Saved", "pos 2", "text 2 Composites Saved", "close"}));
    EXPECT_GT(scripted.PumpCount(), 0);
}

TEST(ProgressDialog, EscapeInEitherPlainWindowSetsTheCancelRequestAndTheWindowStays)
{
    ScriptedInteraction& scripted = ScriptedInteraction::Installed();
    const std::unique_ptr<ProgressDialog> windows[] = {std::make_unique<CProgressBar>(),
                                                       std::make_unique<CProgressTextDlg>()};
    for (const auto& pWindow : windows)
    {
        g_bCancelRequested = 0;
        pWindow->ShowWindow(SW_SHOW);
        ASSERT_TRUE(scripted.PressEscape());
        EXPECT_EQ(g_bCancelRequested, 1);
        EXPECT_NE(pWindow->GetProgressWindow(), nullptr);
        pWindow->DestroyWindow();
    }
    EXPECT_EQ(scripted.ProgressWindowRecord(1).nIDTemplate, IDD_PROGRESS_TEXT);
    EXPECT_FALSE(scripted.PressEscape()); // no window is open any more
}

TEST(ProgressDialog, EscapeDuringALoopReachesItThroughTheTextUpdates)
{
    ScriptedInteraction& scripted = ScriptedInteraction::Installed();
    CProgressTextDlg progress;
    progress.ShowWindow(SW_SHOW);
    progress.SetWindowText("Estimating Blocks");
    scripted.PressEscapeAtPump(3);
    int nBlocks = 0;
    while (g_bCancelRequested != 1 && nBlocks < 1000)
    {
        progress.m_strText.Format("Kriged #%d Blocks", nBlocks);
        progress.UpdateData(FALSE);
        ++nBlocks;
    }
    EXPECT_EQ(nBlocks, 3);
    EXPECT_EQ(scripted.ProgressWindowRecord(0).strText, "Kriged #2 Blocks");
}

TEST(ProgressDialog, OffTheGuiThreadNoWindowIsMade)
{
    ScriptedInteraction& scripted = ScriptedInteraction::Installed();
    bool bHadWindow = true;
    std::thread worker(
        [&bHadWindow]
        {
            CProgressBar bar;
            bar.ShowWindow(SW_SHOW);
            bar.m_ctlProgress.StepIt();
            bHadWindow = bar.GetProgressWindow() != nullptr;
        });
    worker.join();
    EXPECT_FALSE(bHadWindow);
    EXPECT_EQ(scripted.ProgressWindowCount(), 0u);
}

TEST(ProgressDialog, AWindowMadeWithItsTitleHoldsItBeforeItIsShown)
{
    ScriptedInteraction& scripted = ScriptedInteraction::Installed();
    const std::unique_ptr<ProgressDialog> windows[] = {
        std::make_unique<CProgressBar>("Composite Save Progress", ProgressCancel::Offered),
        std::make_unique<CProgressTextDlg>("Loading Blocks")};
    for (const auto& pWindow : windows)
        pWindow->ShowWindow(SW_SHOW);
    const struct
    {
        UINT nIDTemplate;
        const char* pszTitle;
    } expected[] = {{IDD_PROGRESS_BAR, "Composite Save Progress"}, {IDD_PROGRESS_TEXT, "Loading Blocks"}};
    ASSERT_EQ(scripted.ProgressWindowCount(), 2u);
    for (size_t i = 0; i < 2; ++i)
    {
        const auto& record = scripted.ProgressWindowRecord(i);
        EXPECT_EQ(record.nIDTemplate, expected[i].nIDTemplate);
        EXPECT_EQ(record.aLog, (std::vector<CString>{CString("title ") + expected[i].pszTitle, "show"}));
    }
}

// Escape before the first block of a run.
#include "data/BlockModel.h"
#include "data/KrigeSettings.h"
#include "platform/core/Globals.h"
#include "support/TempDir.h"
#include "support/TestGlobals.h"
#include "support/core/BlockRunProject.h"
#include "support/core/KrigingTestSetup.h"
#include "support/platform/ScriptedInteraction.h"
#include "support/platform/WatchedInteraction.h"

#include <gtest/gtest.h>

// A fine discretisation makes the variance of a point in a block the long
// step before the first block. Escape there, in the run's window showing that
// step, ends the run: cancelled, no block kriged, the former output file as it was.
TEST(KrigingRunCancel, EscapeWhileTheBlockVarianceIsFoundEndsTheRunAndKeepsTheFormerFile)
{
    struct Case
    {
        const char* what;
        const char* pszStep;
        bool bListedBlocks;
    };
    const Case cases[] = {
        {"grid run", "Estimating Blocks - variance of a point in a block (0%)", false},
        {"block file run", "Variance of a Point in a Block (0%)", true},
    };
    for (const Case& c : cases)
    {
        ResetTestGlobals();
        TempDir dir;
        if (c.bListedBlocks)
            UseListedBlocks(dir);
        else
            UseNuggetProject(dir);
        KrigeSettings& s = g_krigeSettings;
        s.m_nDiscretizationX = s.m_nDiscretizationY = s.m_nDiscretizationZ = 12;
        const std::string strFormer = "  1  1  1    former line\n";
        dir.Write("out.blk", strFormer);
        InstallUserInteraction(std::make_unique<WatchedInteraction>(
            [&](const std::string& strTitle, WatchedInteraction& ui)
            {
                const ScriptedInteraction::ProgressRecord& window =
                    ui.ProgressWindowRecord(ui.ProgressWindowCount() - 1);
                if (strTitle != c.pszStep && window.strText.str() != c.pszStep)
                    return false;
                EXPECT_TRUE(ui.PressEscape());
                return true;
            }));

        const BOOL bResult =
            c.bListedBlocks ? g_blockModel.EstimateBlocksFromFile() : g_blockModel.EstimateBlocks();
        EXPECT_EQ(bResult, FALSE) << c.what;
        const auto& messages = ScriptedInteraction::Installed().Messages();
        ASSERT_EQ(messages.size(), 1u) << c.what;
        EXPECT_EQ(messages[0].strText, "The Kriging run was cancelled.") << c.what;
        EXPECT_EQ(g_blockModel.m_runEnd, BlockModel::RunEnd::Cancelled) << c.what;
        EXPECT_EQ(g_bCancelRequested, 1) << c.what;
        EXPECT_EQ(s.m_nTotalBlocks, 0) << c.what;
        EXPECT_EQ(TempDir::Read(s.m_strOutputBlockFile), strFormer) << c.what;
    }
}

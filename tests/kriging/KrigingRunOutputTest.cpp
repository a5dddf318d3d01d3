// The output block file of the kriging runs replaces the former one only when
// a run is complete: a cancelled, refused, failed or unwound run leaves the
// former file byte for byte, and no other file in its folder.
#include "data/BlockModel.h"
#include "data/CompositeSet.h"
#include "data/EnvelopeSet.h"
#include "data/InputDataType.h"
#include "data/KrigeSettings.h"
#include "kriging/KrigingRun.h"
#include "support/FileSizeLimit.h"
#include "support/TempDir.h"
#include "support/TestGlobals.h"
#include "support/core/BlockRunProject.h"
#include "support/platform/ScriptedInteraction.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>

namespace
{
const char* const kCancelledLine = "\n\nThe Kriging run was cancelled.";

// One kriging output: the grid run on one or several threads, or the run over
// the blocks of a block file.
struct OutputCase
{
    const char* pszName;
    unsigned nThreads;
    bool bBlockFile;
};

class KrigingRunOutput : public testing::TestWithParam<OutputCase>
{
protected:
    // The nugget project over its whole grid, or over the blocks listed in a
    // file; a run of each writes a line per block.
    void UseProject()
    {
        ResetTestGlobals();
        if (GetParam().bBlockFile)
            UseListedBlocks(m_dir);
        else
            UseNuggetProject(m_dir);
    }

    BOOL Run()
    {
        WorkerThreadsForTest threads(GetParam().nThreads);
        return GetParam().bBlockFile ? g_blockModel.EstimateBlocksFromFile() : g_blockModel.EstimateBlocks();
    }

    // A complete run: its file, and the pumps it took.
    int RunWhole()
    {
        UseProject();
        const int nBefore = ScriptedInteraction::Installed().PumpCount();
        EXPECT_EQ(Run(), TRUE);
        EXPECT_EQ(g_blockModel.m_runEnd, BlockModel::RunEnd::Finished);
        return ScriptedInteraction::Installed().PumpCount() - nBefore;
    }

    std::string Output() const { return TempDir::Read(g_krigeSettings.m_strOutputBlockFile); }
    std::string Log() const { return TempDir::Read(g_krigeSettings.m_strLogFile); }

    TempDir m_dir;
};
} // namespace

TEST_P(KrigingRunOutput, ACompleteRunReplacesTheFormerFileAndCountsItsLines)
{
    m_dir.Write("out.blk", "an earlier run, longer than this one will be\n" + std::string(4000, 'x') + "\n");
    RunWhole();
    const std::string strOutput = Output();
    EXPECT_EQ(strOutput.find("earlier"), std::string::npos);
    EXPECT_EQ(g_blockModel.m_nLinesWritten, std::count(strOutput.begin(), strOutput.end(), '\n'));
    EXPECT_EQ(g_blockModel.m_nLinesWritten,
              g_krigeSettings.m_nKrigedBlocks + g_krigeSettings.m_nDefaultBlocks);
    EXPECT_EQ(Log().find("cancelled"), std::string::npos);
    EXPECT_EQ(m_dir.Entries(), (std::vector<std::string>{"kriging.log", "out.blk"}));
}

TEST_P(KrigingRunOutput, ARunStoppedPartWayLeavesTheFormerFileAndNoOtherFile)
{
    const int nPumps = RunWhole();
    const std::string strFormer = Output();
    const int nFormerLines = static_cast<int>(std::count(strFormer.begin(), strFormer.end(), '\n'));
    ASSERT_GT(nFormerLines, 2);
    const std::vector<std::string> entries = m_dir.Entries();

    // Escape halfway through the run.
    UseProject();
    ScriptedInteraction& ui = ScriptedInteraction::Installed();
    ui.PressEscapeAtPump(nPumps / 2 + 1);
    EXPECT_EQ(Run(), FALSE);
    EXPECT_EQ(g_blockModel.m_runEnd, BlockModel::RunEnd::Cancelled);
    ASSERT_EQ(ui.Messages().size(), 1u);
    EXPECT_EQ(ui.Messages()[0].strText, "The Kriging run was cancelled.");
    const int nKriged = g_krigeSettings.m_nKrigedBlocks + g_krigeSettings.m_nDefaultBlocks;
    EXPECT_GT(nKriged, 0);
    EXPECT_LT(nKriged, nFormerLines);
    EXPECT_EQ(Output(), strFormer);
    EXPECT_EQ(m_dir.Entries(), entries);
    EXPECT_TRUE(Log().ends_with(kCancelledLine));
    EXPECT_EQ(g_blockModel.m_pOutputFile, nullptr);

    // A write that fails, as on a full disk: the run goes through, but its file
    // is not put in place of the former one, and the run says why.
    UseProject();
    BOOL bResult = TRUE;
    {
        FileSizeLimit limit(16);
        bResult = Run();
    }
    EXPECT_EQ(bResult, FALSE);
    EXPECT_EQ(g_blockModel.m_runEnd, BlockModel::RunEnd::Failed);
    ASSERT_EQ(ScriptedInteraction::Installed().Messages().size(), 1u);
    EXPECT_EQ(ScriptedInteraction::Installed().Messages()[0].strText,
              "Error Writing File " + g_krigeSettings.m_strOutputBlockFile + "\nFile too large");
    EXPECT_EQ(g_krigeSettings.m_nKrigedBlocks + g_krigeSettings.m_nDefaultBlocks, nFormerLines);
    EXPECT_EQ(Output(), strFormer);
    EXPECT_EQ(m_dir.Entries(), entries);

    // A refused setting: the run stops before it writes anything.
    UseProject();
    g_krigeSettings.m_outputLayout.m_anPositions[5] = 4090;
    EXPECT_EQ(Run(), FALSE);
    EXPECT_EQ(g_blockModel.m_runEnd, BlockModel::RunEnd::NotRun);
    EXPECT_EQ(Output(), strFormer);
    EXPECT_EQ(m_dir.Entries(), entries);
}

INSTANTIATE_TEST_SUITE_P(EveryOutput, KrigingRunOutput,
                         testing::Values(OutputCase{"GridOnOneThread", 1, false},
                                         OutputCase{"GridOnThreeThreads", 3, false},
                                         OutputCase{"BlockFile", 1, true}),
                         [](const testing::TestParamInfo<OutputCase>& caseInfo)
                         { return caseInfo.param.pszName; });

// An exception that unwinds a run after it wrote some lines: the run's end
// drops them.
TEST(KrigingRunUnwound, LeavesTheFormerFileAndNoOtherFile)
{
    TempDir dir;
    UseNuggetProject(dir);
    const CString strOutput = dir.Write("out.blk", "the former file\n");
    try
    {
        KrigingRun run(g_krigeSettings, g_blockModel, g_envelopeSet, g_compositeSet, 1, kInputData3D);
        run.Begin();
        run.StartEngine(true);
        run.StartStatistics();
        ASSERT_TRUE(run.OpenOutputFile());
        ASSERT_NE(g_blockModel.m_pOutputFile, nullptr);
        for (LONG ix = 1; ix <= 3; ++ix)
            ASSERT_EQ(g_blockModel.WriteBlock(g_krigeSettings, ix, 1, 1, run.Engine(), TRUE), 1);
        // The lines reach the file beside the former one before the run unwinds.
        std::fflush(g_blockModel.m_pOutputFile);
        throw std::runtime_error("a fault in the middle of the run");
    }
    catch (const std::runtime_error&)
    {
    }
    EXPECT_EQ(TempDir::Read(strOutput), "the former file\n");
    EXPECT_EQ(dir.Entries(), std::vector<std::string>{"out.blk"});
    EXPECT_EQ(g_blockModel.m_pOutputFile, nullptr);
    EXPECT_EQ(g_blockModel.m_runEnd, BlockModel::RunEnd::Failed);
}

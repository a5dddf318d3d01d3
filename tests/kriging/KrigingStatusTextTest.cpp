// The status-bar line at the end of a kriging run.
#include "kriging/KrigingStatusText.h"

#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <string>

namespace
{
// The lines of the cases name the output file "FILE".
std::string Named(const char* pszText, const CString& strOutput)
{
    std::string text = pszText;
    const size_t n = text.find("FILE");
    if (n != std::string::npos)
        text.replace(n, 4, strOutput.str());
    return text;
}

// A run's report: its blocks all kriged unless told otherwise.
KrigingRunReport Report(BlockModel::RunEnd runEnd, LONG nBlocks, int nFieldErrors, double dSeconds,
                        int nKriged = -1, BlocksNotKriged notKriged = {})
{
    return {runEnd,   nBlocks, nFieldErrors, dSeconds, nKriged < 0 ? static_cast<int>(nBlocks) : nKriged,
            notKriged};
}
} // namespace

// A run refused before its blocks, one that went on without its file and one
// whose fields did not all fit say so: none of them claims what did not happen.
TEST(KrigingStatusText, SaysHowTheRunEndedWithTheCountInGroupsOfThreeAndTheTimeToATenth)
{
    const TempDir dir;
    const CString strOutput = dir.Write("run.blk", "former\n");
    using End = BlockModel::RunEnd;
    struct Case
    {
        End runEnd;
        LONG nBlocks;
        int nFieldErrors;
        double dSeconds;
        const char* pszText;
    };
    const Case cases[] = {
        {End::Finished, 405741, 0, 8.3, "Kriging finished: 405,741 blocks written to FILE in 8.3 s"},
        {End::Finished, 0, 0, 0.04, "Kriging finished: 0 blocks written to FILE in 0.0 s"},
        {End::Finished, 999, 0, 0.06, "Kriging finished: 999 blocks written to FILE in 0.1 s"},
        {End::Finished, 1000, 0, 61.24, "Kriging finished: 1,000 blocks written to FILE in 61.2 s"},
        {End::Finished, 12345678, 0, 3600.0,
         "Kriging finished: 12,345,678 blocks written to FILE in 3600.0 s"},
        {End::Cancelled, 120, 0, 2.0, "Kriging cancelled: FILE was left as it was."},
        {End::Failed, 120, 0, 2.0, "Kriging failed: FILE was left as it was."},
        {End::NotRun, 0, 0, 0.0, "Kriging not run: FILE was left as it was."},
        {End::FinishedWithoutFile, 1440, 0, 2.5,
         "Kriging finished: 1,440 blocks computed in 2.5 s; no block file was written."},
        // No file holds the fields that did not fit.
        {End::FinishedWithoutFile, 1000000, 1999, 2.5,
         "Kriging finished: 1,000,000 blocks computed in 2.5 s; no block file was written."},
        {End::Finished, 1000000, 1999, 5.0,
         "Kriging finished: 1,000,000 blocks written to FILE in 5.0 s; 1,999 fields did not fit their "
         "columns"},
        {End::Finished, 11, 1, 0.1,
         "Kriging finished: 11 blocks written to FILE in 0.1 s; 1 field did not fit its column"},
        {End::Cancelled, 11, 1, 0.1, "Kriging cancelled: FILE was left as it was."},
    };
    for (const Case& c : cases)
        EXPECT_EQ(KrigingStatusText(Report(c.runEnd, c.nBlocks, c.nFieldErrors, c.dSeconds), strOutput),
                  Named(c.pszText, strOutput));
}

// A run that did not write its file, where none stood before, left no file:
// nothing "was left as it was". Without a name, only a refused run may owe it
// to the name.
TEST(KrigingStatusText, SaysThatNoFileWasWrittenWhereNoneStands)
{
    const TempDir dir;
    const CString strMissing = dir.File("cu.blk");
    using End = BlockModel::RunEnd;
    EXPECT_EQ(KrigingStatusText(Report(End::NotRun, 0, 0, 0.0), strMissing),
              "Kriging not run: no file was written to " + strMissing + ".");
    EXPECT_EQ(KrigingStatusText(Report(End::Cancelled, 12, 0, 0.5), strMissing),
              "Kriging cancelled: no file was written to " + strMissing + ".");
    EXPECT_EQ(KrigingStatusText(Report(End::Failed, 12, 0, 0.5), strMissing),
              "Kriging failed: no file was written to " + strMissing + ".");
    EXPECT_EQ(KrigingStatusText(Report(End::NotRun, 0, 0, 0.0), ""),
              "Kriging not run: no output file was chosen.");
    EXPECT_EQ(KrigingStatusText(Report(End::Failed, 0, 0, 0.0), ""), "Kriging failed: no file was written.");
    EXPECT_EQ(KrigingStatusText(Report(End::Cancelled, 0, 0, 0.0), ""),
              "Kriging cancelled: no file was written.");
}

// The blocks that were not kriged are counted by cause; a run that kriged
// none failed, whatever it wrote.
TEST(KrigingStatusText, CountsTheBlocksNotKrigedByCauseAndFailsARunThatKrigedNone)
{
    using End = BlockModel::RunEnd;
    struct Case
    {
        End runEnd;
        LONG nBlocks;
        int nKriged;
        BlocksNotKriged notKriged;
        const char* pszText;
    };
    const Case cases[] = {
        {End::Finished,
         1400,
         1400,
         {40, 0, 0},
         "Kriging finished: 1,400 blocks written to /d/cu.blk in 0.6 s; 40 blocks not kriged (too few "
         "samples: 40)"},
        {End::Finished,
         1440,
         1399,
         {30, 10, 1},
         "Kriging finished: 1,440 blocks written to /d/cu.blk in 0.6 s; 41 blocks not kriged (too few "
         "samples: 30, "
         "singular kriging system: 10, no valid estimate: 1)"},
        {End::Finished,
         2,
         1,
         {0, 1, 0},
         "Kriging finished: 2 blocks written to /d/cu.blk in 0.6 s; 1 block not kriged (singular kriging "
         "system: 1)"},
        {End::Finished,
         0,
         0,
         {0, 9693, 0},
         "Kriging failed: none of the 9,693 blocks was kriged (singular kriging system: 9,693); /d/cu.blk "
         "holds no "
         "kriged block."},
        {End::Finished,
         1440,
         0,
         {1440, 0, 0},
         "Kriging failed: none of the 1,440 blocks was kriged (too few samples: 1,440); /d/cu.blk holds no "
         "kriged "
         "block."},
        {End::Finished,
         0,
         0,
         {0, 0, 1},
         "Kriging failed: the block was not kriged (no valid estimate: 1); /d/cu.blk holds no kriged block."},
        {End::FinishedWithoutFile,
         12,
         10,
         {2, 0, 0},
         "Kriging finished: 12 blocks computed in 0.6 s; 2 blocks not kriged (too few samples: 2); no block "
         "file was "
         "written."},
        {End::FinishedWithoutFile,
         0,
         0,
         {0, 5, 0},
         "Kriging failed: none of the 5 blocks was kriged (singular kriging system: 5); no block file was "
         "written."},
    };
    for (const Case& c : cases)
    {
        EXPECT_EQ(KrigingStatusText(Report(c.runEnd, c.nBlocks, 0, 0.6, c.nKriged, c.notKriged), "/d/cu.blk"),
                  c.pszText);
    }
}

// The causes from a run's counts: a singular system is a failed block, and a
// visited block that neither was kriged nor failed had too few samples.
TEST(KrigingStatusText, TakesTheCausesFromTheRunsCounts)
{
    KrigeRunFigures figures;
    figures.m_nTotalBlocks = 100;
    figures.m_nKrigedBlocks = 60;
    figures.m_nDefaultBlocks = 25;
    figures.m_nFailedBlocks = 12;
    figures.m_nEquationErrors = 9;
    const BlocksNotKriged notKriged = BlocksNotKrigedOf(figures);
    EXPECT_EQ(notKriged.nTooFewSamples, 28);
    EXPECT_EQ(notKriged.nSingular, 9);
    EXPECT_EQ(notKriged.nNoEstimate, 3);
}

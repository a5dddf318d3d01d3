// The kriging run over the blocks listed in an input block file.
#include "data/BlockModel.h"
#include "data/KrigeSettings.h"
#include "platform/core/FileOpen.h"
#include "platform/core/Globals.h"
#include "platform/core/MessageBox.h"
#include "support/TempDir.h"
#include "support/TestGlobals.h"
#include "support/core/BlockRunProject.h"
#include "support/core/KrigingTestSetup.h"
#include "support/core/ProgressTexts.h"
#include "support/platform/ScriptedInteraction.h"

#include <gtest/gtest.h>

namespace
{
// A run over the blocks of a file, by simple kriging with local means or by
// ordinary kriging, and the blocks it counts.
struct ListedRunCase
{
    const char* pszName;
    BOOL bSimpleKriging;
    int nTotal;
    int nKriged;
    int nDefault;
    size_t nMessages;
};

class FileRun : public testing::Test
{
protected:
    void UseListedBlocks() { ::UseListedBlocks(m_dir); }

    // Runs the case over the blocks listed in strFile and checks its counts.
    void KrigeListedFile(const CString& strFile, const ListedRunCase& c)
    {
        ResetTestGlobals();
        UseListedBlocks();
        KrigeSettings& s = g_krigeSettings;
        s.m_strBlockFile = strFile;
        s.m_bSimpleKriging = c.bSimpleKriging;
        s.m_bConstantMean = FALSE;
        EXPECT_EQ(g_blockModel.EstimateBlocksFromFile(), TRUE);
        EXPECT_EQ(s.m_nTotalBlocks, c.nTotal);
        EXPECT_EQ(s.m_nKrigedBlocks, c.nKriged);
        EXPECT_EQ(s.m_nDefaultBlocks, c.nDefault);
        EXPECT_EQ(Messages().size(), c.nMessages);
    }

    const std::vector<ScriptedInteraction::MessageRecord>& Messages() const
    {
        return ScriptedInteraction::Installed().Messages();
    }

    TempDir m_dir;
};
} // namespace

TEST_F(FileRun, KrigesEveryListedBlockOfTheAreaInTheFilesOrderWithItsVariables)
{
    // With a pure nugget, simple kriging gives no sample a weight: the estimate
    // is the known mean, the error the nugget's root. Ordinary kriging takes
    // the mean of C1, C2, C3 (5, 6, 7), with the error sqrt(1 + 1/3).
    struct Case
    {
        const char* pszName;
        BOOL bSimpleKriging;
        BOOL bConstantMean;
        const char* pszKrigedFields;
    };
    const Case cases[] = {
        {"local means", TRUE, FALSE, "    5.5000    1.0000"},
        {"a constant mean of 4", TRUE, TRUE, "    4.0000    1.0000"},
        {"ordinary kriging", FALSE, FALSE, "    6.0000    1.1547"},
    };
    for (const Case& c : cases)
    {
        ResetTestGlobals();
        UseListedBlocks();
        KrigeSettings& s = g_krigeSettings;
        s.m_bSimpleKriging = c.bSimpleKriging;
        s.m_bConstantMean = c.bConstantMean;
        s.m_dSimpleKrigingMean = 4.0;
        EXPECT_EQ(g_blockModel.EstimateBlocksFromFile(), TRUE) << c.pszName;
        std::string strExpected = TempDir::Read(BlockRunFixture("listed-blocks-local-mean.blk"));
        for (std::size_t at = strExpected.find("    5.5000    1.0000"); at != std::string::npos;
             at = strExpected.find("    5.5000    1.0000", at + 1))
            strExpected.replace(at, 20, c.pszKrigedFields);
        EXPECT_EQ(TempDir::Read(s.m_strOutputBlockFile), strExpected) << c.pszName;
        EXPECT_EQ(s.m_nTotalBlocks, 4) << c.pszName;
        EXPECT_EQ(s.m_nKrigedBlocks, 2) << c.pszName;
        EXPECT_EQ(s.m_nDefaultBlocks, 2) << c.pszName;
        EXPECT_EQ(Messages().size(), 0u) << c.pszName;
    }
    // The run's progress window and its texts.
    const ScriptedInteraction::ProgressRecord& progress =
        ScriptedInteraction::Installed().ProgressWindowRecord(
            ScriptedInteraction::Installed().ProgressWindowCount() - 1);
    EXPECT_EQ(progress.nIDTemplate, 145u);
    EXPECT_EQ(progress.strTitle, "Estimating Blocks");
    EXPECT_EQ(
        ProgressTexts(progress),
        (std::vector<CString>{"Loading and Sorting Composites (May Take A Long Time)", "Kriged #0 Blocks"}));
    EXPECT_FALSE(progress.bOpen);
}

TEST_F(FileRun, LeavesOutTheBlocksWhoseLocalMeanIsNotANumberAndTellsOnce)
{
    // Lines 2, 3 and 5 of the area hold an inf, a nan and a 1e400 as the local
    // mean; line 6 lies beyond the kriging area. Simple kriging with local means
    // leaves those three blocks out instead of kriging them with a mean of 0;
    // a run that never reads the local mean takes every block of the area.
    const ListedRunCase cases[] = {
        {"local means", TRUE, 2, 1, 1, 1},
        {"ordinary kriging", FALSE, 5, 3, 2, 0},
    };
    const CString strFile = BlockRunFixture("listed-blocks-unreadable-mean.blk");
    // The blocks of lines 1 and 4, kriged with their local means as in the
    // fixture of the whole file: the estimate of the nugget run is the mean.
    const std::vector<std::string> expected = ReadTextLines(BlockRunFixture("listed-blocks-local-mean.blk"));
    for (const ListedRunCase& c : cases)
    {
        SCOPED_TRACE(c.pszName);
        KrigeListedFile(strFile, c);
        const KrigeSettings& s = g_krigeSettings;
        ASSERT_EQ(Messages().size(), c.nMessages);
        if (!c.bSimpleKriging)
            continue;
        EXPECT_EQ(ReadTextLines(s.m_strOutputBlockFile),
                  (std::vector<std::string>{expected[0], expected[3]}));
        EXPECT_EQ(Messages()[0].strText, "Line 2 of \"" + strFile +
                                             "\" holds a local mean that is not a finite number.\n"
                                             "Blocks left out: 3.");
        EXPECT_EQ(Messages()[0].nType, UINT(MB_OK | MB_ICONEXCLAMATION));
    }
}

TEST_F(FileRun, LeavesOutTheBlocksWithABlankIndexOrLocalMeanAndTellsEachOnce)
{
    // Line 2 leaves its local mean blank, line 3 holds a nan as IX and line 4
    // leaves IY blank. Neither a blank mean nor a blank index reads as 0: the
    // blocks of lines 3 and 4 are left out of every run, that of line 2 out
    // of the run that reads the local mean.
    const ListedRunCase cases[] = {
        {"local means", TRUE, 2, 1, 1, 2},
        {"ordinary kriging", FALSE, 3, 2, 1, 1},
    };
    const CString strFile = BlockRunFixture("listed-blocks-blank-fields.blk");
    const std::vector<std::string> expected = ReadTextLines(BlockRunFixture("listed-blocks-local-mean.blk"));
    for (const ListedRunCase& c : cases)
    {
        SCOPED_TRACE(c.pszName);
        KrigeListedFile(strFile, c);
        const KrigeSettings& s = g_krigeSettings;
        ASSERT_EQ(Messages().size(), c.nMessages);
        EXPECT_EQ(Messages()[0].strText, "Line 3 of \"" + strFile +
                                             "\" holds a block index that is not a finite number.\n"
                                             "Blocks left out: 2.");
        if (!c.bSimpleKriging)
            continue;
        EXPECT_EQ(ReadTextLines(s.m_strOutputBlockFile),
                  (std::vector<std::string>{expected[0], expected[3]}));
        EXPECT_EQ(Messages()[1].strText, "Line 2 of \"" + strFile +
                                             "\" holds a local mean that is not a finite number.\n"
                                             "Blocks left out: 1.");
    }
}

TEST_F(FileRun, IsRefusedWhenItCannotReadItsBlocksOrTheirLocalMean)
{
    struct Case
    {
        const char* pszName;
        void (*change)(KrigeSettings&);
        const char* pszMessage;
    };
    const Case cases[] = {
        {"a local mean beyond the variables",
         [](KrigeSettings& s)
         {
             s.m_bSimpleKriging = 1;
             s.m_nLocalMeanVariable = 1;
         },
         "The Local Mean must be one of the variables of the Input Block File.\nThe Kriging run will be "
         "aborted."},
        {"a variable without its field", [](KrigeSettings& s) { s.m_nBlockFileVariables = 2; },
         "The Input Block File layout must place the three block indices and every block variable.\nThe "
         "Kriging "
         "run will be aborted."},
        {"an index field of width 0", [](KrigeSettings& s) { s.m_inputLayout.m_anLengths[2] = 0; },
         "The Input Block File layout must place the three block indices and every block variable.\nThe "
         "Kriging "
         "run will be aborted."},
    };
    for (const Case& c : cases)
    {
        ResetTestGlobals();
        UseListedBlocks();
        c.change(g_krigeSettings);
        EXPECT_EQ(g_blockModel.EstimateBlocksFromFile(), FALSE) << c.pszName;
        ASSERT_EQ(Messages().size(), 1u) << c.pszName;
        EXPECT_EQ(Messages()[0].strText, c.pszMessage) << c.pszName;
        EXPECT_FALSE(IsRegularFile(g_krigeSettings.m_strOutputBlockFile)) << c.pszName;
        EXPECT_FALSE(IsRegularFile(g_krigeSettings.m_strLogFile)) << c.pszName;
    }
}

TEST_F(FileRun, AMissingInputFileStopsTheRunBeforeTheOutputFileIsMade)
{
    UseListedBlocks();
    g_krigeSettings.m_strBlockFile = m_dir.File("missing.blk");
    EXPECT_EQ(g_blockModel.EstimateBlocksFromFile(), FALSE);
    ASSERT_EQ(Messages().size(), 1u);
    EXPECT_EQ(Messages()[0].strText,
              "Unable to open the Screening Block File.\nThe Kriging run will be aborted.");
    EXPECT_EQ(Messages()[0].nType, UINT(MB_OK | MB_ICONEXCLAMATION));
    EXPECT_FALSE(IsRegularFile(g_krigeSettings.m_strOutputBlockFile));
    EXPECT_EQ(g_krigeSettings.m_nSamplesUsed, 18);
}

TEST_F(FileRun, EscapeEndsTheRunBeforeTheNextLine)
{
    UseListedBlocks();
    const int nBefore = ScriptedInteraction::Installed().PumpCount();
    ASSERT_EQ(g_blockModel.EstimateBlocksFromFile(), TRUE);
    const int nPumps = ScriptedInteraction::Installed().PumpCount() - nBefore;
    const std::string strWhole = TempDir::Read(g_krigeSettings.m_strOutputBlockFile);

    ResetTestGlobals();
    UseListedBlocks();
    // The pumps of the last lines: the loop's own and the text it shows while no block is kriged.
    ScriptedInteraction::Installed().PressEscapeAtPump(nPumps - 3);
    EXPECT_EQ(g_blockModel.EstimateBlocksFromFile(), FALSE);
    ASSERT_EQ(Messages().size(), 1u);
    EXPECT_EQ(Messages()[0].strText, "The Kriging run was cancelled.");
    // The former file stays whole; the run had kriged some of its lines.
    EXPECT_EQ(TempDir::Read(g_krigeSettings.m_strOutputBlockFile), strWhole);
    const int nKriged = g_krigeSettings.m_nKrigedBlocks + g_krigeSettings.m_nDefaultBlocks;
    EXPECT_GT(nKriged, 0);
    EXPECT_LT(nKriged, std::count(strWhole.begin(), strWhole.end(), '\n'));
    EXPECT_TRUE(TempDir::Read(g_krigeSettings.m_strLogFile).ends_with("\n\nThe Kriging run was cancelled."));
}

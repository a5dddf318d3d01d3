// The output block file of the kriging runs: line length and block lines.
#include "data/Block.h"
#include "data/BlockModel.h"
#include "data/KrigeSettings.h"
#include "kriging/Kriging.h"
#include "kriging/OutputBlockLine.h"
#include "platform/core/FileOpen.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <limits>

namespace
{
class BlockOutput : public testing::Test
{
protected:
    void SetUp() override
    {
        g_krigeSettings.m_strLogFile = m_dir.File("kriging.log");
        g_krigeSettings.m_dDefaultValue1 = -1.0;
        g_krigeSettings.m_dMinBlockValue = 1e38;
        g_krigeSettings.m_dMaxBlockValue = -1e38;
        m_krige.m_nSamples = 5;
        m_krige.m_adEstimate[0] = 1.23456;
        m_krige.m_dStdError = 0.5;
        m_krige.m_dSecondError = 0.03126;
    }

    // Lines are written to the stream the run gives the model.
    void OpenOutput()
    {
        m_output = OpenFile(m_dir.File("out.blk"), "w");
        g_blockModel.m_pOutputFile = m_output.get();
    }
    std::string Output()
    {
        g_blockModel.m_pOutputFile = nullptr;
        m_output.reset();
        return TempDir::Read(m_dir.File("out.blk"));
    }

    TempDir m_dir;
    FilePtr m_output;
    Kriging m_krige{g_krigeSettings, g_blockModel};
};
} // namespace

TEST_F(BlockOutput, LineLengthCoversTheRowsTheRunWritesAndOnlyGrows)
{
    KrigeSettings& s = g_krigeSettings;
    struct Case
    {
        int nKrigingType;
        int nBlockLimitsType;
        int nVariables;
        int nLength;
    };
    // Rows 0 to 5 end at column 32, row 6 at 42, rows 7 and 8 at 52 and 62.
    const Case cases[] = {
        {KrigeSettings::Ordinary, KrigeSettings::ScreenL3DFile, 2, 32},
        {KrigeSettings::Lognormal, KrigeSettings::ScreenNone, 0, 42},
        {KrigeSettings::RegularMedianIndicator, KrigeSettings::ScreenDigFile, 0, 42},
        {KrigeSettings::NestedMedianIndicator, KrigeSettings::ScreenNone, 0, 42},
        {KrigeSettings::Cokriging, KrigeSettings::ScreenBlockFile, 2, 62},
    };
    for (const Case& c : cases)
    {
        g_blockModel.m_nMaxLineLength = 0;
        s.m_nKrigingType = c.nKrigingType;
        s.m_nBlockLimitsType = c.nBlockLimitsType;
        s.m_nBlockFileVariables = c.nVariables;
        EXPECT_EQ(g_blockModel.DefineMaxOutputBlockLength(g_krigeSettings), c.nLength) << c.nKrigingType;
    }
    s.m_nKrigingType = KrigeSettings::Ordinary;
    s.m_nBlockLimitsType = KrigeSettings::ScreenNone;
    EXPECT_EQ(g_blockModel.DefineMaxOutputBlockLength(g_krigeSettings), 62);
    EXPECT_EQ(g_blockModel.m_nMaxLineLength, 62);
}

TEST_F(BlockOutput, LinesOfKrigedAndDefaultBlocksInTheDefaultLayout)
{
    KrigeSettings& s = g_krigeSettings;
    OpenOutput();
    g_blockModel.DefineMaxOutputBlockLength(g_krigeSettings);
    EXPECT_EQ(g_blockModel.WriteBlock(g_krigeSettings, 12, 3, 1, m_krige, FALSE), 1);
    EXPECT_EQ(g_blockModel.WriteBlock(g_krigeSettings, 13, 3, 1, m_krige, TRUE), 1);
    s.m_nKrigingType = KrigeSettings::Lognormal;
    g_blockModel.DefineMaxOutputBlockLength(g_krigeSettings);
    EXPECT_EQ(g_blockModel.WriteBlock(g_krigeSettings, 1, 2, 3, m_krige, FALSE), 1);
    EXPECT_EQ(g_blockModel.WriteBlock(g_krigeSettings, 4, 5, 6, m_krige, TRUE), 1);
    EXPECT_EQ(Output(), " 12  3  1  5    1.2346    0.5000\n"
                        " 13  3  1  0   -1.0000    0.0000\n"
                        "  1  2  3  5    1.2346    0.5000    0.0313\n"
                        "  4  5  6  0   -1.0000    0.0000    0.0000\n");
    // Default grades are part of the statistics.
    EXPECT_DOUBLE_EQ(g_blockModel.m_dSumValues, 2 * 1.23456 - 2.0);
    EXPECT_DOUBLE_EQ(g_blockModel.m_dSumSquares, 2 * 1.23456 * 1.23456 + 2.0);
    EXPECT_EQ(s.m_dMinBlockValue, -1.0);
    EXPECT_EQ(s.m_dMaxBlockValue, 1.23456);
}

TEST_F(BlockOutput, FileRunLinesCarryTheBlocksVariablesAfterTheRowsOfItsType)
{
    KrigeSettings& s = g_krigeSettings;
    s.m_nBlockLimitsType = KrigeSettings::ScreenBlockFile;
    s.m_nBlockFileVariables = 2;
    OpenOutput();
    g_blockModel.DefineMaxOutputBlockLength(g_krigeSettings);
    Block block(2);
    block.m_nIX = 0;
    block.m_nIY = 9;
    block.m_nIZ = 99;
    block.m_aValues[0] = 2.5;
    block.m_aValues[1] = -0.125;
    EXPECT_EQ(g_blockModel.WriteBlock(g_krigeSettings, block, m_krige, FALSE), 1);
    // An ordinary run leaves row 6 blank.
    EXPECT_EQ(Output(), "  1 10100  5    1.2346    0.5000              2.5000   -0.1250\n");
}

TEST_F(BlockOutput, ANumberTooWideForItsFieldIsStarredAndCountedNotCut)
{
    KrigeSettings& s = g_krigeSettings;
    s.m_nDebugLevel = 1;
    OpenOutput();
    g_blockModel.DefineMaxOutputBlockLength(g_krigeSettings);
    m_krige.m_adEstimate[0] = 123456.7; // 11 characters with 4 decimals
    EXPECT_EQ(g_blockModel.WriteBlock(g_krigeSettings, 1000, 3, 1, m_krige, FALSE), 1);
    m_krige.m_adEstimate[0] = 99999.99994; // rounds to 99999.9999, 10 characters
    EXPECT_EQ(g_blockModel.WriteBlock(g_krigeSettings, 999, 3, 1, m_krige, FALSE), 1);
    EXPECT_EQ(Output(), "***  3  1  5**********    0.5000\n"
                        "999  3  1  599999.9999    0.5000\n");
    // The index and the grade of the first line: two fields.
    EXPECT_EQ(s.m_nOutputFieldErrors, 2);
    EXPECT_EQ(TempDir::Read(s.m_strLogFile),
              "\nBlock 1000/3/1 - Numbers Too Wide for 2 Output Fields, the First Field 1");
    // The grade is in the statistics as it is, whatever the line shows.
    EXPECT_EQ(s.m_dMaxBlockValue, 123456.7);
    // The summary lists the count with the other errors.
    s.LogSummary();
    EXPECT_NE(
        TempDir::Read(s.m_strLogFile)
            .find("\n\n  ***** ERROR SUMMARY *****\n  Equation Solving Errors     0\n  Negative Grade Errors"
                  "       0\n  Negative Variance Errors    0\n  Output Field Errors         2\n"
                  "========================================="),
        std::string::npos);
}

// Every field that did not fit is counted, not only its line: in the log's
// count, which the statistics page shows, and in the line the log writes.
TEST_F(BlockOutput, FieldsThatDidNotFitAreCountedAsFieldsNotLines)
{
    KrigeSettings& s = g_krigeSettings;
    s.m_nDebugLevel = 1;
    // IX and IY one character wide, in the last column of their usual fields.
    s.m_outputLayout.m_anPositions[0] = 3;
    s.m_outputLayout.m_anLengths[0] = 1;
    s.m_outputLayout.m_anPositions[1] = 6;
    s.m_outputLayout.m_anLengths[1] = 1;
    OpenOutput();
    g_blockModel.DefineMaxOutputBlockLength(g_krigeSettings);
    // A 10 x 10 grid: IX 10 on 10 lines, IY 10 on 10, both on the line of block 10/10.
    for (LONG iy = 1; iy <= 10; ++iy)
        for (LONG ix = 1; ix <= 10; ++ix)
            g_blockModel.WriteBlock(g_krigeSettings, ix, iy, 1, m_krige, FALSE);
    const std::string strOutput = Output();
    int nStarredLines = 0;
    int nStarredFields = 0;
    for (size_t nStart = 0; nStart < strOutput.size(); nStart = strOutput.find('\n', nStart) + 1)
    {
        const std::string strLine = strOutput.substr(nStart, strOutput.find('\n', nStart) - nStart);
        const int nStars = (strLine[2] == '*') + (strLine[5] == '*');
        nStarredFields += nStars;
        nStarredLines += nStars > 0;
    }
    EXPECT_EQ(nStarredLines, 19);
    EXPECT_EQ(nStarredFields, 20);
    EXPECT_EQ(s.m_nOutputFieldErrors, 20);
    CString strSummary;
    s.LogSummaryToString(strSummary);
    EXPECT_NE(strSummary.Find("\n  Output Field Errors         20"), -1) << strSummary.GetString();
    const std::string strLog = TempDir::Read(s.m_strLogFile);
    EXPECT_NE(strLog.find("\nBlock 10/9/1 - Number Too Wide for Output Field 1\n"), std::string::npos);
    EXPECT_NE(strLog.find("\nBlock 9/10/1 - Number Too Wide for Output Field 2\n"), std::string::npos);
    EXPECT_TRUE(strLog.ends_with("\nBlock 10/10/1 - Numbers Too Wide for 2 Output Fields, the First Field 1"))
        << strLog;

    // An index and the grade on one line are two fields.
    s.m_nOutputFieldErrors = 0;
    m_krige.m_adEstimate[0] = 123456.7;
    OpenOutput();
    g_blockModel.WriteBlock(g_krigeSettings, 3, 12, 1, m_krige, FALSE);
    EXPECT_EQ(Output(), "  3  *  1  5**********    0.5000\n");
    EXPECT_EQ(s.m_nOutputFieldErrors, 2);
}

TEST_F(BlockOutput, FieldsBeyondColumn254MakeLongerLines)
{
    KrigeSettings& s = g_krigeSettings;
    s.m_outputLayout.m_anPositions[5] = 300;
    s.m_outputLayout.m_anLengths[5] = 12;
    s.m_outputLayout.m_anDecimals[5] = 6;
    OpenOutput();
    EXPECT_EQ(g_blockModel.DefineMaxOutputBlockLength(g_krigeSettings), 311);
    g_blockModel.WriteBlock(g_krigeSettings, 7, 8, 9, m_krige, FALSE);
    EXPECT_EQ(Output(), "  7  8  9  5    1.2346" + std::string(277, ' ') + "    0.500000\n");
}

TEST_F(BlockOutput, WithoutAnOutputFileOnlyTheStatisticsTakeTheLine)
{
    KrigeSettings& s = g_krigeSettings;
    s.m_nBlockPrinting = 1;
    g_blockModel.DefineMaxOutputBlockLength(g_krigeSettings);
    EXPECT_EQ(g_blockModel.WriteBlock(g_krigeSettings, 1, 1, 1, m_krige, FALSE), 0);
    EXPECT_EQ(g_blockModel.m_dSumValues, 1.23456);
    EXPECT_EQ(s.m_dMinBlockValue, 1.23456);
    EXPECT_FALSE(IsRegularFile(s.m_strLogFile));
}

TEST_F(BlockOutput, BlockPrintingCopiesEachLineToTheLog)
{
    KrigeSettings& s = g_krigeSettings;
    struct Case
    {
        int nBlockPrinting;
        int nDebugLevel;
        bool bCopied;
    };
    const Case cases[] = {{0, 0, false}, {0, 1, false}, {1, 0, true}, {0, 2, true}};
    for (const Case& c : cases)
    {
        std::filesystem::remove(s.m_strLogFile.GetString());
        s.m_nBlockPrinting = c.nBlockPrinting;
        s.m_nDebugLevel = c.nDebugLevel;
        OpenOutput();
        g_blockModel.DefineMaxOutputBlockLength(g_krigeSettings);
        g_blockModel.WriteBlock(g_krigeSettings, 2, 2, 2, m_krige, FALSE);
        g_blockModel.WriteBlock(g_krigeSettings, 3, 2, 2, m_krige, TRUE);
        EXPECT_EQ(Output(), "  2  2  2  5    1.2346    0.5000\n  3  2  2  0   -1.0000    0.0000\n");
        EXPECT_EQ(TempDir::Read(s.m_strLogFile),
                  c.bCopied ? "\n  2  2  2  5    1.2346    0.5000\n  3  2  2  0   -1.0000    0.0000" : "")
            << c.nBlockPrinting << c.nDebugLevel;
    }
}

TEST_F(BlockOutput, DecimalFieldsReadAsPrintfWritesThem)
{
    // The fields are formatted without printf where the number allows: the
    // text must be printf's, digit for digit, halfway cases and all.
    KrigeSettings& s = g_krigeSettings;
    // The grade alone, in a field wide enough for any of them.
    for (INT_PTR row = 0; row < s.m_outputLayout.m_anLengths.GetSize(); ++row)
        s.m_outputLayout.m_anLengths[row] = 0;
    s.m_outputLayout.m_anPositions[4] = 1;
    s.m_outputLayout.m_anLengths[4] = 400;
    const double adValues[] = {0.0,
                               -0.0,
                               0.5,
                               1.5,
                               2.5,
                               0.125,
                               -0.375,
                               1.23456,
                               1e-7,
                               -1e-300,
                               123456789.25,
                               1e22,
                               1e300,
                               -4.9e-324,
                               0.1,
                               2.0 / 3,
                               99999.99995,
                               std::numeric_limits<double>::infinity(),
                               -std::numeric_limits<double>::infinity(),
                               std::numeric_limits<double>::quiet_NaN()};
    std::string line;
    std::string field;
    for (const int nDecimals : {0, 1, 2, 4, 6, 17, 40})
    {
        s.m_outputLayout.m_anDecimals[4] = nDecimals;
        for (const double dValue : adValues)
        {
            OutputBlockValues values;
            values.dGrade = dValue;
            BuildOutputBlockLine(s, 400, values, line, field);
            char expected[512];
            std::snprintf(expected, sizeof expected, "%.*f", nDecimals, dValue);
            const std::size_t nFirst = line.find_first_not_of(' ');
            ASSERT_NE(nFirst, std::string::npos);
            EXPECT_EQ(line.substr(nFirst, 400 - nFirst), expected) << dValue << " with " << nDecimals;
        }
    }
}

// The indices the run writes (from 1) against the widths of the layout's index columns.
TEST(OutputIndexColumns, TheWidestIndexThatDoesNotFitItsColumnIsNamed)
{
    struct Case
    {
        const char* pszName;
        LONG nMaxIX, nMaxIY, nMaxIZ;
        LONG nWidthX;
        long long nWidest;
    };
    const Case cases[] = {
        {"999 blocks fit three characters", 998, 998, 0, 3, 0},
        {"1000 along X does not", 999, 5, 0, 3, 1000},
        {"1000 along Y does not", 5, 999, 0, 3, 1000},
        {"a widened X column takes it", 999, 5, 0, 4, 0},
        {"the wider of X and Y is named", 9999, 999, 0, 3, 10000},
        {"a bench index too", 0, 0, 1200, 3, 1201},
        {"a column of no width is not written", 99999, 5, 0, 0, 0},
    };
    for (const Case& c : cases)
    {
        KrigeSettings s;
        s.m_nMinIX = s.m_nMinIY = s.m_nMinIZ = 0;
        s.m_nMaxIX = c.nMaxIX;
        s.m_nMaxIY = c.nMaxIY;
        s.m_nMaxIZ = c.nMaxIZ;
        s.m_outputLayout.m_anLengths[BlockModel::LAYOUT_IX] = c.nWidthX;
        EXPECT_EQ(IndexWiderThanItsColumn(s), c.nWidest) << c.pszName;
    }
}

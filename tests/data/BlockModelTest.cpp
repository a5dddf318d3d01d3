#include "data/BlockModel.h"

#include "data/Block.h"
#include "data/ColumnLayout.h"
#include "data/DPoint3D.h"
#include "data/EnvelopeSet.h"
#include "data/KrigeSettings.h"
#include "platform/core/CArchive.h"
#include "support/TempDir.h"
#include "support/core/ArchiveTestHelpers.h"
#include "support/core/ExpectedBytes.h"
#include "support/core/ProgressTexts.h"
#include "support/platform/ScriptedInteraction.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace
{
CString Fixture(const char* pszName)
{
    return CString(std::string(VELTRIX_FIXTURES) + "/blocks/" + pszName);
}

// Grid of 5 x 4 x 3 unit blocks, indices 0..4, 0..3, 0..2.
void SetSmallGrid(BlockModel& model)
{
    model.setGridA(1.0, 1.0, 1.0, 0.0, 0.0, 0.0, 1, 1, 1, 5, 4, 3);
}

std::vector<int> RunsOf(const RowRuns& runs)
{
    return std::vector<int>(runs.begin(), runs.end());
}
} // namespace

TEST(BlockModel, StartsWithUnitBlocksAndTheDefaultLayout)
{
    const BlockModel model;
    EXPECT_EQ(model.m_dBlockSizeX, 1.0);
    EXPECT_EQ(model.m_nDiscretisationZ, 1);
    EXPECT_EQ(model.m_nMaxIndexY, 0);
    EXPECT_EQ(model.m_nVariables, 1);
    ASSERT_EQ(model.m_columnLayout.m_astrNames.GetSize(), 7);
    const char* names[] = {"IX (Column)",    "IY (Row)",       "IZ (Bench)",    "Variable #1",
                           "Log Error Var1", "Std Error Var1", "# Samples Var1"};
    const LONG positions[] = {1, 4, 7, 13, 23, 33, 10};
    const LONG lengths[] = {3, 3, 3, 10, 10, 10, 3};
    const LONG decimals[] = {0, 0, 0, 4, 4, 4, 0};
    for (int i = 0; i < 7; ++i)
    {
        EXPECT_EQ(model.m_columnLayout.m_astrNames[i], names[i]);
        EXPECT_EQ(model.m_columnLayout.m_anPositions[i], positions[i]);
        EXPECT_EQ(model.m_columnLayout.m_anLengths[i], lengths[i]);
        EXPECT_EQ(model.m_columnLayout.m_anDecimals[i], decimals[i]);
    }
}

TEST(BlockModelLoad, CountsLinesOutsideTheGridAndReadsOnToTheEnd)
{
    // The file holds a header, a blank line, a short line, a letter in an
    // index, indices 0 and largest + 2 (rejected), the indices 1 and largest
    // + 1 (accepted), a line with a carriage return and a last line without a
    // line feed.
    SetSmallGrid(g_blockModel);
    EXPECT_EQ(g_blockModel.LoadBlocks(Fixture("mixed.blk"), true, 1, g_envelopeSet), 6);
    ASSERT_EQ(g_envelopeSet.m_aEnvelopes.GetSize(), 1);
    EXPECT_EQ(g_envelopeSet.m_nNbEnvelopes, 1);
    const GridRuns& runs = g_envelopeSet.m_aEnvelopes[0].m_aInputRuns;
    ASSERT_EQ(runs.GetSize(), 3);
    for (INT_PTR bench = 0; bench < 3; ++bench)
    {
        ASSERT_EQ(runs[bench].GetSize(), 4);
        for (INT_PTR row = 0; row < 4; ++row)
        {
            std::vector<int> expected;
            if (bench == 0 && row == 0)
                expected = {0, 0};
            else if (bench == 0 && row == 1)
                expected = {1, 3};
            else if (bench == 2 && row == 3)
                expected = {4, 4};
            EXPECT_EQ(RunsOf(runs[bench][row]), expected) << bench << "/" << row;
        }
    }
    EXPECT_TRUE(g_envelopeSet.m_aEnvelopes[0].m_aBlockRuns.IsEmpty());
}

TEST(BlockModelLoad, ABlankOrUnreadableIndexLeavesItsBlockOutAndIsToldOnce)
{
    // A line with a number in some index field but a blank, a nan or an inf
    // in another names a block that cannot be placed: it is rejected and told
    // once with its first line. A header or a blank line names no block.
    struct Case
    {
        const char* pszName;
        const char* pszText;
        LONG nRejected;
        int nFirstLine; // of the message; 0 for none
        int nLeftOut;
    };
    const Case cases[] = {
        {"blank IX", "  2  1  1\n     1  1\n", 1, 2, 1},
        {"nan IX, inf IY", "  1  1  1\nnan  1  1\n  2  1  1\n  2inf  1\n", 2, 2, 2},
        {"blank IZ", "  2  1  1\n  2  1  1\n  2  1\n", 1, 3, 1},
        {"header and blank line", " IX IY IZ\n\n  1  1  1\n", 2, 0, 0},
    };
    TempDir dir;
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.pszName);
        SetSmallGrid(g_blockModel);
        ScriptedInteraction& script = ScriptedInteraction::Install();
        const CString strFile = dir.Write("case.blk", c.pszText);
        EXPECT_EQ(g_blockModel.LoadBlocks(strFile, false, 1, g_envelopeSet), c.nRejected);
        if (c.nFirstLine == 0)
        {
            EXPECT_TRUE(script.Messages().empty());
            continue;
        }
        ASSERT_EQ(script.Messages().size(), 1u);
        CString strExpected;
        strExpected.Format("Line %d of \"%s\" holds a block index that is not a finite number.\n"
                           "Blocks left out: %d.",
                           c.nFirstLine, strFile.GetString(), c.nLeftOut);
        EXPECT_EQ(script.Messages()[0].strText, strExpected);
        EXPECT_FALSE(script.ProgressWindowRecord(0).bOpen);
    }
}

TEST(BlockModelLoad, IntegersBeyond32BitsRejectTheirLine)
{
    SetSmallGrid(g_blockModel);
    g_blockModel.m_columnLayout.m_anPositions[0] = 1;
    g_blockModel.m_columnLayout.m_anPositions[1] = 13;
    g_blockModel.m_columnLayout.m_anPositions[2] = 25;
    for (int row = 0; row < 3; ++row)
        g_blockModel.m_columnLayout.m_anLengths[row] = 12;
    // 4294967297 and -4294967295 would wrap to index 1 in 32 bits.
    EXPECT_EQ(g_blockModel.LoadBlocks(Fixture("wide-fields.blk"), false, 1, g_envelopeSet), 2);
    EXPECT_TRUE(g_envelopeSet.m_aEnvelopes.IsEmpty());
}

TEST(BlockModelLoad, RunsFollowTheBlocksWhateverTheLineOrder)
{
    // Columns 7, 3, 2, 4 and 3 again of bench 2, row 3.
    g_blockModel.setGridA(1.0, 1.0, 1.0, 0.0, 0.0, 0.0, 1, 1, 1, 10, 4, 3);
    EXPECT_EQ(g_blockModel.LoadBlocks(Fixture("one-row.blk"), true, 1, g_envelopeSet), 0);
    EXPECT_EQ(RunsOf(g_envelopeSet.m_aEnvelopes[0].m_aInputRuns[1][2]), (std::vector<int>{1, 3, 6, 6}));
}

TEST(BlockModelLoad, LayoutWithoutIndexRowsRejectsEveryLine)
{
    SetSmallGrid(g_blockModel);
    g_blockModel.m_columnLayout.m_anPositions.SetSize(2);
    EXPECT_EQ(g_blockModel.LoadBlocks(Fixture("one-row.blk"), false, 1, g_envelopeSet), 5);
}

TEST(BlockModelLoad, EmptyOrMissingFiles)
{
    SetSmallGrid(g_blockModel);
    EXPECT_EQ(g_blockModel.LoadBlocks(Fixture("empty.blk"), true, 1, g_envelopeSet), 0);
    ASSERT_EQ(g_envelopeSet.m_aEnvelopes.GetSize(), 1);
    EXPECT_EQ(g_envelopeSet.m_aEnvelopes[0].m_aInputRuns.GetSize(), 3);
    for (const BenchRuns& bench : g_envelopeSet.m_aEnvelopes[0].m_aInputRuns)
        for (const RowRuns& row : bench)
            EXPECT_TRUE(row.IsEmpty());

    EXPECT_EQ(g_blockModel.LoadBlocks(Fixture("missing.blk"), true, 1, g_envelopeSet), -1);
    EXPECT_EQ(g_blockModel.LoadBlocks(Fixture(""), true, 1, g_envelopeSet), -1); // a directory
    EXPECT_EQ(g_envelopeSet.m_aEnvelopes.GetSize(), 1);
    EXPECT_EQ(g_envelopeSet.m_nNbEnvelopes, 1);
}

TEST(BlockModelLoad, ShowsTheCountEveryHundredLinesUnderAWaitCursor)
{
    SetSmallGrid(g_blockModel);
    const TempDir dir;
    std::string lines;
    for (int line = 0; line < 250; ++line)
        lines += "  1  1  1\n";
    EXPECT_EQ(g_blockModel.LoadBlocks(dir.Write("250-lines.blk", lines), false, 1, g_envelopeSet), 0);
    EXPECT_EQ(g_blockModel.LoadBlocks(Fixture("missing.blk"), false, 1, g_envelopeSet), -1);

    const ScriptedInteraction& scripted = ScriptedInteraction::Installed();
    // A wait cursor for each load, taken back also when the file does not open.
    EXPECT_EQ(scripted.WaitCursorCount(), 2);
    EXPECT_EQ(scripted.WaitCursorDepth(), 0);
    ASSERT_EQ(scripted.ProgressWindowCount(), 2u);
    const auto& loading = scripted.ProgressWindowRecord(0);
    EXPECT_EQ(loading.nIDTemplate, IDD_PROGRESS_TEXT);
    EXPECT_EQ(loading.strTitle, "Loading Blocks");
    EXPECT_EQ(ProgressTexts(loading),
              (std::vector<CString>{"0 Blocks Loaded", "100 Blocks Loaded", "200 Blocks Loaded"}));
    EXPECT_FALSE(loading.bOpen);
    EXPECT_FALSE(scripted.ProgressWindowRecord(1).bOpen);
}

TEST(BlockModelExport, AppendsTheLineOfABlockReadFromAFile)
{
    // Two variables; the first one's sample count sits between the indices and
    // its value, the second one's log error lies wholly beyond the line and its
    // standard error runs past the line's end.
    const ColumnLayoutEntry layout[] = {
        {"IX", 1, 3, 0},      {"IY", 4, 4, 2},       {"IZ", 8, 2, 0},       {"Value 1", 12, 8, 3},
        {"Log 1", 20, 6, 2},  {"Std 1", 26, 6, 1},   {"Count 1", 10, 2, 0}, {"Value 2", 32, 10, 4},
        {"Log 2", 300, 5, 0}, {"Std 2", 250, 10, 2}, {"Count 2", 47, 3, 0},
    };
    BlockModel model;
    model.m_columnLayout = ColumnLayout(layout);
    model.m_nVariables = 2;
    const TempDir dir;
    const std::string earlier = "an earlier line\n";
    g_krigeSettings.m_strOutputBlockFile = dir.Write("out.blk", earlier);

    Block block(2);
    block.m_nIX = 3;
    block.m_nIY = 2;
    block.m_nIZ = 122;
    block.m_aValues[0] = 12.3456;
    block.m_aLogErrors[0] = 0.5;
    block.m_aStdErrors[0] = 1.26;
    block.m_aSampleCounts[0] = 17;
    block.m_aValues[1] = -7.25;
    block.m_aLogErrors[1] = 99.0;
    block.m_aStdErrors[1] = 123456.789;
    block.m_aSampleCounts[1] = 0;
    EXPECT_TRUE(model.ExportBlock(block, g_krigeSettings)); // a new block
    EXPECT_EQ(TempDir::Read(g_krigeSettings.m_strOutputBlockFile), earlier);

    block.m_nStatus = Block::STATUS_READ_FROM_FILE;
    EXPECT_TRUE(model.ExportBlock(block, g_krigeSettings));
    // Columns 1-3 "  4", 4-7 "  03" (two digits at least), 8-9 "12" of 123,
    // 10-11 "17", 12-19 "  12.346", 20-25 "  0.50", 26-31 "   1.3",
    // 32-41 "   -7.2500", 47-49 blank (a count of 0 with no decimals has no
    // digit), 250-254 " 1234" of " 123456.79".
    const std::string firstVariable = "  4  031217  12.346  0.50   1.3";
    const std::string line = firstVariable + "   -7.2500" + std::string(208, ' ') + " 1234";
    ASSERT_EQ(line.size(), 254u);
    EXPECT_EQ(TempDir::Read(g_krigeSettings.m_strOutputBlockFile), earlier + line + "\n");

    // With one variable the line ends with the first standard error, at column
    // 31, though the sample count is written after it.
    model.m_nVariables = 1;
    EXPECT_TRUE(model.ExportBlock(block, g_krigeSettings));
    EXPECT_EQ(TempDir::Read(g_krigeSettings.m_strOutputBlockFile),
              earlier + line + "\n" + firstVariable + "\n");
}

TEST(BlockModelExport, OutputFileThatDoesNotOpenGivesFalse)
{
    const TempDir dir;
    Block block(1);
    block.m_nStatus = Block::STATUS_READ_FROM_FILE;
    for (const CString& path : {CString(), CString("/nonexistent/folder/out.blk"), dir.File(".")})
    {
        g_krigeSettings.m_strOutputBlockFile = path;
        EXPECT_FALSE(g_blockModel.ExportBlock(block, g_krigeSettings)) << path.GetString();
    }
}

TEST(BlockModelGrid, BlockNumbersAndIndicesAreInverse)
{
    BlockModel model;
    model.setGridA(2.0, 3.0, 4.0, 10.0, 20.0, 30.0, 3, 2, 5, 6, 4, 7); // 0-based 2..5, 1..3, 4..6
    LONG number = 0;
    for (LONG iz = 4; iz <= 6; ++iz)
        for (LONG iy = 1; iy <= 3; ++iy)
            for (LONG ix = 2; ix <= 5; ++ix)
            {
                EXPECT_EQ(model.GetBlockNumber(ix, iy, iz), number);
                LONG jx = 0, jy = 0, jz = 0;
                EXPECT_TRUE(model.GetBlockFromNumber(number, jx, jy, jz));
                EXPECT_EQ(jx, ix);
                EXPECT_EQ(jy, iy);
                EXPECT_EQ(jz, iz);
                ++number;
            }
    LONG jx = 0, jy = 0, jz = 0;
    EXPECT_FALSE(model.GetBlockFromNumber(number, jx, jy, jz));
    EXPECT_FALSE(model.GetBlockFromNumber(-1, jx, jy, jz));

    double x = 0.0, y = 0.0, z = 0.0;
    model.GetBlockCentre(2, 1, 4, x, y, z);
    EXPECT_EQ(x, 14.0);
    EXPECT_EQ(y, 23.0);
    EXPECT_EQ(z, 46.0);
}

TEST(BlockModelGrid, IndicesOfPointsRoundToTheNearestCentre)
{
    BlockModel model;
    model.setGridA(2.0, 2.0, 2.0, 10.0, 10.0, 10.0, 1, 1, 1, 4, 4, 4);
    LONG ix = 0, iy = 0, iz = 0;
    model.GetBlockIndices(DPoint3D(10.9, 11.0, 8.5), ix, iy, iz);
    EXPECT_EQ(ix, 0);
    EXPECT_EQ(iy, 1);
    EXPECT_EQ(iz, -1); // below the first block, not folded onto it
    model.GetClampedBlockIndices(8.5, 100.0, 13.2, ix, iy, iz);
    EXPECT_EQ(ix, 0);
    EXPECT_EQ(iy, 3);
    EXPECT_EQ(iz, 2);
}

TEST(BlockModelGrid, ResetGridKeepsSizesAndDiscretisation)
{
    BlockModel model;
    model.setGridA(2.0, 3.0, 4.0, 10.0, 20.0, 30.0, 3, 2, 5, 6, 4, 7);
    model.setDiscretization(2, 3, 4);
    model.ResetGrid();
    EXPECT_EQ(model.m_dBlockSizeY, 3.0);
    EXPECT_EQ(model.m_nDiscretisationZ, 4);
    EXPECT_EQ(model.m_dOriginX, 0.0);
    EXPECT_EQ(model.m_dMaxCentreZ, 0.0);
    EXPECT_EQ(model.m_nMinIndexX, 0);
    EXPECT_EQ(model.m_nMaxIndexY, 0);
}

TEST(BlockModelGrid, EnvelopeNumberOfABlock)
{
    SetSmallGrid(g_blockModel);
    g_envelopeSet.m_aEnvelopes.SetSize(2);
    g_envelopeSet.m_aEnvelopes[0].m_aBlockRuns = MakeEmptyRuns(g_blockModel);
    g_envelopeSet.m_aEnvelopes[1].m_aBlockRuns = MakeEmptyRuns(g_blockModel);
    g_envelopeSet.m_aEnvelopes[0].m_aBlockRuns[1][2].Add(3);
    g_envelopeSet.m_aEnvelopes[0].m_aBlockRuns[1][2].Add(4);
    g_envelopeSet.m_aEnvelopes[1].m_aBlockRuns[1][2].Add(0);
    g_envelopeSet.m_aEnvelopes[1].m_aBlockRuns[1][2].Add(4);
    Block block(2);
    EXPECT_EQ(block.m_aValues.GetSize(), 2);
    EXPECT_EQ(block.m_nEnvelope, -1);
    block.m_nIX = 3;
    block.m_nIY = 2;
    block.m_nIZ = 1;
    EXPECT_EQ(g_blockModel.CalculateEnvelopeNumber(block, g_envelopeSet), 0);
    block.m_nIX = 1;
    EXPECT_EQ(g_blockModel.CalculateEnvelopeNumber(block, g_envelopeSet), 1);
    EXPECT_EQ(block.m_nEnvelope, 1);
    block.m_nIY = 3;
    EXPECT_EQ(g_blockModel.CalculateEnvelopeNumber(block, g_envelopeSet), -1);
    EXPECT_EQ(block.m_nEnvelope, -1);
    block.m_nIZ = 7; // beyond every envelope's benches
    EXPECT_EQ(g_blockModel.CalculateEnvelopeNumber(block, g_envelopeSet), -1);
}

TEST(BlockModelArchive, StoresLayoutThenGridLargestBeforeSmallest)
{
    BlockModel model;
    model.setGridA(2.0, 3.0, 4.0, 10.0, 20.0, 30.0, 3, 2, 5, 6, 4, 7);
    model.setDiscretization(2, 3, 4);
    model.m_columnLayout.m_astrNames.SetSize(1);
    model.m_columnLayout.m_anPositions.SetSize(1);
    model.m_columnLayout.m_anLengths.SetSize(1);
    model.m_columnLayout.m_anDecimals.SetSize(1);
    std::vector<BYTE> buffer;
    CArchive store(buffer);
    model.Serialize(store);
    const ExpectedBytes expected = ExpectedBytes()
                                       .Int32(1)
                                       .ShortString("IX (Column)")
                                       .Int32(1)
                                       .Int32(3)
                                       .Int32(0)
                                       .Int32(2)
                                       .Int32(3)
                                       .Int32(4)
                                       .Double(2.0)
                                       .Double(3.0)
                                       .Double(4.0)
                                       .Double(10.0)
                                       .Double(20.0)
                                       .Double(30.0)
                                       .Double(20.0) // largest centres: 10 + 2 x 5, ...
                                       .Double(29.0)
                                       .Double(54.0)
                                       .Double(14.0) // smallest centres
                                       .Double(23.0)
                                       .Double(46.0)
                                       .Int32(5) // largest indices
                                       .Int32(3)
                                       .Int32(6)
                                       .Int32(2) // smallest indices
                                       .Int32(1)
                                       .Int32(4);
    EXPECT_EQ(buffer, expected.Bytes());
}

TEST(BlockModelArchive, RoundTripKeepsEveryArchivedField)
{
    BlockModel model;
    model.setGridA(0.1, 3.0, -4.0, 10.5, 20.0, 30.0, 3, 2, 5, 6, 4, 7);
    model.setDiscretization(2, 3, 4);
    model.m_columnLayout.m_astrNames[5] = "A longer name for the fifth column";
    model.m_columnLayout.m_anDecimals[6] = 3;
    std::vector<BYTE> buffer;
    CArchive store(buffer);
    model.Serialize(store);

    BlockModel loaded;
    CArchive load(buffer.data(), buffer.size());
    loaded.Serialize(load);
    EXPECT_EQ(load.BytesLeft(), 0u);
    EXPECT_EQ(loaded.getStream(), model.getStream());
    EXPECT_EQ(loaded.m_columnLayout.m_astrNames, model.m_columnLayout.m_astrNames);
    EXPECT_EQ(loaded.m_columnLayout.m_anPositions, model.m_columnLayout.m_anPositions);
    EXPECT_EQ(loaded.m_columnLayout.m_anLengths, model.m_columnLayout.m_anLengths);
    EXPECT_EQ(loaded.m_columnLayout.m_anDecimals, model.m_columnLayout.m_anDecimals);
    std::vector<BYTE> again;
    CArchive restore(again);
    loaded.Serialize(restore);
    EXPECT_EQ(again, buffer);
}

TEST(BlockModelArchive, DamagedArchiveLeavesTheModelAsItWas)
{
    BlockModel model;
    model.setGridA(2.0, 3.0, 4.0, 10.0, 20.0, 30.0, 3, 2, 5, 6, 4, 7);
    const std::vector<BYTE> bytes = StoredBytes([&model](CArchive& ar) { model.Serialize(ar); });
    const std::string untouched = BlockModel().getStream();
    ExpectEveryTruncationThrows(bytes,
                                [&untouched](CArchive& ar)
                                {
                                    BlockModel target;
                                    try
                                    {
                                        target.Serialize(ar);
                                    }
                                    catch (const CArchiveException&)
                                    {
                                        EXPECT_EQ(target.getStream(), untouched);
                                        EXPECT_EQ(target.m_columnLayout.m_astrNames,
                                                  BlockModel().m_columnLayout.m_astrNames);
                                        throw;
                                    }
                                });

    // A count far beyond the bytes left is refused before anything is allocated.
    for (std::int32_t count : {-1, 0x7FFFFFFF})
    {
        const ExpectedBytes hostile = ExpectedBytes().Int32(count).Int32(0);
        BlockModel target;
        CArchive load(hostile.Bytes().data(), hostile.Bytes().size());
        EXPECT_THROW(target.Serialize(load), CArchiveException);
        EXPECT_EQ(target.m_columnLayout.m_astrNames.GetSize(), 7);
    }
}

TEST(BlockModelArchive, GridThatCannotBeUsedIsRefusedAndLeavesTheModel)
{
    const RecordDamage<BlockModel> damages[] = {
        {"2^28 columns", [](BlockModel& m) { m.m_nMaxIndexX = (1 << 28) - 1; }},
        {"a column range across the whole of 32 bits",
         [](BlockModel& m)
         {
             m.m_nMinIndexX = -0x7FFFFFFF - 1;
             m.m_nMaxIndexX = 0x7FFFFFFF;
         }},
        {"one block more than 2^24",
         [](BlockModel& m) { m.setGridA(1, 1, 1, 0, 0, 0, 1, 1, 1, 4097, 4096, 1); }},
        {"one row more than 2^20",
         [](BlockModel& m) { m.setGridA(1, 1, 1, 0, 0, 0, 1, 1, 1, 1, 1025, 1024); }},
        {"benches stored top-down beyond the rows",
         [](BlockModel& m)
         {
             m.m_nMinIndexZ = 1 << 21;
             m.m_nMaxIndexZ = 0;
         }},
        {"block size X of 0", [](BlockModel& m) { m.m_dBlockSizeX = 0.0; }},
        {"negative block size Y", [](BlockModel& m) { m.m_dBlockSizeY = -1.0; }},
        {"block size Z of 0", [](BlockModel& m) { m.m_dBlockSizeZ = 0.0; }},
        {"block size X not a number", [](BlockModel& m) { m.m_dBlockSizeX = std::nan(""); }},
        {"infinite block size Z", [](BlockModel& m) { m.m_dBlockSizeZ = -HUGE_VAL; }},
        {"no discretisation point", [](BlockModel& m) { m.m_nDiscretisationY = 0; }},
        {"101 discretisation points", [](BlockModel& m) { m.m_nDiscretisationZ = 101; }},
        {"origin not a number", [](BlockModel& m) { m.m_dOriginX = std::nan(""); }},
        {"infinite largest centre", [](BlockModel& m) { m.m_dMaxCentreY = HUGE_VAL; }},
    };
    BlockModel target;
    target.setGridA(2.0, 3.0, 4.0, 10.0, 20.0, 30.0, 3, 2, 5, 6, 4, 7);
    ExpectDamagedRecordsRefused(
        damages,
        []
        {
            BlockModel source;
            source.setGridA(1.0, 1.0, 1.0, 0.0, 0.0, 0.0, 1, 1, 1, 5, 5, 2);
            return source;
        },
        [](BlockModel& model) { return StoredBytes([&model](CArchive& ar) { model.Serialize(ar); }); },
        target, [](BlockModel& model, CArchive& ar) { model.Serialize(ar); });
}

TEST(BlockModelArchive, GridsUpToTheLimitsLoad)
{
    const struct
    {
        const char* what;
        LONG nx, ny, nz;
        double dSizeZ;
    } grids[] = {
        {"2^24 blocks in one bench", 4096, 4096, 1, 5.0},
        {"2^20 rows", 16, 1024, 1024, 1.0},
        {"2^24 columns", 1 << 24, 1, 1, -2.0},
        {"benches numbered downwards", 3, 3, 200, -10.0},
    };
    for (const auto& grid : grids)
    {
        BlockModel source;
        source.setGridA(1.0, 1.0, grid.dSizeZ, 0.0, 0.0, 0.0, 1, 1, 1, grid.nx, grid.ny, grid.nz);
        source.setDiscretization(100, 1, 7);
        const std::vector<BYTE> bytes = StoredBytes([&source](CArchive& ar) { source.Serialize(ar); });
        BlockModel loaded;
        LoadAll(bytes, [&loaded](CArchive& ar) { loaded.Serialize(ar); });
        EXPECT_EQ(loaded.getStream(), source.getStream()) << grid.what;
    }
}

#include "data/RelativeVariogramCell.h"

#include "support/core/ArchiveTestHelpers.h"
#include "support/core/ExpectedBytes.h"

#include <gtest/gtest.h>

namespace
{
RelativeVariogramCell TwoAssayCell()
{
    RelativeVariogramCell cell;
    cell.SizeArrays(2);
    cell.m_aNbSamples[0] = 3;
    cell.m_aMean[0] = 1.5;
    cell.m_aVariance[0] = 0.25;
    cell.m_aNbSamples[1] = -7;
    cell.m_aMean[1] = -2.0;
    cell.m_aVariance[1] = 1e38;
    return cell;
}

void ExpectSameCell(const RelativeVariogramCell& a, const RelativeVariogramCell& b)
{
    EXPECT_EQ(a.m_aNbSamples, b.m_aNbSamples);
    EXPECT_EQ(a.m_aMean, b.m_aMean);
    EXPECT_EQ(a.m_aVariance, b.m_aVariance);
}
} // namespace

TEST(RelativeVariogramCellArchive, StoresCountThenOneTriplePerAssay)
{
    RelativeVariogramCell cell = TwoAssayCell();
    const auto bytes = StoredBytes([&](CArchive& ar) { cell.Serialize(ar); });

    ExpectedBytes expected;
    expected.Int32(2).Int32(3).Double(1.5).Double(0.25).Int32(-7).Double(-2.0).Double(1e38);
    EXPECT_EQ(bytes, expected.Bytes());

    // Loading replaces whatever the cell held, also a longer list.
    RelativeVariogramCell loaded;
    loaded.SizeArrays(5);
    loaded.m_aMean[1] = 99.0;
    LoadAll(bytes, [&](CArchive& ar) { loaded.Serialize(ar); });
    ExpectSameCell(loaded, cell);
}

TEST(RelativeVariogramCellArchive, CellWithoutAssaysIsOneZeroInt)
{
    RelativeVariogramCell empty;
    const auto bytes = StoredBytes([&](CArchive& ar) { empty.Serialize(ar); });
    EXPECT_EQ(bytes, ExpectedBytes().Int32(0).Bytes());

    RelativeVariogramCell loaded = TwoAssayCell();
    LoadAll(bytes, [&](CArchive& ar) { loaded.Serialize(ar); });
    EXPECT_EQ(loaded.m_aNbSamples.GetSize(), 0);
    EXPECT_EQ(loaded.m_aMean.GetSize(), 0);
    EXPECT_EQ(loaded.m_aVariance.GetSize(), 0);
}

TEST(RelativeVariogramCellArchive, TruncatedOrInflatedArchiveThrows)
{
    RelativeVariogramCell cell = TwoAssayCell();
    const auto bytes = StoredBytes([&](CArchive& ar) { cell.Serialize(ar); });
    ExpectEveryTruncationThrows(bytes,
                                [](CArchive& ar)
                                {
                                    RelativeVariogramCell loaded;
                                    loaded.Serialize(ar);
                                });

    // A count far beyond the bytes that follow, and a negative one, are refused before sizing.
    for (const int count : {100000000, -1})
    {
        auto damaged = bytes;
        damaged[0] = static_cast<BYTE>(count & 0xFF);
        damaged[1] = static_cast<BYTE>((count >> 8) & 0xFF);
        damaged[2] = static_cast<BYTE>((count >> 16) & 0xFF);
        damaged[3] = static_cast<BYTE>((count >> 24) & 0xFF);
        CArchive ar(damaged.data(), damaged.size());
        RelativeVariogramCell loaded;
        EXPECT_THROW(loaded.Serialize(ar), CArchiveException) << count;
        EXPECT_EQ(loaded.m_aMean.GetSize(), 0) << count;
    }
}

TEST(RelativeVariogramCellArrays, SizingKeepsEntriesAndZeroesNewOnes)
{
    RelativeVariogramCell cell = TwoAssayCell();
    cell.SizeArrays(3);
    EXPECT_EQ(cell.m_aNbSamples[0], 3);
    EXPECT_EQ(cell.m_aMean[1], -2.0);
    EXPECT_EQ(cell.m_aNbSamples[2], 0);
    EXPECT_EQ(cell.m_aMean[2], 0.0);
    EXPECT_EQ(cell.m_aVariance[2], 0.0);
    cell.SizeArrays(1);
    EXPECT_EQ(cell.m_aVariance.GetSize(), 1);
    EXPECT_EQ(cell.m_aVariance[0], 0.25);
}

#include "data/Direction.h"

#include "platform/core/ExceptionHandler.h"
#include "support/core/ArchiveTestHelpers.h"
#include "support/core/ExpectedBytes.h"

#include <gtest/gtest.h>

#include <vector>

namespace
{
constexpr LONG kCurrentVersion = 1014;

using LongTable = Direction::LongTable;
using DoubleTable = Direction::DoubleTable;

// One value of a lag and assay entry, in archive order, with the document version that added it.
struct EntryField
{
    LONG version;
    LongTable* (*longTable)(Direction&);
    DoubleTable* (*doubleTable)(Direction&);
};

#define LONG_FIELD(version, member)                                                                          \
    {                                                                                                        \
        version, [](Direction& d) { return &d.member; }, nullptr                                             \
    }
#define DOUBLE_FIELD(version, member)                                                                        \
    {                                                                                                        \
        version, nullptr, [](Direction& d) { return &d.member; }                                             \
    }

const std::vector<EntryField>& EntryFields()
{
    static const std::vector<EntryField> fields = {
        LONG_FIELD(0, m_aNbPairs),
        LONG_FIELD(0, m_aNbLogPairs),
        DOUBLE_FIELD(0, m_aDistance),
        DOUBLE_FIELD(0, m_aMean),
        DOUBLE_FIELD(0, m_aLogDistance),
        DOUBLE_FIELD(0, m_aLogMean),
        DOUBLE_FIELD(0, m_aVariogram),
        DOUBLE_FIELD(0, m_aRelVariogram),
        DOUBLE_FIELD(0, m_aLogVariogram),
        DOUBLE_FIELD(1001, m_aHeadTailSums[0]),
        DOUBLE_FIELD(1001, m_aHeadTailSums[1]),
        DOUBLE_FIELD(1001, m_aHeadTailSums[2]),
        DOUBLE_FIELD(1001, m_aHeadTailSums[3]),
        DOUBLE_FIELD(1001, m_aHeadTailSums[4]),
        DOUBLE_FIELD(1001, m_aHeadTailSums[5]),
        DOUBLE_FIELD(1001, m_aHeadTailSums[6]),
        DOUBLE_FIELD(1001, m_aHeadTailSums[7]),
        DOUBLE_FIELD(1001, m_aHeadTailSums[8]),
        DOUBLE_FIELD(1001, m_aHeadTailSums[9]),
        LONG_FIELD(1002, m_aNbRelPairs),
        DOUBLE_FIELD(1003, m_aRelDistance),
        DOUBLE_FIELD(1003, m_aRelMean),
        LONG_FIELD(1010, m_aNbNormPairs),
        DOUBLE_FIELD(1010, m_aNormDistance),
        DOUBLE_FIELD(1010, m_aNormMean),
        DOUBLE_FIELD(1010, m_aNormVariogram),
        DOUBLE_FIELD(1010, m_aNormHeadTailSums[0]),
        DOUBLE_FIELD(1010, m_aNormHeadTailSums[1]),
        DOUBLE_FIELD(1010, m_aNormHeadTailSums[2]),
        DOUBLE_FIELD(1010, m_aNormHeadTailSums[3]),
        DOUBLE_FIELD(1010, m_aNormHeadTailSums[4]),
    };
    return fields;
}

// A value that tells field, lag and assay apart.
double EntryValue(size_t field, INT_PTR lag, INT_PTR assay, double offset)
{
    return offset + 1000.0 * static_cast<double>(field + 1) + 10.0 * static_cast<double>(lag) +
           static_cast<double>(assay);
}

void FillTables(Direction& d, LONG nLags, LONG nAssays, double offset)
{
    d.SizeTables(nLags, nAssays);
    const auto& fields = EntryFields();
    for (size_t f = 0; f < fields.size(); ++f)
        for (INT_PTR lag = 0; lag < nLags; ++lag)
            for (INT_PTR assay = 0; assay < nAssays; ++assay)
            {
                const double value = EntryValue(f, lag, assay, offset);
                if (fields[f].longTable)
                    (*fields[f].longTable(d))[lag][assay] = static_cast<LONG>(value);
                else
                    (*fields[f].doubleTable(d))[lag][assay] = value + 0.5;
            }
}

Direction SmallDirection()
{
    Direction d(2);
    d.m_strName = "N30E";
    d.m_nNbLags = 2;
    d.m_dAzimuth = 30.0;
    d.m_dDip = -12.5;
    d.m_dTolerance = 22.5;
    d.m_dLag = 25.0;
    d.m_dTotalDistance = 50.0;
    d.m_dCosHalfTolerance = 0.98;
    d.m_dSinAzimuth = 0.5;
    d.m_dCosAzimuth = 0.866;
    d.m_dCosDip = 0.976;
    d.m_dSinDip = -0.216;
    d.m_nStoredType = 2;
    d.m_strStoredAssay = "Cu";
    d.m_bGraphPointsReady = 1;
    FillTables(d, 2, 2, 0.0);
    d.m_aGraphPoints.SetSize(Direction::kNbKinds);
    for (INT_PTR kind = 0; kind < Direction::kNbKinds; ++kind)
    {
        d.m_aGraphPoints[kind].SetSize(2);
        for (INT_PTR assay = 0; assay < 2; ++assay)
        {
            d.m_aGraphPoints[kind][assay].SetSize(kind == 3 ? 0 : 2);
            for (DPoint3D& point : d.m_aGraphPoints[kind][assay])
            {
                point.m_dX = 12.5 + static_cast<double>(kind);
                point.m_dY = 0.25 * static_cast<double>(assay + 1);
                point.m_dZ = -1.0;
            }
        }
    }
    for (INT_PTR assay = 0; assay < 2; ++assay)
    {
        d.m_aColour[assay] = RGB(10, 20, static_cast<BYTE>(30 + assay));
        d.m_aMarkerType[assay] = 3 + static_cast<LONG>(assay);
        d.m_aMarkerSize[assay] = 40;
        d.m_aLineType[assay] = static_cast<LONG>(assay);
        d.m_aVisible[assay] = 1;
        d.m_aShowLabels[assay] = static_cast<BOOL>(assay);
    }
    return d;
}

// The archive of d as a file of the given document version holds it, built field by field.
std::vector<BYTE> ExpectedDirectionBytes(Direction& d, LONG version)
{
    ExpectedBytes bytes;
    bytes.ShortString(d.m_strName.str()).Int32(d.m_nNbLags);
    for (double value : {d.m_dAzimuth, d.m_dDip, d.m_dTolerance, d.m_dLag, d.m_dTotalDistance,
                         d.m_dCosHalfTolerance, d.m_dSinAzimuth, d.m_dCosAzimuth, d.m_dCosDip, d.m_dSinDip})
        bytes.Double(value);
    bytes.Int32(d.m_bGraphPointsReady);

    bytes.Int32(static_cast<int>(d.m_aNbPairs.GetSize()));
    for (INT_PTR lag = 0; lag < d.m_aNbPairs.GetSize(); ++lag)
    {
        bytes.Int32(static_cast<int>(d.m_aNbPairs[lag].GetSize()));
        for (INT_PTR assay = 0; assay < d.m_aNbPairs[lag].GetSize(); ++assay)
            for (const EntryField& field : EntryFields())
            {
                if (field.version > version)
                    continue;
                if (field.longTable)
                    bytes.Int32((*field.longTable(d))[lag][assay]);
                else
                    bytes.Double((*field.doubleTable(d))[lag][assay]);
            }
    }

    bytes.Int32(static_cast<int>(d.m_aGraphPoints.GetSize()));
    for (const auto& kind : d.m_aGraphPoints)
    {
        bytes.Int32(static_cast<int>(kind.GetSize()));
        for (const auto& points : kind)
        {
            bytes.Int32(static_cast<int>(points.GetSize()));
            for (const DPoint3D& point : points)
                bytes.Double(point.m_dX).Double(point.m_dY).Double(point.m_dZ);
        }
    }

    bytes.Int32(static_cast<int>(d.m_aColour.GetSize()));
    for (INT_PTR assay = 0; assay < d.m_aColour.GetSize(); ++assay)
        bytes.Dword(d.m_aColour[assay])
            .Int32(d.m_aMarkerType[assay])
            .Int32(d.m_aMarkerSize[assay])
            .Int32(d.m_aLineType[assay])
            .Int32(d.m_aVisible[assay])
            .Int32(d.m_aShowLabels[assay]);

    bytes.Int32(d.m_nStoredType).ShortString(d.m_strStoredAssay.str());
    return bytes.Bytes();
}

std::vector<BYTE> Stored(Direction& d)
{
    return StoredBytes([&](CArchive& ar) { d.Serialize(ar, kCurrentVersion); });
}

// Every one of the 31 tables has nRows rows.
void ExpectTableRows(Direction& d, INT_PTR nRows)
{
    for (const EntryField& field : EntryFields())
    {
        if (field.longTable)
            EXPECT_EQ(field.longTable(d)->GetSize(), nRows);
        else
            EXPECT_EQ(field.doubleTable(d)->GetSize(), nRows);
    }
}
} // namespace

TEST(DirectionConstruction, PerAssayConstructorGivesSixZeroDisplayArrays)
{
    Direction d(3);
    EXPECT_EQ(d.m_nNbLags, 10);
    d.SizeDisplayArrays(3); // already that size: nothing changes
    for (const auto* display : {&d.m_aMarkerType, &d.m_aMarkerSize, &d.m_aLineType})
    {
        ASSERT_EQ(display->GetSize(), 3);
        for (LONG value : *display)
            EXPECT_EQ(value, 0);
    }
    ASSERT_EQ(d.m_aColour.GetSize(), 3);
    EXPECT_EQ(d.m_aVisible.GetSize(), 3);
    EXPECT_EQ(d.m_aShowLabels.GetSize(), 3);
    EXPECT_EQ(d.m_aColour[2], 0u);
    ExpectTableRows(d, 0);
}

TEST(DirectionArchive, StoreIsByteExactAndLoadsBack)
{
    Direction d = SmallDirection();
    d.m_bChanged = 1; // not archived
    const auto bytes = Stored(d);
    EXPECT_EQ(bytes, ExpectedDirectionBytes(d, kCurrentVersion));

    Direction loaded = SmallDirection();
    FillTables(loaded, 5, 3, 0.25);
    loaded.m_strName = "previous";
    loaded.m_bChanged = 1;
    LoadAll(bytes, [&](CArchive& ar) { loaded.Serialize(ar, kCurrentVersion); });
    EXPECT_EQ(Stored(loaded), bytes);
    EXPECT_EQ(loaded.m_bChanged, 0);
    ExpectTableRows(loaded, 2);
}

class DirectionOlderVersion : public testing::TestWithParam<LONG>
{
};

TEST_P(DirectionOlderVersion, LoadsWhatTheVersionHoldsAndDefaultsTheRest)
{
    const LONG version = GetParam();
    Direction source = SmallDirection();
    const auto bytes = ExpectedDirectionBytes(source, version);

    // The record that receives the file holds other results before.
    Direction loaded = SmallDirection();
    FillTables(loaded, 2, 2, 0.75);
    LoadAll(bytes, [&](CArchive& ar) { loaded.Serialize(ar, version); });

    EXPECT_EQ(loaded.m_strName, "N30E");
    EXPECT_EQ(loaded.m_dSinDip, -0.216);
    EXPECT_EQ(loaded.m_strStoredAssay, "Cu");
    const auto& fields = EntryFields();
    for (size_t f = 0; f < fields.size(); ++f)
        for (INT_PTR lag = 0; lag < 2; ++lag)
            for (INT_PTR assay = 0; assay < 2; ++assay)
            {
                const bool held = fields[f].version <= version;
                if (fields[f].longTable)
                    EXPECT_EQ((*fields[f].longTable(loaded))[lag][assay],
                              held ? static_cast<LONG>(EntryValue(f, lag, assay, 0.0)) : 0)
                        << "field " << f << " version " << version;
                else
                    EXPECT_EQ((*fields[f].doubleTable(loaded))[lag][assay],
                              held ? EntryValue(f, lag, assay, 0.0) + 0.5 : 0.0)
                        << "field " << f << " version " << version;
            }
}

INSTANTIATE_TEST_SUITE_P(EveryGate, DirectionOlderVersion,
                         testing::Values(1000, 1001, 1002, 1003, 1009, 1010));

TEST(DirectionArchive, DirectionWithoutRowsArchivesZeroRows)
{
    Direction empty;
    const auto bytes = Stored(empty);
    EXPECT_EQ(bytes, ExpectedDirectionBytes(empty, kCurrentVersion));

    Direction loaded = SmallDirection();
    LoadAll(bytes, [&](CArchive& ar) { loaded.Serialize(ar, kCurrentVersion); });
    ExpectTableRows(loaded, 0);
    EXPECT_EQ(loaded.m_aGraphPoints.GetSize(), 0);
    EXPECT_EQ(loaded.m_aColour.GetSize(), 0);
}

TEST(DirectionArchive, TruncatedArchiveThrowsAndRecordsTheOperation)
{
    Direction d = SmallDirection();
    const auto bytes = Stored(d);
    ExpectEveryTruncationThrows(bytes,
                                [](CArchive& ar)
                                {
                                    Direction loaded;
                                    loaded.Serialize(ar, kCurrentVersion);
                                });
    EXPECT_NE(g_exceptionHandler.m_strReport.Find("\nDirection::Serialize(CArchive &ar)\n"), -1);
}

TEST(DirectionArchive, InflatedCountsThrowBeforeSizing)
{
    Direction d = SmallDirection();
    const auto good = Stored(d);
    // Offsets of the four counts in the small direction's archive.
    const size_t rowsAt = 1 + 4 + 4 + 10 * 8 + 4;
    const size_t entriesAt = rowsAt + 4;
    const size_t tablesEnd = rowsAt + 4 + 2 * (4 + 2 * (31 * 4 + 27 * 4));
    const size_t kindsAt = tablesEnd;
    for (const size_t at : {rowsAt, entriesAt, kindsAt})
    {
        auto damaged = good;
        damaged[at] = 0xFF;
        damaged[at + 1] = 0xFF;
        damaged[at + 2] = 0xFF;
        damaged[at + 3] = 0x0F;
        CArchive ar(damaged.data(), damaged.size());
        Direction loaded;
        EXPECT_THROW(loaded.Serialize(ar, kCurrentVersion), CArchiveException) << at;
    }
}

TEST(DirectionShape, SettingsShapeKeepsEntriesAndEmptiesChangedPoints)
{
    for (const BOOL changed : {0, 1})
    {
        Direction d = SmallDirection(); // 2 lags, 2 assays, 2 points per list
        d.m_nNbLags = 3;
        d.m_bChanged = changed;
        d.ShapeForSettings(3);

        ExpectTableRows(d, 3);
        EXPECT_EQ(d.m_aNbPairs[1][1], static_cast<LONG>(EntryValue(0, 1, 1, 0.0)));
        EXPECT_EQ(d.m_aNormHeadTailSums[4][0][1], EntryValue(30, 0, 1, 0.0) + 0.5);
        EXPECT_EQ(d.m_aVariogram[2][0], 0.0);
        EXPECT_EQ(d.m_aVariogram[0][2], 0.0);
        EXPECT_EQ(d.m_aNbRelPairs[2].GetSize(), 3);

        ASSERT_EQ(d.m_aGraphPoints.GetSize(), Direction::kNbKinds);
        for (const auto& kind : d.m_aGraphPoints)
        {
            ASSERT_EQ(kind.GetSize(), 3);
            for (const auto& points : kind)
                EXPECT_EQ(points.GetSize(), 3);
        }
        // A changed direction loses its points; an unchanged one keeps those that remain.
        EXPECT_EQ(d.m_aGraphPoints[0][1][1].m_dY, changed ? 0.0 : 0.5) << changed;
        EXPECT_EQ(d.m_aGraphPoints[3][0][0].m_dX, 0.0);
        EXPECT_EQ(d.m_aGraphPoints[0][1][2].m_dX, 0.0);
    }
}

TEST(DirectionClear, ClearEmptiesResultsAndKeepsParametersAndStyle)
{
    Direction d = SmallDirection();
    d.m_bChanged = 1;
    d.ClearSettings();
    ExpectTableRows(d, 0);
    EXPECT_EQ(d.m_aGraphPoints.GetSize(), 0);
    EXPECT_EQ(d.m_bGraphPointsReady, 0);

    const Direction original = SmallDirection();
    EXPECT_EQ(d.m_strName, original.m_strName);
    EXPECT_EQ(d.m_nNbLags, original.m_nNbLags);
    EXPECT_EQ(d.m_dTolerance, original.m_dTolerance);
    EXPECT_EQ(d.m_dTotalDistance, original.m_dTotalDistance);
    EXPECT_EQ(d.m_bChanged, 1);
    EXPECT_EQ(d.m_strStoredAssay, original.m_strStoredAssay);
    EXPECT_EQ(d.m_aColour, original.m_aColour);
    EXPECT_EQ(d.m_aMarkerType, original.m_aMarkerType);
    EXPECT_EQ(d.m_aMarkerSize, original.m_aMarkerSize);
    EXPECT_EQ(d.m_aLineType, original.m_aLineType);
    EXPECT_EQ(d.m_aVisible, original.m_aVisible);
    EXPECT_EQ(d.m_aShowLabels, original.m_aShowLabels);
}

TEST(DirectionCopy, CopyTakesTheSourceShapeAndDerivedValues)
{
    Direction target = SmallDirection();
    Direction empty;
    empty.m_dTotalDistance = 75.0;
    empty.m_dCosHalfTolerance = 0.5;
    empty.m_bChanged = 1;
    target = empty;
    ExpectTableRows(target, 0);
    EXPECT_EQ(target.m_aGraphPoints.GetSize(), 0);
    EXPECT_EQ(target.m_dTotalDistance, 75.0);
    EXPECT_EQ(target.m_dCosHalfTolerance, 0.5);
    EXPECT_EQ(target.m_bChanged, 1);

    Direction source = SmallDirection();
    Direction copy(source);
    EXPECT_EQ(Stored(copy), Stored(source));
}

TEST(DirectionAssays, MoveAssaysTakesEveryEntryToItsAssaysNewIndex)
{
    // Assays 0, 1, 2 become 2, 0 and a new one: the former assay 1 is gone.
    Direction d(3);
    FillTables(d, 2, 3, 0.0);
    d.m_aGraphPoints.SetSize(Direction::kNbKinds);
    for (auto& kind : d.m_aGraphPoints)
    {
        kind.SetSize(3);
        for (INT_PTR assay = 0; assay < 3; ++assay)
            kind[assay].Add(DPoint3D(static_cast<double>(assay), 0.0, 0.0));
    }
    for (INT_PTR assay = 0; assay < 3; ++assay)
    {
        d.m_aColour[assay] = RGB(0, 0, static_cast<BYTE>(assay + 1));
        d.m_aMarkerType[assay] = d.m_aMarkerSize[assay] = d.m_aLineType[assay] = static_cast<LONG>(assay + 1);
        d.m_aVisible[assay] = d.m_aShowLabels[assay] = static_cast<BOOL>(assay + 1);
    }

    d.MoveAssays({2, 0, kNewAssay});

    const auto& fields = EntryFields();
    for (size_t f = 0; f < fields.size(); ++f)
        for (INT_PTR lag = 0; lag < 2; ++lag)
        {
            const double expected[3] = {EntryValue(f, lag, 2, 0.0), EntryValue(f, lag, 0, 0.0), 0.0};
            for (INT_PTR assay = 0; assay < 3; ++assay)
            {
                if (fields[f].longTable)
                    EXPECT_EQ((*fields[f].longTable(d))[lag][assay], static_cast<LONG>(expected[assay]));
                else
                    EXPECT_EQ((*fields[f].doubleTable(d))[lag][assay],
                              assay == 2 ? 0.0 : expected[assay] + 0.5);
            }
        }
    for (const auto& kind : d.m_aGraphPoints)
    {
        ASSERT_EQ(kind.GetSize(), 3);
        EXPECT_EQ(kind[0][0].m_dX, 2.0);
        EXPECT_EQ(kind[1][0].m_dX, 0.0);
        EXPECT_TRUE(kind[2].IsEmpty());
    }
    const LONG expectedStyle[3] = {3, 1, 0};
    for (INT_PTR assay = 0; assay < 3; ++assay)
    {
        EXPECT_EQ(d.m_aColour[assay], assay == 2 ? 0u : RGB(0, 0, static_cast<BYTE>(expectedStyle[assay])));
        for (const auto* style : {&d.m_aMarkerType, &d.m_aMarkerSize, &d.m_aLineType})
            EXPECT_EQ((*style)[assay], expectedStyle[assay]);
        EXPECT_EQ(d.m_aVisible[assay], expectedStyle[assay]);
        EXPECT_EQ(d.m_aShowLabels[assay], expectedStyle[assay]);
    }
}

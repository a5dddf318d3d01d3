#include "data/ProjectSettings.h"

#include "platform/core/CArchive.h"
#include "support/core/ArchiveTestHelpers.h"
#include "support/core/ExpectedBytes.h"
#include "support/core/ProjectSettingsTestRecords.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>
#include <vector>

namespace
{
constexpr LONG kCurrentVersion = 1014;

void AppendFont(ExpectedBytes& bytes, const LOGFONT& font)
{
    bytes.Int32(font.lfHeight).Int32(font.lfWidth).Int32(font.lfEscapement).Int32(font.lfOrientation);
    bytes.Int32(font.lfWeight);
    for (BYTE value : {font.lfItalic, font.lfUnderline, font.lfStrikeOut, font.lfCharSet, font.lfOutPrecision,
                       font.lfClipPrecision, font.lfQuality, font.lfPitchAndFamily})
        bytes.Byte(value);
    bytes.Raw(font.lfFaceName, 32);
}

void AppendLayout(ExpectedBytes& bytes, const std::vector<std::string>& names,
                  const std::vector<int>& positions, const std::vector<int>& lengths,
                  const std::vector<int>& decimals)
{
    bytes.Int32(static_cast<int>(names.size()));
    for (size_t i = 0; i < names.size(); ++i)
        bytes.ShortString(names[i]).Int32(positions[i]).Int32(lengths[i]).Int32(decimals[i]);
}

void AppendDefaultBlockLayout(ExpectedBytes& bytes)
{
    AppendLayout(bytes, {"IX (Column)", "IY (Row)", "IZ (Bench)"}, {1, 4, 7}, {3, 3, 3}, {0, 0, 0});
}

void AppendDefaultDigLayout(ExpectedBytes& bytes)
{
    AppendLayout(bytes, {"X Coordinate", "Y Coordinate", "Z Coordinate"}, {2, 12, 22}, {10, 10, 10},
                 {0, 0, 0});
}

// A record without assays whose every archived value is chosen, with one direction,
// one cell, a model library of one spherical model and fitted models for two kinds.
ProjectSettings SmallRecord()
{
    ProjectSettings p;
    p.m_bDirectionsDialogOpen = 1;
    p.m_bModellingDialogOpen = 1;
    p.m_bHistogramPropertiesDialogOpen = 1; // stored before the scattergram dialog's flag
    p.m_bGraphToolbarVisible = 0;
    p.m_strReserved = "r";
    p.m_bProjectOpen = p.m_bSettingsDefined = p.m_bVariogramsCalculated = 1;
    p.m_bUseMaxDy = 1;
    p.m_nInputDataType = 1;
    p.m_nNbDirections = 1;
    p.m_dCellSizeX = 10.0;
    p.m_dCellSizeY = 20.0;
    p.m_dCellSizeZ = 30.0;
    p.m_dMaxDx = 1.5;
    p.m_dMaxDy = 2.5;
    p.m_dMaxDz = 3.5;
    p.m_nNbCellsX = 3;
    p.m_nNbCellsY = 4;
    p.m_nNbCellsZ = 5;
    p.m_dVarioMinX = -1.0;
    p.m_dVarioMinY = -2.0;
    p.m_dVarioMinZ = -3.0;
    p.m_dVarioMaxX = 100.0;
    p.m_dVarioMaxY = 200.0;
    p.m_dVarioMaxZ = 300.0;
    p.m_strLogFile = "log.txt";
    p.m_nDataLoggingLevel = 2;
    p.m_nSamplePrintingLevel = 1;
    p.m_bHistogramsCalculated = 1;
    p.m_nHistogramScale = 1;
    p.m_strGraphTitle = "T";
    p.m_bExtentsDialogOpen = 1;
    p.m_nGraphKind = 0;
    p.m_nModellingComponent = 2;
    p.m_nPointLabels = 1;
    p.m_bLegend = 1;
    p.m_lfAxis = TestFont(90, "Arial", 0x41);
    p.m_lfTitle = TestFont(240, "Times", 0x42);
    p.m_lfLegend = TestFont(80, "Helvetica", 0x43);
    p.m_lfPointLabels = TestFont(70, "Symbol", 0x44);
    p.m_crTitle = 0x010203;
    p.m_crAxisText = 0x040506;
    p.m_crPointLabels = 0x070809;
    p.m_crLegend = 0x0A0B0C;
    p.m_crBackground = 0x0D0E0F;
    p.m_crAxes = 0x101112;
    p.m_nVariogramType = 2;
    p.m_dReserved = 0.5;
    p.m_nActiveItem = 3;
    p.m_dZoomMinX = 0.0;
    p.m_dZoomMaxX = 100.0;
    p.m_dZoomMinY = 0.0;
    p.m_dZoomMaxY = 2.0;

    Direction direction;
    direction.m_strName = "N";
    direction.m_nNbLags = 5;
    direction.m_dAzimuth = 90.0;
    direction.m_dLag = 25.0;
    direction.m_aGraphPoints.SetSize(1);
    direction.m_aGraphPoints[0].SetSize(1);
    direction.m_aGraphPoints[0][0].Add(DPoint3D(25.0, 0.5, 0.0));
    direction.SizeDisplayArrays(1);
    direction.m_aColour[0] = 0x0000FF;
    direction.m_aMarkerSize[0] = 60;
    direction.m_aVisible[0] = 1;
    p.m_aDirections.Add(direction);

    RelativeVariogramCell cell;
    cell.SizeArrays(1);
    cell.m_aNbSamples[0] = 7;
    cell.m_aMean[0] = 1.25;
    cell.m_aVariance[0] = 0.75;
    p.m_aCells.Add(cell);

    Variogram spherical;
    spherical.m_strName = "Sph";
    spherical.m_dFit = 0.5;
    VariogramComponent component;
    component.m_nType = VariogramStructure::Spherical;
    component.m_bRotated = 1;
    component.m_dSill = 2.0;
    component.m_dRangeMax = 150.0;
    component.m_dRangeInt = 75.0;
    component.m_dRangeMin = 30.0;
    component.m_dAzimuth = 45.0;
    component.UpdateDerivedFields();
    spherical.m_aComponents.Add(component);
    p.m_aSavedVariograms.Add(spherical);
    Variogram empty;
    empty.m_strName = "E";
    p.m_aModelVariograms.SetSize(2);
    p.m_aModelVariograms[1].Add(empty);

    p.m_nLastScattergram = 1;
    p.m_nLastScattergramType = 2;
    p.m_nLastHistogram = 3;
    p.m_nLastHistogramScale = 4;
    p.m_nLastVariogram = 5;
    p.m_nLastVariogramType = 6;
    p.m_nScreeningMethod = 2;
    p.m_strScreeningBlockFile = "a.blk";
    p.m_strScreeningDigFile = "a.dig";
    p.m_strScreeningL3DFile = "a.L3D";
    p.m_nExportScreeningMethod = 1;
    p.m_strExportFile = "o.csv";
    p.m_strExportBlockFile = "e.blk";
    p.m_strEnvelopeFile = "e.dig";
    p.m_strExportL3DFile = "e.L3D";
    p.m_exportColumnLayout.Add("Name", 1, 12, 0);
    p.m_dExportMinX = -1.0;
    p.m_dExportMinY = -2.0;
    p.m_dExportMinZ = -3.0;
    p.m_dExportMaxX = 1.0;
    p.m_dExportMaxY = 2.0;
    p.m_dExportMaxZ = 3.0;
    p.m_aAssayMinLimits.Add(0.5);
    p.m_aAssayMaxLimits.Add(9.5);
    return p;
}

// SmallRecord's archive, written out from the file layout.
std::vector<BYTE> SmallRecordBytes()
{
    ExpectedBytes b;
    for (int flag : {1, 0, 1, 0, 1, 0, 0, 1, 1})
        b.Int32(flag);
    b.ShortString("r");
    for (int flag : {1, 1, 0, 1, 0, 1, 0})
        b.Int32(flag);
    b.Int32(1).Int32(0).Int32(1);
    b.Double(10.0).Double(20.0).Double(30.0);
    b.Double(1.5).Double(2.5).Double(3.5);
    b.Int32(3).Int32(4).Int32(5);
    b.Int32(0);
    b.Double(-1.0).Double(-2.0).Double(-3.0);
    b.Double(100.0).Double(200.0).Double(300.0);
    b.ShortString("log.txt");
    b.Int32(2).Int32(1);
    b.Int32(1).Int32(0);
    b.Int32(1);
    b.ShortString("T").ShortString("Distance").ShortString("Gamma");
    b.Int32(1).Int32(0).Int32(2).Int32(1).Int32(1);
    AppendFont(b, TestFont(90, "Arial", 0x41));
    AppendFont(b, TestFont(240, "Times", 0x42));
    AppendFont(b, TestFont(70, "Symbol", 0x44));
    AppendFont(b, TestFont(80, "Helvetica", 0x43));
    // Title, axis text, background, axes, legend, point labels.
    b.Dword(0x010203).Dword(0x040506).Dword(0x0D0E0F).Dword(0x101112).Dword(0x0A0B0C).Dword(0x070809);
    b.Int32(2).Double(0.5).Int32(3);
    b.Double(0.0).Double(100.0).Double(0.0).Double(2.0);

    b.Int32(0); // assays
    b.Int32(1); // directions
    b.ShortString("N").Int32(5);
    for (double value : {90.0, 0.0, 0.0, 25.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0})
        b.Double(value);
    b.Int32(0);                                                        // graph points not ready
    b.Int32(0);                                                        // no lag rows
    b.Int32(1).Int32(1).Int32(1).Double(25.0).Double(0.5).Double(0.0); // one kind, one assay, one point
    b.Int32(1).Dword(0x0000FF).Int32(0).Int32(60).Int32(0).Int32(1).Int32(0);
    b.Int32(0).ShortString("");
    b.Int32(0);                                                      // stored directions
    b.Int32(1).Int32(1).Int32(7).Double(1.25).Double(0.75);          // one cell of one assay
    b.Int32(1).ShortString("Sph").Double(0.5).Double(-1.0).Int32(1); // the library's model
    b.Word(1).Int32(0).Int32(1).Int32(2).Int32(0).Double(2.0);
    for (double value : {150.0, 75.0, 30.0, 2.0, 5.0, 1.0 / 150.0, 45.0, 0.0, 0.0})
        b.Double(value);
    VariogramComponent rotated; // the matrix of azimuth 45
    rotated.m_dAzimuth = 45.0;
    rotated.UpdateRotation();
    for (const auto& row : rotated.m_dMatrix)
        for (double value : row)
            b.Double(value);
    b.Int32(2).Int32(0).Int32(1).ShortString("E").Double(-1.0).Double(-1.0).Int32(0); // fitted models

    for (int last : {1, 2, 3, 4, 5, 6})
        b.Int32(last);
    b.Int32(2).ShortString("a.blk").ShortString("a.dig").ShortString("a.L3D");
    AppendDefaultBlockLayout(b);
    AppendDefaultDigLayout(b);
    b.Int32(1).ShortString("o.csv").ShortString("e.blk").ShortString("e.dig").ShortString("e.L3D");
    AppendDefaultBlockLayout(b);
    AppendDefaultDigLayout(b);
    AppendLayout(b, {"Name"}, {1}, {12}, {0});
    for (double limit : {-1.0, -2.0, -3.0, 1.0, 2.0, 3.0})
        b.Double(limit);
    b.Int32(1).Double(0.5).Double(9.5);
    return b.Bytes();
}

ProjectSettings LoadedSettings(const std::vector<BYTE>& bytes, LONG nVersion)
{
    ProjectSettings loaded;
    loaded.m_nDocumentVersion = nVersion;
    LoadAll(bytes, [&](CArchive& ar) { loaded.Serialize(ar); });
    return loaded;
}

template <class Store> std::vector<BYTE> Bytes(Store&& store)
{
    return StoredBytes(store);
}

// Where a record's own bytes start inside the settings archive.
size_t OffsetOf(const std::vector<BYTE>& bytes, const std::vector<BYTE>& part)
{
    const auto at = std::search(bytes.begin(), bytes.end(), part.begin(), part.end());
    EXPECT_NE(at, bytes.end());
    return static_cast<size_t>(at - bytes.begin());
}

void PutInt32(std::vector<BYTE>& bytes, size_t offset, std::int32_t value)
{
    for (int i = 0; i < 4; ++i)
        bytes[offset + static_cast<size_t>(i)] =
            static_cast<BYTE>((static_cast<std::uint32_t>(value) >> (8 * i)) & 0xFF);
}
} // namespace

TEST(ProjectSettingsArchive, StoreWritesItsLayoutByteForByte)
{
    ProjectSettings p = SmallRecord();
    const std::vector<BYTE> expected = SmallRecordBytes();
    EXPECT_EQ(StoredSettings(p), expected);

    const ProjectSettings loaded = LoadedSettings(expected, kCurrentVersion);
    EXPECT_EQ(loaded.m_nModellingComponent, 2);
    EXPECT_EQ(loaded.m_bHistogramPropertiesDialogOpen, 1);
    EXPECT_EQ(loaded.m_bScattergramPropertiesDialogOpen, 0);
    EXPECT_EQ(loaded.m_crBackground, 0x0D0E0Fu);
    EXPECT_EQ(std::memcmp(&loaded.m_lfPointLabels, &p.m_lfPointLabels, sizeof(LOGFONT)), 0);
    ASSERT_EQ(loaded.m_aSavedVariograms.GetSize(), 1);
    EXPECT_EQ(loaded.m_aSavedVariograms[0].m_aComponents[0].m_dRangeMin, 30.0);
    ProjectSettings reloaded = loaded;
    EXPECT_EQ(StoredSettings(reloaded), expected);
}

TEST(ProjectSettingsArchive, ExternalDistributionsCloseTheArchiveOnePerAssay)
{
    ProjectSettings p;
    PopulateProjectSettings(p);
    const std::vector<BYTE> bytes = StoredSettings(p);

    // The limits, then assay 0's flag alone and assay 1's flag with its whole set.
    ExpectedBytes tail;
    tail.Int32(2).Double(0.5).Double(50.0).Double(1.5).Double(150.0);
    tail.Int32(0).Int32(1);
    const std::vector<BYTE> setBytes = Bytes(
        [&](CArchive& ar) { p.m_aDistributionComposites[1].Serialize(ar, kCurrentVersion, p.m_nNbAssays); });
    tail.Raw(setBytes.data(), setBytes.size());
    ASSERT_GE(bytes.size(), tail.Size());
    EXPECT_TRUE(
        std::equal(tail.Bytes().begin(), tail.Bytes().end(), bytes.end() - static_cast<long>(tail.Size())));
}

TEST(ProjectSettingsArchive, LoadRestoresEveryArchivedFieldAndKeepsTheRest)
{
    ProjectSettings source;
    PopulateProjectSettings(source);
    const std::vector<BYTE> bytes = StoredSettings(source);

    ProjectSettings target;
    target.m_nDocumentVersion = kCurrentVersion;
    target.m_strWorkingDirectory = "/mine";
    target.m_bUpdateZoomLevel = 1;
    target.m_bRefillGraphTypeCombo = target.m_bRefillAssayCombo = target.m_bRefillVarioCombo = 0;
    target.m_bZoomExtentsValid = 1;
    target.m_acrDirectionColours[2] = RGB(1, 2, 3);
    target.m_aAssays.Add(TestAssay("Former", 3.0));
    LoadAll(bytes, [&](CArchive& ar) { target.Serialize(ar); });

    EXPECT_EQ(StoredSettings(target), bytes);
    ASSERT_EQ(target.m_aAssays.GetSize(), 2);
    EXPECT_EQ(target.m_aAssays[0].m_strName, "Au");
    EXPECT_EQ(target.m_aDistributionComposites[1].m_pFlatFile->getFullPath(), "/data/external.csv");
    // The set's composites have their normal scores sized to the loaded assay count.
    EXPECT_EQ(target.m_aDistributionComposites[1].m_aComposites[0].m_aNormalScores.GetSize(), 2);

    EXPECT_EQ(target.m_nDocumentVersion, kCurrentVersion);
    EXPECT_EQ(target.m_strWorkingDirectory, "/mine");
    EXPECT_EQ(target.m_bUpdateZoomLevel, 1);
    EXPECT_EQ(target.m_bRefillGraphTypeCombo + target.m_bRefillAssayCombo + target.m_bRefillVarioCombo, 0);
    EXPECT_EQ(target.m_bZoomExtentsValid, 1);
    EXPECT_EQ(target.m_acrDirectionColours[2], RGB(1, 2, 3));
}

TEST(ProjectSettingsArchive, RecordWithoutAssaysWritesNoDistributions)
{
    ProjectSettings p = SmallRecord();
    const std::vector<BYTE> bytes = StoredSettings(p);
    // The archive ends with the limits: nothing follows for zero assays.
    ExpectedBytes tail;
    tail.Int32(1).Double(0.5).Double(9.5);
    EXPECT_TRUE(
        std::equal(tail.Bytes().begin(), tail.Bytes().end(), bytes.end() - static_cast<long>(tail.Size())));
    const ProjectSettings loaded = LoadedSettings(bytes, kCurrentVersion);
    EXPECT_TRUE(loaded.m_aAssays.IsEmpty());
    EXPECT_TRUE(loaded.m_aUseExternalDistribution.IsEmpty());
}

class ProjectSettingsOlderVersion : public testing::TestWithParam<LONG>
{
};

// An archive as a document of an older version holds it: without the external
// distributions, and each assay without the items added since.
TEST_P(ProjectSettingsOlderVersion, LoadsWhatTheVersionHoldsAndDefaultsTheRest)
{
    const LONG version = GetParam();
    ProjectSettings source;
    PopulateProjectSettings(source);
    // Directions without results: their archive is the same in every version.
    for (Direction& direction : source.m_aDirections)
        direction.ClearSettings();
    for (Direction& direction : source.m_aSavedDirections)
        direction.ClearSettings();

    std::vector<BYTE> bytes = StoredSettings(source);
    size_t distributionBytes = 0;
    for (INT_PTR i = 0; i < source.m_nNbAssays; ++i)
    {
        distributionBytes += 4;
        if (source.m_aUseExternalDistribution[i] != 0)
            distributionBytes += Bytes(
                                     [&](CArchive& ar) {
                                         source.m_aDistributionComposites[i].Serialize(ar, kCurrentVersion,
                                                                                       source.m_nNbAssays);
                                     })
                                     .size();
    }
    bytes.resize(bytes.size() - distributionBytes);
    // Normal-score statistics (3 ints, 7 doubles) from 1010; missing and default values from 1004.
    const size_t newerAssayBytes = 3 * 4 + 7 * 8 + (version < 1004 ? 2 * 8 : 0);
    for (AssayInfo& assay : source.m_aAssays)
    {
        const auto assayBytes = Bytes([&](CArchive& ar) { assay.Serialize(ar, kCurrentVersion); });
        const size_t end = OffsetOf(bytes, assayBytes) + assayBytes.size();
        bytes.erase(bytes.begin() + static_cast<long>(end - newerAssayBytes),
                    bytes.begin() + static_cast<long>(end));
    }

    ProjectSettings loaded = LoadedSettings(bytes, version);

    ProjectSettings expected = source;
    for (AssayInfo& assay : expected.m_aAssays)
    {
        const AssayInfo defaults;
        assay.m_bNormalizedVariogram = defaults.m_bNormalizedVariogram;
        assay.m_nVarioNormSamples = assay.m_nVarioNormPowerSamples = 0;
        assay.m_dVarioNormMean = assay.m_dVarioNormVariance = assay.m_dVarioNormPowerVariance = 0.0;
        assay.m_dVarioGraphMaxX[kVarioGraphNormalScore] = assay.m_dVarioGraphMaxY[kVarioGraphNormalScore] =
            0.0;
        assay.m_dVarioGraphMinX[kVarioGraphNormalScore] = assay.m_dVarioGraphMinY[kVarioGraphNormalScore] =
            0.0;
        if (version < 1004)
        {
            assay.m_dMissingValue = defaults.m_dMissingValue;
            assay.m_dDefaultValue = defaults.m_dDefaultValue;
        }
    }
    expected.m_aUseExternalDistribution.RemoveAll();
    expected.m_aUseExternalDistribution.SetSize(2);
    expected.m_aDistributionComposites.RemoveAll();
    expected.m_aDistributionComposites.SetSize(2);
    EXPECT_EQ(StoredSettings(loaded), StoredSettings(expected));
    EXPECT_EQ(loaded.m_aAssays[1].m_dMissingValue, version < 1004 ? -999.0 : -18.0);
    EXPECT_EQ(loaded.m_aUseExternalDistribution[1], 0);
}

INSTANTIATE_TEST_SUITE_P(BeforeExternalDistributions, ProjectSettingsOlderVersion,
                         testing::Values(1009, 1003));

TEST(ProjectSettingsArchive, EveryTruncationThrowsAndLeavesTheRecordAsItWas)
{
    ProjectSettings source;
    PopulateProjectSettings(source);
    const std::vector<BYTE> bytes = StoredSettings(source);

    ProjectSettings target = SmallRecord();
    target.m_nDocumentVersion = kCurrentVersion;
    const std::vector<BYTE> before = StoredSettings(target);
    for (size_t length = 0; length < bytes.size(); ++length)
    {
        CArchive ar(bytes.data(), length);
        EXPECT_THROW(target.Serialize(ar), CArchiveException) << "archive cut after " << length;
        ASSERT_EQ(StoredSettings(target), before) << "archive cut after " << length;
    }
}

TEST(ProjectSettingsArchive, InflatedCountsThrowBeforeAnythingIsSized)
{
    ProjectSettings source;
    PopulateProjectSettings(source);
    const std::vector<BYTE> bytes = StoredSettings(source);

    // The assay count stands after nine flags, the reserved text, seven flags and the data kind.
    const size_t assayCount = 9 * 4 + 1 + source.m_strReserved.GetLength() + 7 * 4 + 4;
    const auto listCount = [&](const std::vector<BYTE>& firstElement)
    { return OffsetOf(bytes, firstElement) - 4; };
    const struct
    {
        const char* what;
        size_t offset;
    } counts[] = {
        {"assay count", assayCount},
        {"assay list",
         listCount(Bytes([&](CArchive& ar) { source.m_aAssays[0].Serialize(ar, kCurrentVersion); }))},
        {"direction list",
         listCount(Bytes([&](CArchive& ar) { source.m_aDirections[0].Serialize(ar, kCurrentVersion); }))},
        {"model library",
         listCount(Bytes([&](CArchive& ar) { source.m_aSavedVariograms[0].Serialize(ar); }))},
    };
    for (const auto& count : counts)
        for (std::int32_t inflated : {0x7FFFFFFF, -1, 5000})
        {
            std::vector<BYTE> damaged = bytes;
            PutInt32(damaged, count.offset, inflated);
            ProjectSettings target;
            target.m_nDocumentVersion = kCurrentVersion;
            CArchive ar(damaged.data(), damaged.size());
            EXPECT_THROW(target.Serialize(ar), CArchiveException) << count.what << " " << inflated;
            EXPECT_TRUE(target.m_aAssays.IsEmpty());
        }
}

TEST(ProjectSettingsArchive, RecordThatDoesNotHoldTogetherIsRefusedAndLeavesTheRecord)
{
    const RecordDamage<ProjectSettings> damages[] = {
        // The list of assays is empty; the per-assay lists that row 60 walks
        // are sized to the count so that the record can be stored. The log
        // file's name leaves room for eleven assays in the bytes after the count.
        {"assay count of 11 beside an empty assay list",
         [](ProjectSettings& p)
         {
             p.m_aAssays.RemoveAll();
             p.m_nNbAssays = 11;
             p.m_aUseExternalDistribution.SetSize(11);
             p.m_aDistributionComposites.SetSize(11);
             p.m_aAssayMinLimits.SetSize(11);
             p.m_aAssayMaxLimits.SetSize(11);
             p.m_strLogFile = CString(std::string(20000, 'x'));
         }},
        {"assay count below the assay list", [](ProjectSettings& p) { p.m_nNbAssays = 1; }},
        {"fewer export limits than assays",
         [](ProjectSettings& p)
         {
             p.m_aAssayMinLimits.SetSize(1);
             p.m_aAssayMaxLimits.SetSize(1);
         }},
        {"more directions in use than directions", [](ProjectSettings& p) { p.m_nNbDirections = 2; }},
        {"negative directions in use", [](ProjectSettings& p) { p.m_nNbDirections = -1; }},
        {"unknown kind of input data", [](ProjectSettings& p) { p.m_nInputDataType = 3; }},
        {"negative kind of input data", [](ProjectSettings& p) { p.m_nInputDataType = -1; }},
        {"more cells along X than the settings give", [](ProjectSettings& p) { p.m_nNbCellsX = 102; }},
        {"cells along Z beyond any grid", [](ProjectSettings& p) { p.m_nNbCellsZ = 0x7FFFFFFF; }},
        {"assay whose missing value is not a number",
         [](ProjectSettings& p) { p.m_aAssays[1].m_dMissingValue = std::nan(""); }},
        {"assay whose missing value is infinite",
         [](ProjectSettings& p) { p.m_aAssays[0].m_dMissingValue = -HUGE_VAL; }},
    };
    ProjectSettings target = SmallRecord();
    target.m_nDocumentVersion = kCurrentVersion;
    ExpectDamagedRecordsRefused(
        damages,
        []
        {
            ProjectSettings source;
            PopulateProjectSettings(source);
            return source;
        },
        [](ProjectSettings& p) { return StoredSettings(p); }, target,
        [](ProjectSettings& p, CArchive& ar) { p.Serialize(ar); });
}

TEST(ProjectSettingsArchive, RecordOfTheLimitsOfItsRangesLoads)
{
    ProjectSettings source;
    PopulateProjectSettings(source);
    source.m_nNbDirections = static_cast<int>(source.m_aDirections.GetSize());
    source.m_nNbCellsX = 101;
    source.m_nNbCellsY = -4; // a count the settings could not size a grid by: no cells
    source.m_nInputDataType = 1;
    // Limits beyond the assays are kept.
    source.m_aAssayMinLimits.Add(-1.0);
    source.m_aAssayMaxLimits.Add(1.0);
    const std::vector<BYTE> bytes = StoredSettings(source);
    ProjectSettings loaded = LoadedSettings(bytes, kCurrentVersion);
    EXPECT_EQ(StoredSettings(loaded), bytes);
}

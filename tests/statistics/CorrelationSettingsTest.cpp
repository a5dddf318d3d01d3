#include "statistics/CorrelationSettings.h"

#include "platform/core/CArchive.h"
#include "support/core/ExpectedBytes.h"
#include "support/core/SettingsArchiveBytes.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace
{
std::vector<BYTE> Stored(CorrelationSettings& settings)
{
    std::vector<BYTE> bytes;
    CArchive ar(bytes);
    EXPECT_EQ(settings.Serialize(ar), TRUE);
    return bytes;
}

std::vector<BYTE> Stored(Correlation& correlation)
{
    std::vector<BYTE> bytes;
    CArchive ar(bytes);
    correlation.Serialize(ar);
    return bytes;
}

// Every field set away from its default and from every other field.
CorrelationSettings EditedSettings(int nbCorrelations)
{
    CorrelationSettings settings;
    settings.m_bSettingsDefined = 1;
    settings.m_dMinX = -1.5;
    settings.m_dMinY = -2.5;
    settings.m_dMinZ = -3.5;
    settings.m_dMaxX = 1.25;
    settings.m_dMaxY = 2.25;
    settings.m_dMaxZ = 3.25;
    for (int k = 0; k < nbCorrelations; ++k)
    {
        Correlation correlation;
        correlation.m_nAssayX = k;
        correlation.m_nAssayY = k + 1;
        correlation.m_nNbPairs[k % Correlation::kNbVariants] = 40 + k;
        correlation.m_dRegression[1][2] = 0.125 * (k + 1);
        correlation.m_dStats[11] = 7.0 + k;
        correlation.m_dExtents[7] = -9.0 - k;
        settings.m_aCorrelations.Add(correlation);
    }
    settings.m_nNbCorrelations = nbCorrelations;
    settings.m_strTitle = "Cu against Au";
    settings.m_nReserved1 = 11;
    settings.m_bGridLines = 1;
    settings.m_bOneToOneLine = 1;
    settings.m_bRegressionLines = 1;
    settings.m_nReserved2 = 12;
    settings.m_nMarkerType = 14;
    settings.m_nMarkerSize = 200;
    settings.m_crMarker = RGB(1, 2, 3);
    settings.m_crTitle = RGB(4, 5, 6);
    settings.m_crAxisText = RGB(7, 8, 9);
    settings.m_crReserved = RGB(10, 11, 12);
    settings.m_crBackground = RGB(13, 14, 15);
    settings.m_crAxes = RGB(16, 17, 18);
    settings.m_lfAxis = Font(90, 700, "Arial");
    settings.m_lfAxis.lfItalic = 1;
    settings.m_lfTitle = Font(240, 400, "Times New Roman");
    settings.m_lfReserved1 = Font(110, 300, "Reserved One");
    settings.m_lfReserved2 = Font(120, 500, "Reserved Two");
    settings.m_nScreeningMethod = 3;
    settings.m_strBlockFile = "zone.blk";
    settings.m_strEnvelopeFile = "zone.dig";
    settings.m_strL3DFile = "zone.L3D";
    settings.m_blockLayout.m_anPositions[2] = 8;
    settings.m_digLayout.m_astrNames.SetSize(5);
    settings.m_digLayout.m_anPositions.SetSize(5);
    settings.m_digLayout.m_anLengths.SetSize(5);
    settings.m_digLayout.m_anDecimals.SetSize(5);
    settings.m_digLayout.m_astrNames[4] = "Grade";
    settings.m_digLayout.m_anPositions[4] = 32;
    settings.m_digLayout.m_anLengths[4] = 8;
    settings.m_digLayout.m_anDecimals[4] = 2;
    return settings;
}

void ExpectSameSettings(CorrelationSettings& actual, CorrelationSettings& expected)
{
    EXPECT_EQ(actual.m_bSettingsDefined, expected.m_bSettingsDefined);
    EXPECT_EQ(actual.m_dMinX, expected.m_dMinX);
    EXPECT_EQ(actual.m_dMinY, expected.m_dMinY);
    EXPECT_EQ(actual.m_dMinZ, expected.m_dMinZ);
    EXPECT_EQ(actual.m_dMaxX, expected.m_dMaxX);
    EXPECT_EQ(actual.m_dMaxY, expected.m_dMaxY);
    EXPECT_EQ(actual.m_dMaxZ, expected.m_dMaxZ);
    EXPECT_EQ(actual.m_nNbCorrelations, expected.m_nNbCorrelations);
    ASSERT_EQ(actual.m_aCorrelations.GetSize(), expected.m_aCorrelations.GetSize());
    for (INT_PTR k = 0; k < actual.m_aCorrelations.GetSize(); ++k)
        EXPECT_EQ(Stored(actual.m_aCorrelations[k]), Stored(expected.m_aCorrelations[k])) << k;
    EXPECT_EQ(actual.m_strTitle, expected.m_strTitle);
    EXPECT_EQ(actual.m_nReserved1, expected.m_nReserved1);
    EXPECT_EQ(actual.m_bGridLines, expected.m_bGridLines);
    EXPECT_EQ(actual.m_bOneToOneLine, expected.m_bOneToOneLine);
    EXPECT_EQ(actual.m_bRegressionLines, expected.m_bRegressionLines);
    EXPECT_EQ(actual.m_nReserved2, expected.m_nReserved2);
    EXPECT_EQ(actual.m_nMarkerType, expected.m_nMarkerType);
    EXPECT_EQ(actual.m_nMarkerSize, expected.m_nMarkerSize);
    EXPECT_EQ(actual.m_crMarker, expected.m_crMarker);
    EXPECT_EQ(actual.m_crTitle, expected.m_crTitle);
    EXPECT_EQ(actual.m_crAxisText, expected.m_crAxisText);
    EXPECT_EQ(actual.m_crReserved, expected.m_crReserved);
    EXPECT_EQ(actual.m_crBackground, expected.m_crBackground);
    EXPECT_EQ(actual.m_crAxes, expected.m_crAxes);
    EXPECT_TRUE(SameBytes(actual.m_lfAxis, expected.m_lfAxis));
    EXPECT_TRUE(SameBytes(actual.m_lfTitle, expected.m_lfTitle));
    EXPECT_TRUE(SameBytes(actual.m_lfReserved1, expected.m_lfReserved1));
    EXPECT_TRUE(SameBytes(actual.m_lfReserved2, expected.m_lfReserved2));
    EXPECT_EQ(actual.m_nScreeningMethod, expected.m_nScreeningMethod);
    EXPECT_EQ(actual.m_strBlockFile, expected.m_strBlockFile);
    EXPECT_EQ(actual.m_strEnvelopeFile, expected.m_strEnvelopeFile);
    EXPECT_EQ(actual.m_strL3DFile, expected.m_strL3DFile);
    EXPECT_EQ(actual.m_blockLayout.m_astrNames, expected.m_blockLayout.m_astrNames);
    EXPECT_EQ(actual.m_blockLayout.m_anPositions, expected.m_blockLayout.m_anPositions);
    EXPECT_EQ(actual.m_blockLayout.m_anLengths, expected.m_blockLayout.m_anLengths);
    EXPECT_EQ(actual.m_blockLayout.m_anDecimals, expected.m_blockLayout.m_anDecimals);
    EXPECT_EQ(actual.m_digLayout.m_astrNames, expected.m_digLayout.m_astrNames);
    EXPECT_EQ(actual.m_digLayout.m_anPositions, expected.m_digLayout.m_anPositions);
    EXPECT_EQ(actual.m_digLayout.m_anLengths, expected.m_digLayout.m_anLengths);
    EXPECT_EQ(actual.m_digLayout.m_anDecimals, expected.m_digLayout.m_anDecimals);
}

void ExpectDefaultsApartFromLayouts(const CorrelationSettings& settings)
{
    EXPECT_EQ(settings.m_bSettingsDefined, 0);
    EXPECT_EQ(settings.m_dMinX, -1e38);
    EXPECT_EQ(settings.m_dMinY, -1e38);
    EXPECT_EQ(settings.m_dMinZ, -1e38);
    EXPECT_EQ(settings.m_dMaxX, 1e38);
    EXPECT_EQ(settings.m_dMaxY, 1e38);
    EXPECT_EQ(settings.m_dMaxZ, 1e38);
    EXPECT_EQ(settings.m_nNbCorrelations, 0);
    EXPECT_TRUE(settings.m_aCorrelations.IsEmpty());
    EXPECT_TRUE(settings.m_strTitle.IsEmpty());
    EXPECT_EQ(settings.m_nReserved1, 0);
    EXPECT_EQ(settings.m_bGridLines, 0);
    EXPECT_EQ(settings.m_bOneToOneLine, 0);
    EXPECT_EQ(settings.m_bRegressionLines, 0);
    EXPECT_EQ(settings.m_nReserved2, 0);
    EXPECT_EQ(settings.m_nMarkerType, 0);
    EXPECT_EQ(settings.m_nMarkerSize, 60);
    EXPECT_EQ(settings.m_crMarker, 0u);
    EXPECT_EQ(settings.m_crTitle, 0u);
    EXPECT_EQ(settings.m_crAxisText, 0u);
    EXPECT_EQ(settings.m_crReserved, 0u);
    EXPECT_EQ(settings.m_crBackground, 0xFFFFFFu);
    EXPECT_EQ(settings.m_crAxes, 0u);
    EXPECT_TRUE(SameBytes(settings.m_lfAxis, Font(100, 400, "Courier New")));
    EXPECT_TRUE(SameBytes(settings.m_lfTitle, Font(200, 400, "Courier New")));
    EXPECT_TRUE(SameBytes(settings.m_lfReserved1, Font(100, 400, "Courier New")));
    EXPECT_TRUE(SameBytes(settings.m_lfReserved2, Font(100, 400, "Courier New")));
    EXPECT_EQ(settings.m_nScreeningMethod, 0);
    EXPECT_TRUE(settings.m_strBlockFile.IsEmpty());
    EXPECT_TRUE(settings.m_strEnvelopeFile.IsEmpty());
    EXPECT_TRUE(settings.m_strL3DFile.IsEmpty());
}

// The byte offset of the scattergram count in the archive of a record whose
// title is empty: six doubles, three integers, six colours, the title's length
// byte, four integers and four fonts.
constexpr size_t kCountOffsetWithEmptyTitle = 6 * 8 + 3 * 4 + 6 * 4 + 1 + 4 * 4 + 4 * 60;
} // namespace

TEST(CorrelationSettingsRecord, NewRecordHasEveryDefault)
{
    const CorrelationSettings settings;
    ExpectDefaultsApartFromLayouts(settings);
    ExpectLayout(settings.m_blockLayout, kDefaultBlockLayout);
    ExpectLayout(settings.m_digLayout, kDefaultDigLayout);
}

TEST(CorrelationSettingsArchive, StoresTheFieldsInDocumentOrderWithTheFourthFontBeforeTheThird)
{
    CorrelationSettings settings;
    settings.m_dMinX = -1.5;
    settings.m_dMaxZ = 3.25;
    settings.m_bSettingsDefined = 1;
    settings.m_nReserved1 = 11;
    settings.m_nNbCorrelations = 1;
    settings.m_aCorrelations.SetSize(1);
    settings.m_aCorrelations[0].m_nAssayX = 0;
    settings.m_aCorrelations[0].m_nAssayY = 1;
    settings.m_crMarker = RGB(1, 2, 3);
    settings.m_crAxes = RGB(16, 17, 18);
    settings.m_strTitle = "Cu";
    settings.m_bGridLines = 1;
    settings.m_nReserved2 = 12;
    settings.m_nMarkerType = 14;
    settings.m_lfAxis.lfItalic = 1;
    settings.m_lfReserved1 = Font(110, 300, "Reserved One");
    settings.m_lfReserved2 = Font(120, 500, "Reserved Two");
    settings.m_bRegressionLines = 1;
    settings.m_nScreeningMethod = 2;
    settings.m_strEnvelopeFile = "a.dig";
    settings.m_digLayout.m_anDecimals[1] = 4;

    ExpectedBytes expected;
    expected.Double(-1.5).Double(-1e38).Double(-1e38).Double(1e38).Double(1e38).Double(3.25);
    expected.Int32(1).Int32(11).Int32(1);
    expected.Int32(0x030201).Int32(0).Int32(0).Int32(0).Int32(0xFFFFFF).Int32(0x121110);
    expected.ShortString("Cu").Int32(1).Int32(12).Int32(14).Int32(60);
    AppendFont(expected, 100, 0, 400, 1, "Courier New");
    AppendFont(expected, 200, 0, 400, 0, "Courier New");
    AppendFont(expected, 120, 0, 500, 0, "Reserved Two");
    AppendFont(expected, 110, 0, 300, 0, "Reserved One");
    expected.Int32(1).Int32(0).Int32(1);
    for (int i = 0; i < 12 + 16; ++i)
        expected.Double(0.0);
    expected.Int32(0).Int32(0).Int32(0).Int32(0);
    expected.Double(100.0)
        .Double(100.0)
        .Double(0.0)
        .Double(0.0)
        .Double(100.0)
        .Double(100.0)
        .Double(0.0)
        .Double(0.0);
    expected.Int32(0).Int32(1).Int32(2);
    expected.ShortString("").ShortString("a.dig").ShortString("");
    AppendLayout(expected, kDefaultBlockLayout);
    AppendLayout(expected,
                 {{"X Coordinate", 2, 10, 0}, {"Y Coordinate", 12, 10, 4}, {"Z Coordinate", 22, 10, 0}});

    const std::vector<BYTE> bytes = Stored(settings);
    EXPECT_EQ(bytes, expected.Bytes());

    CorrelationSettings loaded;
    CArchive ar(expected.Bytes().data(), expected.Bytes().size());
    EXPECT_EQ(loaded.Serialize(ar), TRUE);
    EXPECT_EQ(ar.BytesLeft(), 0u);
    ExpectSameSettings(loaded, settings);
}

TEST(CorrelationSettingsArchive, RoundTripWithThreeScattergramsGivesBackEveryField)
{
    CorrelationSettings settings = EditedSettings(3);
    const std::vector<BYTE> bytes = Stored(settings);

    CorrelationSettings loaded;
    CArchive ar(bytes.data(), bytes.size());
    loaded.Serialize(ar);
    EXPECT_EQ(ar.BytesLeft(), 0u);
    ExpectSameSettings(loaded, settings);
    // The five-row layout comes back with five rows in all four arrays.
    EXPECT_EQ(loaded.m_digLayout.m_anDecimals.GetSize(), 5);
    EXPECT_EQ(loaded.m_digLayout.m_astrNames[4], "Grade");
}

TEST(CorrelationSettingsArchive, TruncatedArchiveThrowsAndLeavesTheRecordAsItWas)
{
    CorrelationSettings source = EditedSettings(2);
    const std::vector<BYTE> bytes = Stored(source);
    for (size_t size = 0; size < bytes.size(); ++size)
    {
        CorrelationSettings target;
        target.m_strTitle = "kept";
        CArchive ar(bytes.data(), size);
        EXPECT_THROW(target.Serialize(ar), CArchiveException) << size;
        EXPECT_EQ(target.m_strTitle, "kept") << size;
        EXPECT_TRUE(target.m_aCorrelations.IsEmpty()) << size;
    }
}

TEST(CorrelationSettingsArchive, ScattergramCountBeyondTheBytesLeftOrNegativeIsRefused)
{
    CorrelationSettings source;
    std::vector<BYTE> bytes = Stored(source);
    ASSERT_EQ(std::vector<BYTE>(bytes.begin() + kCountOffsetWithEmptyTitle,
                                bytes.begin() + kCountOffsetWithEmptyTitle + 4),
              ExpectedBytes().Int32(0).Bytes());

    for (std::int32_t count : {1, 0x7FFFFFFF, -1})
    {
        const std::vector<BYTE> patch = ExpectedBytes().Int32(count).Bytes();
        std::copy(patch.begin(), patch.end(), bytes.begin() + kCountOffsetWithEmptyTitle);
        CorrelationSettings target;
        CArchive ar(bytes.data(), bytes.size());
        EXPECT_THROW(target.Serialize(ar), CArchiveException) << count;
    }
}

TEST(CorrelationSettingsRecord, CopyAndAssignmentCopyEveryFieldAndTheWholeList)
{
    CorrelationSettings source = EditedSettings(3);

    CorrelationSettings copied(source);
    ExpectSameSettings(copied, source);

    CorrelationSettings assigned = EditedSettings(5);
    assigned.m_lfTitle.lfFaceName[31] = 'x';
    assigned = source;
    ExpectSameSettings(assigned, source);
}

TEST(CorrelationSettingsRecord, ResetToDefaultRestoresEveryDefaultButKeepsTheEditedLayouts)
{
    CorrelationSettings settings = EditedSettings(3);
    settings.ResetToDefault();

    ExpectDefaultsApartFromLayouts(settings);
    std::vector<LayoutRow> blockLayout = kDefaultBlockLayout;
    blockLayout[2].position = 8;
    ExpectLayout(settings.m_blockLayout, blockLayout);
    std::vector<LayoutRow> digLayout = kDefaultDigLayout;
    digLayout.push_back({"", 0, 0, 0});
    digLayout.push_back({"Grade", 32, 8, 2});
    ExpectLayout(settings.m_digLayout, digLayout);
}

TEST(CorrelationSettingsRecord, ClearCorrelationsDropsOnlyTheList)
{
    CorrelationSettings settings = EditedSettings(3);
    settings.ClearCorrelations();

    CorrelationSettings expected = EditedSettings(0);
    ExpectSameSettings(settings, expected);
}

TEST(CorrelationSettingsGlobal, EachTestStartsFromANewRecord)
{
    // Another test may have edited the global; the reset between tests undoes it.
    ExpectDefaultsApartFromLayouts(g_correlationSettings);
    g_correlationSettings = EditedSettings(1);
}

TEST(CorrelationSettingsArchive, LoadedCountIsThatOfTheLoadedScattergrams)
{
    for (int nStoredCount : {7, -1, 0})
    {
        CorrelationSettings settings = EditedSettings(2);
        settings.m_nNbCorrelations = nStoredCount;
        const std::vector<BYTE> bytes = Stored(settings);
        CorrelationSettings loaded;
        CArchive ar(bytes.data(), bytes.size());
        loaded.Serialize(ar);
        EXPECT_EQ(loaded.m_aCorrelations.GetSize(), 2) << nStoredCount;
        EXPECT_EQ(loaded.m_nNbCorrelations, 2) << nStoredCount;
    }
}

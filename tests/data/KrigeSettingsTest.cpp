#include "data/KrigeSettings.h"

#include "support/TempDir.h"
#include "support/core/ArchiveTestHelpers.h"
#include "support/core/ExpectedBytes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <functional>
#include <string>
#include <sys/stat.h>
#include <vector>

namespace
{
constexpr LONG kCurrentVersion = 1014;

template <class T> std::vector<T> Values(const CArray<T, T>& list)
{
    return std::vector<T>(list.begin(), list.end());
}

std::vector<std::string> Names(const CArray<CString>& list)
{
    std::vector<std::string> names;
    for (const CString& name : list)
        names.push_back(name.str());
    return names;
}

template <class T> void Fill(CArray<T, T>& list, std::initializer_list<T> values)
{
    list.RemoveAll();
    for (T value : values)
        list.Add(value);
}

void FillNames(CArray<CString>& list, std::initializer_list<const char*> names)
{
    list.RemoveAll();
    for (const char* name : names)
        list.Add(name);
}

VariogramComponent Component(LONG type, double sill, double range, double azimuth)
{
    VariogramComponent v;
    v.m_nType = type;
    v.m_dSill = sill;
    v.m_dRangeMax = range;
    v.m_dRangeInt = range / 2.0;
    v.m_dRangeMin = range / 4.0;
    v.m_dAzimuth = azimuth;
    v.m_dDip = -15.0;
    v.m_dPlunge = 5.0;
    v.m_bIsotropic = 0;
    // Factors 2 and 4, the inverse range and the matrix of the angles, as loading derives them.
    v.UpdateDerivedFields();
    return v;
}

// Every stored field away from its default and from its neighbours in the archive,
// so that a field left out, or two fields swapped, shows in the bytes.
KrigeSettings DistinctSettings()
{
    KrigeSettings s;
    s.m_nVariable1 = 2;
    s.m_nVariable2 = 3;
    s.m_bKrigingDone = 1;
    s.m_bSettingsDefined = 1;
    // The output lists differ in length: each has its own count.
    FillNames(s.m_outputLayout.m_astrNames, {"IX", "Grade"});
    Fill<LONG>(s.m_outputLayout.m_anPositions, {1, 4, 7});
    Fill<LONG>(s.m_outputLayout.m_anLengths, {3});
    s.m_outputLayout.m_anDecimals.RemoveAll();
    FillNames(s.m_inputLayout.m_astrNames, {"IX", "IY", "IZ", "Cu"});
    Fill<LONG>(s.m_inputLayout.m_anPositions, {1, 5, 9, 13});
    Fill<LONG>(s.m_inputLayout.m_anLengths, {4, 4, 4, 8});
    Fill<LONG>(s.m_inputLayout.m_anDecimals, {0, 0, 0, 2});
    FillNames(s.m_digLayout.m_astrNames, {"X", "Y", "Z"});
    Fill<LONG>(s.m_digLayout.m_anPositions, {3, 13, 23});
    Fill<LONG>(s.m_digLayout.m_anLengths, {9, 8, 7});
    Fill<LONG>(s.m_digLayout.m_anDecimals, {1, 2, 3});
    s.m_strTitle = "Pit 4";
    s.m_strLogFile = "k.log";
    s.m_strL3DFile = "a.L3D";
    s.m_strDIGFile = "b.dig";
    s.m_strBlockFile = "c.blk";
    s.m_strOutputBlockFile = "out.blk";
    s.m_strVariable1 = "Cu";
    s.m_strVariable2 = "Au";
    s.m_bWriteDefaultValues = 1;
    s.m_bRemoveNegativeWeights = 0;
    s.m_bLimitSamplesPerHole = 1;
    s.m_bZeroKrigingBypass = 1;
    s.m_bSimpleKriging = 1;
    s.m_nSamplePrintingLevel = 2;
    s.m_nBlockPrinting = 1;
    s.m_nDebugLevel = 3;
    s.m_nMaxSamplesPerHole = 4;
    s.m_nSampleScreeningType = 3;
    s.m_nBlockLimitsType = 2;
    s.m_nKrigingType = 6;
    s.m_bConstantMean = 1;
    s.m_dSimpleKrigingMean = 2.5;
    s.m_nLocalMeanVariable = 5;
    s.m_anReservedIndex = {7, 8, 9};
    s.m_nNumCutoffs = 3;
    s.m_bAutomaticCutoffs = 1;
    s.m_nBlockFileVariables = 6;
    s.m_nNumVariables = 4;
    s.m_dIndicatorValue = 0.75;
    s.m_dDefaultValue2 = -1.5;
    s.m_dDefaultValue1 = -2.0;
    s.m_dMinCutoff1 = 0.1;
    s.m_dMinCutoff2 = 0.2;
    s.m_dMaxCutoff1 = 50.0;
    s.m_dMaxCutoff2 = 60.0;
    s.m_dOriginX = 100.0;
    s.m_dOriginY = 200.0;
    s.m_dOriginZ = 300.0;
    s.m_dBlockSizeX = 10.0;
    s.m_dBlockSizeY = 20.0;
    s.m_dBlockSizeZ = -5.0;
    s.m_adReservedFactors = {0.5, 1.5, 2.5, 3.5, 4.5, 5.5};
    s.m_anGrownMaxIndex = {11, 12, 13};
    s.m_anGrownMinIndex = {21, 22, 23};
    s.m_dMaxX = 500.0;
    s.m_dMaxY = 600.0;
    s.m_dMaxZ = 700.0;
    s.m_dMinX = 110.0;
    s.m_dMinY = 210.0;
    s.m_dMinZ = 310.0;
    s.m_nMaxIX = 40;
    s.m_nMaxIY = 30;
    s.m_nMaxIZ = 20;
    s.m_nMinIX = 2;
    s.m_nMinIY = 3;
    s.m_nMinIZ = 4;
    s.m_nDiscretizationX = 5;
    s.m_nDiscretizationY = 6;
    s.m_nDiscretizationZ = 7;
    Ellipsoid& e = s.m_searchEllipsoid;
    e.m_strName = "search";
    e.m_dMajorRange = 120.0;
    e.m_dIntermediateRange = 80.0;
    e.m_dMinorRange = 40.0;
    e.m_dAzimuth = 30.0;
    e.m_dDip = -10.0;
    e.m_dSpin = 5.0;
    e.m_dHalfExtentX = 1.0;
    e.m_dHalfExtentY = 2.0;
    e.m_dHalfExtentZ = 3.0;
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c)
            e.m_adRotation[r][c] = 0.1 * (3 * r + c + 1);
    e.m_nReserved = 1;
    s.m_nMaxSamples = 30;
    s.m_nMinSamples = 3;
    s.m_nMaxSamplesPerOctant = 4;
    s.m_nMinOctants = 2;
    s.m_bOctantSearch = 1;
    s.m_nReservedFlag = 0;
    for (int i = 0; i < KrigeSettings::kMaxCutoffs; ++i)
        s.m_adCutoffs[i] = 0.25 * (i + 1);
    s.m_aVariograms[0].Add(Component(0, 0.2, 1.0, 90.0));
    s.m_aVariograms[0].Add(Component(2, 0.8, 150.0, 45.0));
    s.m_aVariograms[2].Add(Component(3, 0.6, 90.0, 10.0));
    s.m_bBlockModelDefined = 1;
    return s;
}

void AppendComponentBytes(ExpectedBytes& e, LONG type, double sill, double range, double azimuth)
{
    e.Int32(type).Double(sill).Int32(0);
    e.Double(range).Double(range / 2.0).Double(range / 4.0).Double(2.0).Double(4.0).Double(1.0 / range);
    e.Double(azimuth).Double(-15.0).Double(5.0).Int32(1);
    for (const auto& row : Component(type, sill, range, azimuth).m_dMatrix)
        for (double value : row)
            e.Double(value);
}

// The archive of DistinctSettings written out by hand, field by field, as a
// document of nVersion holds it.
std::vector<BYTE> DistinctBytes(LONG nVersion)
{
    ExpectedBytes e;
    e.Int32(2).Int32(3).Int32(1).Int32(1);
    // Output layout: four lists, each with its count.
    e.Int32(2).ShortString("IX").ShortString("Grade");
    e.Int32(3).Int32(1).Int32(4).Int32(7);
    e.Int32(1).Int32(3);
    e.Int32(0);
    // Input and ".dig" layouts: row by row.
    e.Int32(4);
    e.ShortString("IX").Int32(1).Int32(4).Int32(0);
    e.ShortString("IY").Int32(5).Int32(4).Int32(0);
    e.ShortString("IZ").Int32(9).Int32(4).Int32(0);
    e.ShortString("Cu").Int32(13).Int32(8).Int32(2);
    e.Int32(3);
    e.ShortString("X").Int32(3).Int32(9).Int32(1);
    e.ShortString("Y").Int32(13).Int32(8).Int32(2);
    e.ShortString("Z").Int32(23).Int32(7).Int32(3);
    for (const char* text : {"Pit 4", "k.log", "a.L3D", "b.dig", "c.blk", "out.blk", "Cu", "Au"})
        e.ShortString(text);
    e.Int32(1).Int32(0).Int32(1).Int32(1).Int32(0).Int32(1);
    e.Int32(2).Int32(1).Int32(3).Int32(4);
    e.Int32(3).Int32(2).Int32(6);
    if (nVersion >= 1012)
        e.Int32(1).Double(2.5);
    e.Int32(5).Int32(7).Int32(8).Int32(9).Int32(3).Int32(1).Int32(6);
    e.Int32(4).Double(0.75).Double(-1.5);
    e.Double(-2.0).Double(0.1).Double(0.2).Double(50.0).Double(60.0);
    e.Double(100.0).Double(200.0).Double(300.0).Double(10.0).Double(20.0).Double(-5.0);
    for (double factor : {0.5, 1.5, 2.5, 3.5, 4.5, 5.5})
        e.Double(factor);
    e.Int32(11).Int32(12).Int32(13).Int32(21).Int32(22).Int32(23);
    e.Double(500.0).Double(600.0).Double(700.0).Double(110.0).Double(210.0).Double(310.0);
    e.Int32(40).Int32(30).Int32(20).Int32(2).Int32(3).Int32(4);
    e.Int32(5).Int32(6).Int32(7);
    // Search ellipsoid: name, ranges, angles, half-extents, matrix, reserved int.
    e.ShortString("search");
    for (double value : {120.0, 80.0, 40.0, 30.0, -10.0, 5.0, 1.0, 2.0, 3.0})
        e.Double(value);
    for (int i = 0; i < 9; ++i)
        e.Double(0.1 * (i + 1));
    e.Int32(1);
    e.Int32(30).Int32(3).Int32(4).Int32(2).Int32(1).Int32(0);
    for (int i = 0; i < 24; ++i)
        e.Double(0.25 * (i + 1));
    e.Int32(2);
    AppendComponentBytes(e, 0, 0.2, 1.0, 90.0);
    AppendComponentBytes(e, 2, 0.8, 150.0, 45.0);
    e.Int32(0);
    e.Int32(1);
    AppendComponentBytes(e, 3, 0.6, 90.0, 10.0);
    if (nVersion >= 1005)
        e.Int32(1);
    return e.Bytes();
}

std::vector<BYTE> Stored(KrigeSettings& s)
{
    return StoredBytes([&](CArchive& ar) { s.Serialize(ar, kCurrentVersion); });
}

KrigeSettings Loaded(const std::vector<BYTE>& bytes, LONG nVersion, KrigeSettings s = KrigeSettings())
{
    LoadAll(bytes, [&](CArchive& ar) { s.Serialize(ar, nVersion); });
    return s;
}

void SetRunRecord(KrigeRunRecord& r, int nBase)
{
    r.m_nTotalBlocks = nBase;
    r.m_nKrigedBlocks = nBase + 1;
    r.m_nEquationErrors = nBase + 2;
    r.m_dPointBlockVariance = nBase + 0.5;
    r.m_dCoefVariation = nBase + 0.25;
    r.m_bSearchRotated = 1;
}

void ExpectRunRecord(const KrigeRunRecord& r, int nBase)
{
    EXPECT_EQ(r.m_nTotalBlocks, nBase);
    EXPECT_EQ(r.m_nKrigedBlocks, nBase + 1);
    EXPECT_EQ(r.m_nEquationErrors, nBase + 2);
    EXPECT_EQ(r.m_dPointBlockVariance, nBase + 0.5);
    EXPECT_EQ(r.m_dCoefVariation, nBase + 0.25);
    EXPECT_EQ(r.m_bSearchRotated, 1);
}
} // namespace

// ---------------------------------------------------------------- defaults

TEST(KrigeSettingsDefaults, FileLayoutsDescribeTheStandardBlockAndDigFiles)
{
    const KrigeSettings s;
    const std::vector<std::string> output = {"IX (Column)",
                                             "IY (Row)",
                                             "IZ (Bench)",
                                             "Number of Samples",
                                             "Grade",
                                             "Error",
                                             "",
                                             "",
                                             "",
                                             "",
                                             "",
                                             "",
                                             "",
                                             "",
                                             ""};
    EXPECT_EQ(Names(s.m_outputLayout.m_astrNames), output);
    EXPECT_EQ(Values(s.m_outputLayout.m_anPositions),
              (std::vector<LONG>{1, 4, 7, 10, 13, 23, 33, 43, 53, 63, 73, 83, 93, 103, 113}));
    EXPECT_EQ(Values(s.m_outputLayout.m_anLengths),
              (std::vector<LONG>{3, 3, 3, 3, 10, 10, 10, 10, 10, 10, 10, 10, 10, 10, 10}));
    EXPECT_EQ(Values(s.m_outputLayout.m_anDecimals),
              (std::vector<LONG>{0, 0, 0, 0, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4}));

    EXPECT_EQ(Names(s.m_inputLayout.m_astrNames),
              (std::vector<std::string>{"IX (Column)", "IY (Row)", "IZ (Bench)"}));
    for (const auto* list :
         {&s.m_inputLayout.m_anPositions, &s.m_inputLayout.m_anLengths, &s.m_inputLayout.m_anDecimals})
        EXPECT_EQ(Values(*list), (std::vector<LONG>{0, 0, 0}));

    EXPECT_EQ(Names(s.m_digLayout.m_astrNames),
              (std::vector<std::string>{"X Coordinate", "Y Coordinate", "Z Coordinate"}));
    EXPECT_EQ(Values(s.m_digLayout.m_anPositions), (std::vector<LONG>{2, 12, 22}));
    EXPECT_EQ(Values(s.m_digLayout.m_anLengths), (std::vector<LONG>{10, 10, 10}));
    EXPECT_EQ(Values(s.m_digLayout.m_anDecimals), (std::vector<LONG>{0, 0, 0}));
}

TEST(KrigeSettingsDefaults, RunParametersHaveTheirStatedValues)
{
    const KrigeSettings s;
    EXPECT_EQ(s.m_bSettingsDefined, 0);
    EXPECT_EQ(s.m_bKrigingDone, 0);
    EXPECT_EQ(s.m_nVariable1, 0);
    EXPECT_EQ(s.m_nVariable2, -1);
    EXPECT_STREQ(s.m_strVariable1, "Variable #1");
    EXPECT_STREQ(s.m_strVariable2, "Cokriging Variable");
    EXPECT_EQ(s.m_dMaxCutoff1, 100.0);
    EXPECT_EQ(s.m_dMaxCutoff2, 100.0);
    EXPECT_EQ(s.m_dBlockSizeZ, 1.0);
    EXPECT_EQ(s.m_adReservedFactors, (std::array<double, 6>{1.0, 1.0, 1.0, 1.0, 1.0, 1.0}));
    EXPECT_EQ(s.m_anGrownMaxIndex, (std::array<int, 3>{1, 1, 1}));
    EXPECT_EQ(s.m_anGrownMinIndex, (std::array<int, 3>{1, 1, 1}));
    EXPECT_EQ(s.m_anReservedIndex, (std::array<int, 3>{-1, 0, 0}));
    EXPECT_EQ(s.m_nDiscretizationX, 1);
    EXPECT_EQ(s.m_nNumVariables, 1);
    EXPECT_EQ(s.m_nReservedFlag, 1);
    EXPECT_EQ(s.m_dMinX, 1.0);
    EXPECT_EQ(s.m_nMinIZ, 1);
    EXPECT_EQ(s.m_bRemoveNegativeWeights, 1);
    EXPECT_EQ(s.m_nLocalMeanVariable, -1);
    EXPECT_EQ(s.m_nNumCutoffs, 1);
    EXPECT_TRUE(std::all_of(s.m_adCutoffs.begin(), s.m_adCutoffs.end(), [](double c) { return c == 0.0; }));
    ASSERT_EQ(s.m_aVariograms.GetSize(), 3);
    for (const KrigeSettings::Model& model : s.m_aVariograms)
        EXPECT_TRUE(model.IsEmpty());
    EXPECT_EQ(s.m_searchEllipsoid.m_dMajorRange, 10.0);
    EXPECT_EQ(s.m_nMaxSamples, 25);
    EXPECT_EQ(s.m_nMinSamples, 1);
    EXPECT_EQ(s.m_nMaxSamplesPerOctant, 25);
    EXPECT_EQ(s.m_nMaxSamplesPerHole, 1);
    EXPECT_EQ(s.m_bLimitSamplesPerHole, 0);
}

// ---------------------------------------------------------------- copies and resets

TEST(KrigeSettingsCopy, CarriesEverySettingButNotTheRunRecord)
{
    KrigeSettings source = DistinctSettings();
    SetRunRecord(source, 10);

    KrigeSettings constructed(source);
    EXPECT_EQ(Stored(constructed), Stored(source));
    EXPECT_EQ(constructed.m_nTotalBlocks, 0);
    EXPECT_EQ(constructed.m_dCoefVariation, 0.0);
    EXPECT_EQ(constructed.m_bSearchRotated, 0);

    KrigeSettings assigned;
    SetRunRecord(assigned, 50);
    assigned = source;
    EXPECT_EQ(Stored(assigned), Stored(source));
    ExpectRunRecord(assigned, 50);
}

TEST(KrigeSettingsReset, ToDefaultsKeepsLayoutsCutoffModeAndRunRecord)
{
    const KrigeSettings distinct = DistinctSettings();
    KrigeSettings s = distinct;
    SetRunRecord(s, 10);
    s.ResetToDefaults();

    KrigeSettings expected;
    expected.m_outputLayout = distinct.m_outputLayout;
    expected.m_inputLayout = distinct.m_inputLayout;
    expected.m_digLayout = distinct.m_digLayout;
    expected.m_bAutomaticCutoffs = 1;
    EXPECT_EQ(Stored(s), Stored(expected));
    EXPECT_EQ(s.m_searchEllipsoid.m_dMajorRange, 10.0);
    EXPECT_EQ(s.m_searchEllipsoid.m_adRotation[0][1], 0.0);
    ExpectRunRecord(s, 10);
}

TEST(KrigeSettingsReset, VariablesResetsOnlyTheVariablePart)
{
    KrigeSettings s = DistinctSettings();
    s.ResetVariables();

    KrigeSettings expected = DistinctSettings();
    expected.m_nVariable1 = 0;
    expected.m_nVariable2 = -1;
    expected.m_bKrigingDone = 0;
    expected.m_dDefaultValue1 = expected.m_dMinCutoff1 = expected.m_dMinCutoff2 = 0.0;
    expected.m_dMaxCutoff1 = expected.m_dMaxCutoff2 = 100.0;
    expected.m_dIndicatorValue = expected.m_dDefaultValue2 = 0.0;
    expected.m_nKrigingType = 0;
    expected.m_bConstantMean = 0;
    expected.m_dSimpleKrigingMean = 0.0;
    expected.m_anReservedIndex[0] = -1;
    EXPECT_EQ(Stored(s), Stored(expected));
    EXPECT_EQ(s.m_anReservedIndex, (std::array<int, 3>{-1, 8, 9}));
}

// ---------------------------------------------------------------- archive

TEST(KrigeSettingsArchive, StoresEveryFieldInDocumentOrder)
{
    KrigeSettings s = DistinctSettings();
    EXPECT_EQ(Stored(s), DistinctBytes(kCurrentVersion));
}

TEST(KrigeSettingsArchive, RoundTripGivesBackEverySettingWithKrigingDoneCleared)
{
    KrigeSettings original = DistinctSettings();
    const std::vector<BYTE> bytes = Stored(original);
    KrigeSettings loaded = Loaded(bytes, kCurrentVersion);
    EXPECT_EQ(loaded.m_bKrigingDone, 0);
    EXPECT_EQ(Names(loaded.m_outputLayout.m_astrNames).size(), 2u);
    EXPECT_EQ(loaded.m_outputLayout.m_anDecimals.GetSize(), 0);
    loaded.m_bKrigingDone = 1;
    EXPECT_EQ(Stored(loaded), bytes);

    KrigeSettings defaults;
    KrigeSettings reloaded = Loaded(Stored(defaults), kCurrentVersion, DistinctSettings());
    EXPECT_EQ(Stored(reloaded), Stored(defaults));
}

TEST(KrigeSettingsArchive, LoadingLeavesTheRunRecordAlone)
{
    KrigeSettings s;
    SetRunRecord(s, 10);
    KrigeSettings distinct = DistinctSettings();
    LoadAll(Stored(distinct), [&](CArchive& ar) { s.Serialize(ar, kCurrentVersion); });
    ExpectRunRecord(s, 10);
}

TEST(KrigeSettingsArchive, OlderDocumentsGiveDefaultsForWhatTheyLack)
{
    // Loaded over a record whose own values differ from the defaults.
    KrigeSettings before;
    before.m_bConstantMean = 1;
    before.m_dSimpleKrigingMean = 7.0;
    before.m_bBlockModelDefined = 1;

    const KrigeSettings v1011 = Loaded(DistinctBytes(1011), 1011, before);
    EXPECT_EQ(v1011.m_bConstantMean, 0);
    EXPECT_EQ(v1011.m_dSimpleKrigingMean, 0.0);
    EXPECT_EQ(v1011.m_bBlockModelDefined, 1);
    EXPECT_EQ(v1011.m_nKrigingType, 6);
    EXPECT_EQ(v1011.m_nLocalMeanVariable, 5);

    const KrigeSettings v1004 = Loaded(DistinctBytes(1004), 1004, before);
    EXPECT_EQ(v1004.m_bConstantMean, 0);
    EXPECT_EQ(v1004.m_bBlockModelDefined, 0);
    EXPECT_EQ(v1004.m_aVariograms[2].GetSize(), 1);
    EXPECT_EQ(v1004.m_aVariograms[2][0].m_dSill, 0.6);
}

TEST(KrigeSettingsArchive, AlwaysHoldsTwentyFourCutoffs)
{
    KrigeSettings none;
    none.m_nNumCutoffs = 0;
    KrigeSettings full;
    full.m_nNumCutoffs = 24;
    EXPECT_EQ(Stored(none).size(), Stored(full).size());
}

TEST(KrigeSettingsArchive, TruncatedArchiveThrowsAndLeavesTheRecordAsItWas)
{
    KrigeSettings kept;
    kept.m_strTitle = "Kept";
    kept.m_nNumCutoffs = 3;
    const std::vector<BYTE> keptBytes = Stored(kept);
    ExpectEveryTruncationThrows(DistinctBytes(kCurrentVersion),
                                [&](CArchive& ar) { kept.Serialize(ar, kCurrentVersion); });
    EXPECT_EQ(Stored(kept), keptBytes);
}

// A damaged count is refused before anything is sized; so is a number of cut-offs
// beyond the fixed table the runs index.
TEST(KrigeSettingsArchive, RefusesDamagedCounts)
{
    KrigeSettings defaults;
    const std::vector<BYTE> defaultBytes = Stored(defaults);
    const std::vector<BYTE> distinctBytes = DistinctBytes(kCurrentVersion);
    // The cut-off count follows the local-mean variable (5) and the reserved indices 7, 8, 9.
    const BYTE pattern[] = {5, 0, 0, 0, 7, 0, 0, 0, 8, 0, 0, 0, 9, 0, 0, 0};
    const auto at =
        std::search(distinctBytes.begin(), distinctBytes.end(), std::begin(pattern), std::end(pattern));
    ASSERT_NE(at, distinctBytes.end());
    const size_t cutoffCount = static_cast<size_t>(at - distinctBytes.begin()) + sizeof(pattern);

    struct Case
    {
        const char* what;
        const std::vector<BYTE>* bytes;
        size_t offset;
        std::int32_t value;
    };
    const Case cases[] = {
        {"output names count negative", &defaultBytes, 16, -1},
        {"output names count beyond the file", &defaultBytes, 16, 0x7FFFFFFF},
        {"input rows beyond the file", &distinctBytes, 16 + 4 + 3 + 6 + 4 + 12 + 4 + 4 + 4, 100000},
        {"last model's components beyond the file", &defaultBytes, defaultBytes.size() - 8, 10},
        {"cut-offs beyond the table", &distinctBytes, cutoffCount, 25},
    };
    for (const Case& c : cases)
    {
        std::vector<BYTE> bytes = *c.bytes;
        for (int i = 0; i < 4; ++i)
            bytes[c.offset + i] = static_cast<BYTE>(static_cast<std::uint32_t>(c.value) >> (8 * i));
        CArchive ar(bytes.data(), bytes.size());
        KrigeSettings s;
        EXPECT_THROW(s.Serialize(ar, kCurrentVersion), CArchiveException) << c.what;
    }
}

TEST(KrigeSettingsArchive, TwentyFourCutoffsAreAccepted)
{
    KrigeSettings s;
    s.m_nNumCutoffs = KrigeSettings::kMaxCutoffs;
    EXPECT_EQ(Loaded(Stored(s), kCurrentVersion).m_nNumCutoffs, 24);
}

// ---------------------------------------------------------------- validity

namespace
{
const char* const kL3D = "You must enter a valid L3D filename to screen with an L3D\n";
const char* const kDig = "You must enter a valid DIG filename to screen with an Envelope\n";
const char* const kBlock = "You must enter a valid Block filename to screen with a Block File\n";
const char* const kOutput = "You must enter a valid Output Block Filename\n";
const char* const kSimpleType = "Simple Kriging can only be used with Ordinary or Lognormal Kriging\n";
const char* const kCutoffs = "You must define cutoffs for Full Indicator Kriging\n";
const char* const kModel1 = "You must define components for Variogram #1\n";
const char* const kCokriging = "You must define components for Variograms 2 and 1+2 for Cokriging\n";

class KrigeSettingsValidity : public testing::Test
{
protected:
    void SetUp() override
    {
        for (const char* name : {"env.L3D", "env.dig", "limits.blk"})
            std::ofstream(m_dir.File(name).GetString()) << "1\n";
        m_valid.m_strOutputBlockFile = m_dir.File("out.blk");
        m_valid.m_aVariograms[0].Add(Component(2, 1.0, 100.0, 0.0));
    }

    // The text and result of the check.
    std::pair<std::string, BOOL> Check(const KrigeSettings& s) const
    {
        CString text = "left from before";
        const BOOL bValid = s.CheckSettingsForValidity(text);
        return {text.str(), bValid};
    }

    TempDir m_dir;
    KrigeSettings m_valid;
};
} // namespace

TEST_F(KrigeSettingsValidity, EachFailedCheckGivesItsMessage)
{
    const CString missing = m_dir.File("missing.L3D");
    const CString directory(m_dir.Path().string());
    // A name that cannot be made is refused with its folder and the reason.
    const CString missingFolder = "The Output Block File " + m_dir.File("no/such/out.blk") +
                                  " could not be created in the folder " + m_dir.File("no/such") +
                                  ": No such file or directory\n";
    struct Case
    {
        const char* what;
        std::function<void(KrigeSettings&)> change;
        const char* message;
    };
    const Case cases[] = {
        {"screening by L3D without a name", [](KrigeSettings& s) { s.m_nSampleScreeningType = 1; }, kL3D},
        {"screening by a missing L3D",
         [&](KrigeSettings& s)
         {
             s.m_nSampleScreeningType = 1;
             s.m_strL3DFile = missing;
         },
         kL3D},
        {"screening by dig without a name", [](KrigeSettings& s) { s.m_nSampleScreeningType = 2; }, kDig},
        {"screening by a block file that is a directory",
         [&](KrigeSettings& s)
         {
             s.m_nSampleScreeningType = 3;
             s.m_strBlockFile = directory;
         },
         kBlock},
        {"block limits by L3D without a name", [](KrigeSettings& s) { s.m_nBlockLimitsType = 1; }, kL3D},
        {"block limits by dig without a name", [](KrigeSettings& s) { s.m_nBlockLimitsType = 2; }, kDig},
        {"block limits by block file without a name", [](KrigeSettings& s) { s.m_nBlockLimitsType = 3; },
         kBlock},
        {"no output file", [](KrigeSettings& s) { s.m_strOutputBlockFile.Empty(); }, kOutput},
        {"output file in a missing folder",
         [&](KrigeSettings& s) { s.m_strOutputBlockFile = m_dir.File("no/such/out.blk"); },
         missingFolder.GetString()},
        {"simple kriging without a block file", [](KrigeSettings& s) { s.m_bSimpleKriging = 1; }, kBlock},
        {"simple cokriging",
         [&](KrigeSettings& s)
         {
             s.m_bSimpleKriging = 1;
             s.m_strBlockFile = m_dir.File("limits.blk");
             s.m_nKrigingType = 2;
             s.m_aVariograms[1].Add(Component(2, 1.0, 100.0, 0.0));
         },
         kSimpleType},
        {"simple indicator kriging",
         [&](KrigeSettings& s)
         {
             s.m_bSimpleKriging = 1;
             s.m_strBlockFile = m_dir.File("limits.blk");
             s.m_nKrigingType = 3;
         },
         kSimpleType},
        {"regular median indicator without cut-offs",
         [](KrigeSettings& s)
         {
             s.m_nKrigingType = 5;
             s.m_nNumCutoffs = 0;
         },
         kCutoffs},
        {"nested median indicator without cut-offs",
         [](KrigeSettings& s)
         {
             s.m_nKrigingType = 6;
             s.m_nNumCutoffs = 0;
         },
         kCutoffs},
        {"model 1 without components", [](KrigeSettings& s) { s.m_aVariograms[0].RemoveAll(); }, kModel1},
        {"cokriging without models 2 and 1+2", [](KrigeSettings& s) { s.m_nKrigingType = 2; }, kCokriging},
    };
    for (const Case& c : cases)
    {
        KrigeSettings s = m_valid;
        c.change(s);
        EXPECT_EQ(Check(s), std::make_pair(std::string(c.message), BOOL(FALSE))) << c.what;
    }
}

TEST_F(KrigeSettingsValidity, AcceptsSoundSettings)
{
    struct Case
    {
        const char* what;
        std::function<void(KrigeSettings&)> change;
    };
    const Case cases[] = {
        {"the plain settings", [](KrigeSettings&) {}},
        {"screening and limits by readable files",
         [&](KrigeSettings& s)
         {
             s.m_nSampleScreeningType = 1;
             s.m_strL3DFile = m_dir.File("env.L3D");
             s.m_nBlockLimitsType = 2;
             s.m_strDIGFile = m_dir.File("env.dig");
         }},
        {"simple kriging with a block file",
         [&](KrigeSettings& s)
         {
             s.m_bSimpleKriging = 1;
             s.m_nBlockLimitsType = 3;
             s.m_strBlockFile = m_dir.File("limits.blk");
         }},
        {"simple lognormal kriging with a block file",
         [&](KrigeSettings& s)
         {
             s.m_bSimpleKriging = 1;
             s.m_nKrigingType = 1;
             s.m_strBlockFile = m_dir.File("limits.blk");
         }},
        {"cokriging with model 2 only",
         [](KrigeSettings& s)
         {
             s.m_nKrigingType = 2;
             s.m_aVariograms[1].Add(Component(0, 0.1, 1.0, 0.0));
         }},
        {"cokriging with model 1+2 only",
         [](KrigeSettings& s)
         {
             s.m_nKrigingType = 2;
             s.m_aVariograms[2].Add(Component(0, 0.1, 1.0, 0.0));
         }},
        {"indicator kriging without median cut-offs",
         [](KrigeSettings& s)
         {
             s.m_nKrigingType = 3;
             s.m_nNumCutoffs = 0;
         }},
        {"screening kind beyond the known ones", [](KrigeSettings& s) { s.m_nSampleScreeningType = 4; }},
        // What stands at the output's path is the run's to open, which tells why it cannot.
        {"an output file that is a directory",
         [&](KrigeSettings& s) { s.m_strOutputBlockFile = CString(m_dir.Path().string()); }},
        {"an output file its owner may not write",
         [&](KrigeSettings& s)
         {
             s.m_strOutputBlockFile = m_dir.Write("read-only.blk", "former\n");
             ::chmod(s.m_strOutputBlockFile.GetString(), 0444);
         }},
    };
    for (const Case& c : cases)
    {
        KrigeSettings s = m_valid;
        c.change(s);
        EXPECT_EQ(Check(s), std::make_pair(std::string(), BOOL(TRUE))) << c.what;
    }
}

TEST_F(KrigeSettingsValidity, ListsEveryFailureInCheckOrder)
{
    KrigeSettings s = m_valid;
    s.m_nSampleScreeningType = 3;
    s.m_nBlockLimitsType = 1;
    s.m_strOutputBlockFile.Empty();
    s.m_bSimpleKriging = 1;
    s.m_nKrigingType = 6;
    s.m_nNumCutoffs = 0;
    s.m_aVariograms[0].RemoveAll();
    EXPECT_EQ(Check(s).first,
              std::string(kBlock) + kL3D + kOutput + kBlock + kSimpleType + kCutoffs + kModel1);

    KrigeSettings l3d = m_valid;
    l3d.m_nSampleScreeningType = 1;
    l3d.m_strOutputBlockFile = m_dir.File("no/such/out.blk");
    EXPECT_EQ(Check(l3d).first.rfind(std::string(kL3D) + "The Output Block File ", 0), 0u);
    EXPECT_EQ(Check(l3d).second, FALSE);

    KrigeSettings cokriging = m_valid;
    cokriging.m_nKrigingType = 2;
    cokriging.m_aVariograms[0].RemoveAll();
    EXPECT_EQ(Check(cokriging).first, std::string(kModel1) + kCokriging);
}

TEST_F(KrigeSettingsValidity, LeavesAMissingOutputFileMissingAndAnExistingOneAsItWas)
{
    ASSERT_FALSE(std::filesystem::exists(m_valid.m_strOutputBlockFile.str()));
    EXPECT_TRUE(Check(m_valid).second);
    EXPECT_FALSE(std::filesystem::exists(m_valid.m_strOutputBlockFile.str()));

    std::ofstream(m_valid.m_strOutputBlockFile.GetString()) << "kept\n";
    EXPECT_TRUE(Check(m_valid).second);
    EXPECT_EQ(TempDir::Read(m_valid.m_strOutputBlockFile), "kept\n");
}

TEST_F(KrigeSettingsValidity, ModelsMissingFromTheListCountAsEmpty)
{
    KrigeSettings s = m_valid;
    s.m_nKrigingType = 2;
    s.m_aVariograms.SetSize(1);
    EXPECT_EQ(Check(s).first, std::string(kCokriging));
    s.m_aVariograms.RemoveAll();
    EXPECT_EQ(Check(s).first, std::string(kModel1) + kCokriging);
}

TEST(KrigeSettingsArchive, SettingsThatDoNotHoldTogetherAreRefusedAndLeaveTheRecord)
{
    const RecordDamage<KrigeSettings> damages[] = {
        {"largest X index beyond the page's range", [](KrigeSettings& s) { s.m_nMaxIX = 1000000; }},
        {"negative smallest Y index", [](KrigeSettings& s) { s.m_nMinIY = -1; }},
        {"kriging area of more than 2^24 blocks",
         [](KrigeSettings& s)
         {
             s.m_nMinIX = s.m_nMinIY = s.m_nMinIZ = 0;
             s.m_nMaxIX = 999999;
             s.m_nMaxIY = 99;
         }},
        {"block size Z of 0", [](KrigeSettings& s) { s.m_dBlockSizeZ = 0.0; }},
        {"block size X not a number", [](KrigeSettings& s) { s.m_dBlockSizeX = std::nan(""); }},
        {"no discretisation point", [](KrigeSettings& s) { s.m_nDiscretizationX = 0; }},
        {"infinite origin", [](KrigeSettings& s) { s.m_dOriginY = HUGE_VAL; }},
        {"extent not a number", [](KrigeSettings& s) { s.m_dMaxZ = std::nan(""); }},
        {"negative number of cut-offs", [](KrigeSettings& s) { s.m_nNumCutoffs = -1; }},
        {"negative number of block-file variables", [](KrigeSettings& s) { s.m_nBlockFileVariables = -1; }},
        {"more block-file variables than a line has characters",
         [](KrigeSettings& s) { s.m_nBlockFileVariables = 512; }},
    };
    KrigeSettings target = DistinctSettings();
    ExpectDamagedRecordsRefused(damages, DistinctSettings, Stored, target,
                                [](KrigeSettings& s, CArchive& ar) { s.Serialize(ar, kCurrentVersion); });
}

TEST(KrigeSettingsArchive, SettingsAtTheEndsOfTheirRangesLoad)
{
    KrigeSettings s = DistinctSettings();
    s.m_nMinIX = 999990;
    s.m_nMaxIX = 999999;
    s.m_nMinIZ = s.m_nMaxIZ = 0;
    s.m_nNumCutoffs = 0;
    s.m_nBlockFileVariables = 511;
    s.m_nDiscretizationY = 100;
    s.m_dBlockSizeZ = -10000.0;
    s.m_bKrigingDone = 0; // which every load clears
    const std::vector<BYTE> bytes = Stored(s);
    KrigeSettings loaded = Loaded(bytes, kCurrentVersion);
    EXPECT_EQ(Stored(loaded), bytes);
}

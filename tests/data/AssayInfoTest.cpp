#include "data/AssayInfo.h"

#include "data/ProjectSettings.h"
#include "platform/core/CArchive.h"
#include "platform/core/ExceptionHandler.h"
#include "support/core/ArchiveTestHelpers.h"
#include "support/core/ExpectedBytes.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace
{
// One numeric archive item and where it lives in the record.
struct Item
{
    bool isInt;
    std::function<double&(AssayInfo&)> dbl;
    std::function<int&(AssayInfo&)> integer;
};

Item D(double AssayInfoScalars::*field)
{
    return {false, [field](AssayInfo& a) -> double& { return a.*field; }, {}};
}
Item I(int AssayInfoScalars::*field)
{
    return {true, {}, [field](AssayInfo& a) -> int& { return a.*field; }};
}
template <int N> Item E(double (AssayInfoScalars::*field)[N], int index)
{
    return {false, [field, index](AssayInfo& a) -> double& { return (a.*field)[index]; }, {}};
}

using S = AssayInfoScalars;

// Items 2 to 23 of the archive, in the order the file holds them.
std::vector<Item> BaseItems()
{
    std::vector<Item> items = {D(&S::m_dVarioMaxValue),
                               D(&S::m_dVarioMinValue),
                               D(&S::m_dIndicatorCutoff),
                               D(&S::m_dHistMaxValue),
                               D(&S::m_dHistMinValue),
                               D(&S::m_dScatMaxValue),
                               D(&S::m_dScatMinValue),
                               D(&S::m_dPower),
                               I(&S::m_bUseIndicator),
                               I(&S::m_nCalculationMethod),
                               I(&S::m_nVarioSamples),
                               D(&S::m_dVarioMean),
                               D(&S::m_dVarioVariance),
                               D(&S::m_dVarioRelVariance),
                               I(&S::m_nVarioLogSamples),
                               D(&S::m_dVarioLogMean),
                               D(&S::m_dVarioLogVariance),
                               D(&S::m_dVarioPowerVariance),
                               D(&S::m_dVarioLogPowerVariance),
                               I(&S::m_nVarioPowerSamples),
                               I(&S::m_nVarioLogPowerSamples),
                               I(&S::m_nNbClasses),
                               I(&S::m_nHistSamples),
                               D(&S::m_dHistMean),
                               D(&S::m_dReserved1),
                               D(&S::m_dHistVariance),
                               D(&S::m_dHistStdDev),
                               D(&S::m_dHistCoefVar),
                               I(&S::m_bCalculateCumulative),
                               D(&S::m_dHistSkewness),
                               D(&S::m_dHistKurtosis),
                               I(&S::m_nHistLogSamples),
                               I(&S::m_bCalculateHistogram),
                               D(&S::m_dHistLogMean),
                               D(&S::m_dReserved2),
                               D(&S::m_dHistLogVariance),
                               D(&S::m_dHistLogAverage),
                               D(&S::m_dHistLogStdDev),
                               D(&S::m_dHistLogSkewness),
                               D(&S::m_dHistLogKurtosis),
                               I(&S::m_bAbsoluteVariogram),
                               I(&S::m_bLogVariogram),
                               I(&S::m_bRelativeVariogram),
                               D(&S::m_dMinimum),
                               D(&S::m_dLogMinimum),
                               D(&S::m_dPercentile5),
                               D(&S::m_dLogPercentile5),
                               D(&S::m_dPercentile16),
                               D(&S::m_dLogPercentile16),
                               D(&S::m_dPercentile50),
                               D(&S::m_dLogPercentile50),
                               D(&S::m_dPercentile84),
                               D(&S::m_dLogPercentile84),
                               D(&S::m_dPercentile95),
                               D(&S::m_dLogPercentile95),
                               D(&S::m_dMaximum),
                               D(&S::m_dLogMaximum),
                               I(&S::m_nHistOutsideCoordLimits),
                               I(&S::m_nHistOutsideDataLimits),
                               I(&S::m_nHistOutByLog),
                               I(&S::m_nHistOutByScreening)};
    // Variogram extents, slots absolute (0), relative (1), logarithmic (2).
    for (auto group :
         {&S::m_dVarioGraphMaxX, &S::m_dVarioGraphMaxY, &S::m_dVarioGraphMinX, &S::m_dVarioGraphMinY})
        for (int slot = 0; slot < 3; ++slot)
            items.push_back(E(group, slot));
    for (auto group : {&S::m_dHistGraphMaxX, &S::m_dHistGraphMaxY, &S::m_dHistGraphMinX, &S::m_dHistGraphMinY,
                       &S::m_dCumGraphMaxX, &S::m_dCumGraphMaxY, &S::m_dCumGraphMinX, &S::m_dCumGraphMinY})
        for (int scale = 0; scale < 2; ++scale)
            items.push_back(E(group, scale));
    return items;
}

// Item 27, from version 1004.
std::vector<Item> MissingValueItems()
{
    return {D(&S::m_dMissingValue), D(&S::m_dDefaultValue)};
}

// Item 28, from version 1010.
std::vector<Item> NormalScoreItems()
{
    return {I(&S::m_bNormalizedVariogram), I(&S::m_nVarioNormSamples),  I(&S::m_nVarioNormPowerSamples),
            D(&S::m_dVarioNormMean),       D(&S::m_dVarioNormVariance), D(&S::m_dVarioNormPowerVariance),
            E(&S::m_dVarioGraphMaxX, 3),   E(&S::m_dVarioGraphMaxY, 3), E(&S::m_dVarioGraphMinX, 3),
            E(&S::m_dVarioGraphMinY, 3)};
}

constexpr int kClasses = 3;

// A distinct value per item; the class count must size the class tables.
struct ItemValue
{
    int integer;
    double dbl;
};
ItemValue ValueOf(const Item& item, int index)
{
    if (item.isInt)
    {
        AssayInfo probe;
        if (&item.integer(probe) == &probe.m_nNbClasses)
            return {kClasses, 0};
        return {100 + index, 0};
    }
    return {0, 0.5 + index};
}

void Put(ExpectedBytes& bytes, const std::vector<Item>& items, int first)
{
    for (size_t i = 0; i < items.size(); ++i)
    {
        const ItemValue value = ValueOf(items[i], first + static_cast<int>(i));
        if (items[i].isInt)
            bytes.Int32(value.integer);
        else
            bytes.Double(value.dbl);
    }
}

const std::vector<double> kClassFrequencies = {0.1, 0.2, 0.3};
const std::vector<double> kLogClassFrequencies = {1.1, 1.2, 1.3};
// Sorted tables in archive order: middle, log middle, low, log low, high, log high.
const std::vector<std::vector<double>> kSortedTables = {{5.0, 6.0},         {},    {1.0},
                                                        {-1.0, -2.0, -3.0}, {9.0}, {10.0}};

// The archive of a record written out from the layout, independently of the code.
std::vector<BYTE> ArchiveImage(int version)
{
    ExpectedBytes bytes;
    bytes.ShortString("Au");
    Put(bytes, BaseItems(), 0);
    for (int i = 0; i < kClasses; ++i)
        bytes.Double(kClassFrequencies[i]).Double(kLogClassFrequencies[i]);
    for (const auto& table : kSortedTables)
    {
        bytes.Int32(static_cast<int>(table.size()));
        for (double value : table)
            bytes.Double(value);
    }
    if (version >= 1004)
        Put(bytes, MissingValueItems(), 1000);
    if (version >= 1010)
        Put(bytes, NormalScoreItems(), 2000);
    return bytes.Bytes();
}

std::vector<BYTE> Store(AssayInfo& assay, LONG nVersion = kCurrentDocumentVersion)
{
    return StoredBytes([&](CArchive& ar) { assay.Serialize(ar, nVersion); });
}

void Load(AssayInfo& assay, const std::vector<BYTE>& bytes, LONG nVersion = kCurrentDocumentVersion)
{
    LoadAll(bytes, [&](CArchive& ar) { assay.Serialize(ar, nVersion); });
}

void ExpectItems(AssayInfo& assay, const std::vector<Item>& items, int first, bool present)
{
    AssayInfo defaults;
    for (size_t i = 0; i < items.size(); ++i)
    {
        const ItemValue value = ValueOf(items[i], first + static_cast<int>(i));
        if (items[i].isInt)
            EXPECT_EQ(items[i].integer(assay), present ? value.integer : items[i].integer(defaults)) << i;
        else
            EXPECT_EQ(items[i].dbl(assay), present ? value.dbl : items[i].dbl(defaults)) << i;
    }
}

std::vector<double> Values(const CArray<double, double>& array)
{
    return std::vector<double>(array.begin(), array.end());
}

// A record with every field and table set by loading a full image.
AssayInfo FilledRecord()
{
    AssayInfo assay;
    Load(assay, ArchiveImage(kCurrentDocumentVersion));
    return assay;
}
} // namespace

TEST(AssayInfo, NewRecordHasTheDefaults)
{
    const AssayInfo assay;
    EXPECT_EQ(Values(assay.m_aClassFrequencies), std::vector<double>(70, 0.0));
    EXPECT_EQ(Values(assay.m_aLogClassFrequencies), std::vector<double>(70, 0.0));
    EXPECT_TRUE(assay.m_aSortedMiddle.IsEmpty());
    EXPECT_EQ(assay.m_nNbClasses, 70);
    EXPECT_EQ(assay.m_bAbsoluteVariogram + assay.m_bLogVariogram + assay.m_bRelativeVariogram, 3);
    EXPECT_EQ(assay.m_bNormalizedVariogram, 0);
    EXPECT_EQ(assay.m_dPower, 2.0);
    EXPECT_EQ(assay.m_dMissingValue, -999.0);
    EXPECT_EQ(assay.m_dVarioMaxValue, 100.0);
    EXPECT_EQ(assay.m_dHistMaxValue, 100.0);
    EXPECT_EQ(assay.m_dScatMaxValue, 100.0);
    EXPECT_EQ(assay.m_bCalculateHistogram + assay.m_bCalculateCumulative, 2);
    const double maxima[] = {100.0, 100.0, 100.0, 0.0};
    for (int slot = 0; slot < kVarioGraphSlots; ++slot)
        EXPECT_EQ(assay.m_dVarioGraphMaxX[slot], maxima[slot]);
    EXPECT_EQ(assay.m_dCumGraphMaxY[1], 100.0);
    EXPECT_EQ(assay.m_dCumGraphMinY[1], 0.0);
}

class AssayInfoArchiveVersion : public testing::TestWithParam<int>
{
};

TEST_P(AssayInfoArchiveVersion, LoadsEachItemFromItsPlaceAndDefaultsWhatTheVersionLacks)
{
    const int version = GetParam();
    AssayInfo assay = FilledRecord(); // a former project's record: none of it may survive
    assay.m_bInVariogramRun = 1;
    Load(assay, ArchiveImage(version), version);

    EXPECT_EQ(assay.m_strName, "Au");
    ExpectItems(assay, BaseItems(), 0, true);
    ExpectItems(assay, MissingValueItems(), 1000, version >= 1004);
    ExpectItems(assay, NormalScoreItems(), 2000, version >= 1010);
    EXPECT_EQ(Values(assay.m_aClassFrequencies), kClassFrequencies);
    EXPECT_EQ(Values(assay.m_aLogClassFrequencies), kLogClassFrequencies);
    const CArray<double, double>* sorted[] = {&assay.m_aSortedMiddle, &assay.m_aLogSortedMiddle,
                                              &assay.m_aSortedLow,    &assay.m_aLogSortedLow,
                                              &assay.m_aSortedHigh,   &assay.m_aLogSortedHigh};
    for (size_t t = 0; t < kSortedTables.size(); ++t)
        EXPECT_EQ(Values(*sorted[t]), kSortedTables[t]) << t;
    EXPECT_EQ(assay.m_bInVariogramRun, 1); // not in the archive
}

INSTANTIATE_TEST_SUITE_P(DocumentVersions, AssayInfoArchiveVersion,
                         testing::Values(1014, 1010, 1009, 1004, 1003));

TEST(AssayInfoArchive, StoringWritesEveryItemWhateverTheVersion)
{
    const AssayInfo filled = FilledRecord();
    for (int version : {kCurrentDocumentVersion, 1003})
    {
        AssayInfo assay = filled;
        EXPECT_EQ(Store(assay, version), ArchiveImage(kCurrentDocumentVersion)) << version;
    }
}

TEST(AssayInfoArchive, NegativeCalculationMethodLoadsAsZero)
{
    AssayInfo assay;
    assay.m_nCalculationMethod = -1;
    AssayInfo loaded;
    Load(loaded, Store(assay));
    EXPECT_EQ(loaded.m_nCalculationMethod, 0);
}

TEST(AssayInfoArchive, ClassCountBeyondTheFileIsRefusedBeforeAnyAllocation)
{
    for (int classes : {50'000'000, -1})
    {
        AssayInfo assay;
        assay.m_nNbClasses = 0;
        std::vector<BYTE> bytes = Store(assay);
        // The class count is the 23rd number item, after the name's 3 bytes.
        AssayInfo probe;
        size_t offset = 3;
        for (const Item& item : BaseItems())
        {
            if (item.isInt && &item.integer(probe) == &probe.m_nNbClasses)
                break;
            offset += item.isInt ? 4 : 8;
        }
        ExpectedBytes count;
        count.Int32(classes);
        std::copy(count.Bytes().begin(), count.Bytes().end(), bytes.begin() + static_cast<long>(offset));
        AssayInfo loaded;
        CArchive ar(bytes.data(), bytes.size());
        EXPECT_THROW(loaded.Serialize(ar, kCurrentDocumentVersion), CArchiveException) << classes;
    }
}

TEST(AssayInfoArchive, StoringWithShortClassTablesFailsOnTheErrorTrace)
{
    AssayInfo assay;
    assay.m_nNbClasses = 71;
    EXPECT_THROW(Store(assay), CInvalidArgException);
    EXPECT_NE(g_exceptionHandler.m_strReport.Find("AssayInfo::Serialize(CArchive &ar)"), -1);
}

TEST(AssayInfo, CopiesTakeEveryFieldAndTableButTheRunFlag)
{
    AssayInfo source = FilledRecord();
    source.m_bInVariogramRun = 1;

    const AssayInfo constructed(source);
    EXPECT_TRUE(static_cast<const AssayInfoScalars&>(constructed) == source);
    EXPECT_EQ(constructed.m_bInVariogramRun, 0);

    AssayInfo assigned;
    assigned.m_bInVariogramRun = 0;
    assigned = source;
    EXPECT_TRUE(static_cast<const AssayInfoScalars&>(assigned) == source);
    EXPECT_EQ(assigned.m_bInVariogramRun, 0);
    EXPECT_EQ(Store(assigned), Store(source)); // the tables too
}

TEST(AssayInfo, CopySettingsDataTakesTheScalarsButNoTable)
{
    const AssayInfo source = FilledRecord();
    AssayInfo target;
    target.m_aSortedHigh.Add(42.0);
    target.m_bInVariogramRun = 1;
    target.CopySettingsData(source);
    EXPECT_TRUE(static_cast<const AssayInfoScalars&>(target) == source);
    EXPECT_EQ(Values(target.m_aSortedHigh), std::vector<double>{42.0});
    EXPECT_EQ(Values(target.m_aClassFrequencies), std::vector<double>(70, 0.0));
    EXPECT_EQ(target.m_bInVariogramRun, 1);
}

TEST(AssayInfo, ClearSettingsEmptiesResultsAndKeepsSettings)
{
    AssayInfo assay = FilledRecord();
    const AssayInfo before = assay;
    assay.ClearSettings();

    // Results gone.
    EXPECT_EQ(
        assay.m_nVarioSamples + assay.m_nVarioLogSamples + assay.m_nHistSamples + assay.m_nHistLogSamples, 0);
    EXPECT_EQ(assay.m_dVarioPowerVariance, 0.0);
    EXPECT_EQ(assay.m_dHistLogKurtosis, 0.0);
    EXPECT_EQ(assay.m_dReserved1 + assay.m_dReserved2, 0.0);
    EXPECT_EQ(assay.m_dPercentile50 + assay.m_dLogMaximum, 0.0);
    EXPECT_EQ(Values(assay.m_aClassFrequencies), std::vector<double>(kClasses, 0.0));
    EXPECT_EQ(Values(assay.m_aLogClassFrequencies), std::vector<double>(kClasses, 0.0));
    EXPECT_TRUE(assay.m_aSortedMiddle.IsEmpty() && assay.m_aLogSortedHigh.IsEmpty());
    EXPECT_EQ(assay.m_bNormalizedVariogram, 0);
    EXPECT_EQ(assay.m_nVarioNormSamples + assay.m_nVarioNormPowerSamples, 0);
    EXPECT_EQ(assay.m_dVarioNormMean, 0.0);
    EXPECT_EQ(assay.m_dVarioGraphMaxX[3] + assay.m_dVarioGraphMinY[3], 0.0);

    // Settings, screening counts and the other extents stay.
    EXPECT_EQ(assay.m_nNbClasses, kClasses);
    EXPECT_EQ(assay.m_dVarioMinValue, before.m_dVarioMinValue);
    EXPECT_EQ(assay.m_dHistMaxValue, before.m_dHistMaxValue);
    EXPECT_EQ(assay.m_dScatMinValue, before.m_dScatMinValue);
    EXPECT_EQ(assay.m_dPower, before.m_dPower);
    EXPECT_EQ(assay.m_nCalculationMethod, before.m_nCalculationMethod);
    EXPECT_EQ(assay.m_bLogVariogram, before.m_bLogVariogram);
    EXPECT_EQ(assay.m_dMissingValue, before.m_dMissingValue);
    EXPECT_EQ(assay.m_nHistOutByScreening, before.m_nHistOutByScreening);
    EXPECT_EQ(assay.m_dVarioGraphMaxX[0], before.m_dVarioGraphMaxX[0]);
    EXPECT_EQ(assay.m_dCumGraphMinY[1], before.m_dCumGraphMinY[1]);
}

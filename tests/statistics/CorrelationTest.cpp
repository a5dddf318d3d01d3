#include "statistics/Correlation.h"

#include "platform/core/CArchive.h"
#include "support/core/ArchiveTestHelpers.h"
#include "support/core/ExpectedBytes.h"

#include <gtest/gtest.h>

#include <vector>

namespace
{
// Every number distinct from every other and from the defaults, so that a field
// stored in another's place shows.
Correlation DistinctCorrelation()
{
    Correlation correlation;
    correlation.m_nAssayX = 2;
    correlation.m_nAssayY = 5;
    for (int v = 0; v < Correlation::kNbVariants; ++v)
    {
        for (int k = 0; k < Correlation::kNbRegressionValues; ++k)
            correlation.m_dRegression[v][k] = 0.5 + 4 * v + k;
        correlation.m_nNbPairs[v] = 10 + v;
    }
    for (int i = 0; i < Correlation::kNbStats; ++i)
        correlation.m_dStats[i] = -0.25 * (i + 1);
    for (int i = 0; i < Correlation::kNbExtents; ++i)
        correlation.m_dExtents[i] = 1000.0 + i;
    return correlation;
}

std::vector<BYTE> Stored(Correlation& correlation)
{
    std::vector<BYTE> bytes;
    CArchive ar(bytes);
    EXPECT_EQ(correlation.Serialize(ar), TRUE);
    return bytes;
}

void ExpectSameFields(const Correlation& actual, const Correlation& expected)
{
    EXPECT_EQ(actual.m_nAssayX, expected.m_nAssayX);
    EXPECT_EQ(actual.m_nAssayY, expected.m_nAssayY);
    for (int v = 0; v < Correlation::kNbVariants; ++v)
    {
        for (int k = 0; k < Correlation::kNbRegressionValues; ++k)
            EXPECT_EQ(actual.m_dRegression[v][k], expected.m_dRegression[v][k]) << v << "," << k;
        EXPECT_EQ(actual.m_nNbPairs[v], expected.m_nNbPairs[v]) << v;
    }
    for (int i = 0; i < Correlation::kNbStats; ++i)
        EXPECT_EQ(actual.m_dStats[i], expected.m_dStats[i]) << i;
    for (int i = 0; i < Correlation::kNbExtents; ++i)
        EXPECT_EQ(actual.m_dExtents[i], expected.m_dExtents[i]) << i;
}
} // namespace

TEST(CorrelationRecord, NewRecordHasNoAssaysZeroResultsAndTheDefaultWindow)
{
    const Correlation correlation;
    EXPECT_EQ(correlation.m_nAssayX, -1);
    EXPECT_EQ(correlation.m_nAssayY, -1);
    for (int v = 0; v < Correlation::kNbVariants; ++v)
    {
        EXPECT_EQ(correlation.m_nNbPairs[v], 0);
        for (double dValue : correlation.m_dRegression[v])
            EXPECT_EQ(dValue, 0.0);
    }
    for (double dStat : correlation.m_dStats)
        EXPECT_EQ(dStat, 0.0);
    const double expectedExtents[] = {100.0, 100.0, 0.0, 0.0, 100.0, 100.0, 0.0, 0.0};
    for (int i = 0; i < Correlation::kNbExtents; ++i)
        EXPECT_EQ(correlation.m_dExtents[i], expectedExtents[i]) << i;
}

TEST(CorrelationRecord, CopyKeepsEveryField)
{
    const Correlation source = DistinctCorrelation();
    const Correlation copied(source);
    ExpectSameFields(copied, source);
    Correlation assigned;
    assigned = source;
    ExpectSameFields(assigned, source);
}

TEST(CorrelationRecord, ClearStatisticsKeepsAssaysAndGraphWindow)
{
    Correlation correlation = DistinctCorrelation();
    correlation.ClearStatistics();

    Correlation expected;
    expected.m_nAssayX = 2;
    expected.m_nAssayY = 5;
    for (int i = 0; i < Correlation::kNbExtents; ++i)
        expected.m_dExtents[i] = 1000.0 + i;
    ExpectSameFields(correlation, expected);
}

TEST(CorrelationArchive, StoresAssaysStatisticsRegressionPairsAndExtentsIn312Bytes)
{
    Correlation correlation = DistinctCorrelation();

    ExpectedBytes expected;
    expected.Int32(2).Int32(5);
    for (int i = 0; i < 12; ++i)
        expected.Double(-0.25 * (i + 1));
    for (int v = 0; v < 4; ++v)
        for (int k = 0; k < 4; ++k)
            expected.Double(0.5 + 4 * v + k);
    for (int v = 0; v < 4; ++v)
        expected.Int32(10 + v);
    for (int i = 0; i < 8; ++i)
        expected.Double(1000.0 + i);

    const std::vector<BYTE> bytes = Stored(correlation);
    EXPECT_EQ(bytes.size(), 312u);
    EXPECT_EQ(bytes, expected.Bytes());
}

TEST(CorrelationArchive, LoadGivesBackEveryField)
{
    Correlation source = DistinctCorrelation();
    const std::vector<BYTE> bytes = Stored(source);

    Correlation loaded;
    CArchive ar(bytes.data(), bytes.size());
    EXPECT_EQ(loaded.Serialize(ar), TRUE);
    EXPECT_EQ(ar.BytesLeft(), 0u);
    ExpectSameFields(loaded, DistinctCorrelation());
}

TEST(CorrelationArchive, TruncatedRecordThrowsArchiveException)
{
    Correlation source = DistinctCorrelation();
    ExpectEveryTruncationThrows(Stored(source),
                                [](CArchive& ar)
                                {
                                    Correlation loaded;
                                    loaded.Serialize(ar);
                                });
}

// The histogram's pieces against computations written apart: moments by two
// passes over the values, classes by hand, percentiles and cumulative lists by
// ranks worked out in whole numbers.
#include "statistics/HistogramStatistics.h"

#include "data/AssayInfo.h"
#include "support/core/IndependentMoments.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <vector>

namespace
{
PowerSums SumsOf(const std::vector<double>& values)
{
    PowerSums sums;
    for (double v : values)
        sums.Add(v);
    return sums;
}

CArray<double, double> SortedArray(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    CArray<double, double> array;
    for (double v : values)
        array.Add(v);
    return array;
}

std::vector<double> RandomValues(size_t n, unsigned seed)
{
    std::mt19937 generator(seed);
    std::lognormal_distribution<double> grade(0.5, 0.8);
    std::vector<double> values(n);
    for (double& v : values)
        v = grade(generator);
    return values;
}

void ExpectMomentsNear(const SampleMoments& actual, const IndependentMoments& expected)
{
    EXPECT_PRED2(NearlyEqual, actual.dMean, expected.dMean);
    EXPECT_PRED2(NearlyEqual, actual.dVariance, expected.dVariance);
    EXPECT_PRED2(NearlyEqual, actual.dStdDev, expected.dStdDev);
    EXPECT_PRED2(NearlyEqual, actual.dCoefVar, expected.dCoefVar);
    EXPECT_PRED2(NearlyEqual, actual.dSkewness, expected.dSkewness);
    EXPECT_PRED2(NearlyEqual, actual.dKurtosis, expected.dKurtosis);
}

void ExpectAllZero(const SampleMoments& m)
{
    EXPECT_EQ(m.dMean, 0.0);
    EXPECT_EQ(m.dVariance, 0.0);
    EXPECT_EQ(m.dStdDev, 0.0);
    EXPECT_EQ(m.dCoefVar, 0.0);
    EXPECT_EQ(m.dSkewness, 0.0);
    EXPECT_EQ(m.dKurtosis, 0.0);
}
} // namespace

TEST(HistogramMoments, AgreeWithTwoPassMomentsForSmallAndLargeSamples)
{
    for (size_t n : {2u, 3u, 7u, 19u, 20u, 250u, 25000u})
    {
        SCOPED_TRACE(n);
        const std::vector<double> values = RandomValues(n, static_cast<unsigned>(n));
        ExpectMomentsNear(MomentsOf(SumsOf(values)), TwoPassMoments(values));
    }
}

TEST(HistogramMoments, WorkedOutByHandForOneToFive)
{
    // Mean 3, deviations -2 .. 2: variance 10 / 4, no skew, fourth moment 34 / 5.
    const SampleMoments m = MomentsOf(SumsOf({1.0, 2.0, 3.0, 4.0, 5.0}));
    EXPECT_DOUBLE_EQ(m.dMean, 3.0);
    EXPECT_DOUBLE_EQ(m.dVariance, 2.5);
    EXPECT_DOUBLE_EQ(m.dStdDev, std::sqrt(2.5));
    EXPECT_DOUBLE_EQ(m.dCoefVar, std::sqrt(2.5) / 3.0);
    EXPECT_NEAR(m.dSkewness, 0.0, 1e-12);
    EXPECT_NEAR(m.dKurtosis, 6.8 / 6.25, 1e-12);
}

TEST(HistogramMoments, TooFewValuesNoSpreadOrAZeroMeanGiveZerosNeverNaN)
{
    ExpectAllZero(MomentsOf(SumsOf({})));
    ExpectAllZero(MomentsOf(SumsOf({7.5})));

    // Five equal values whose sums do not cancel exactly.
    const SampleMoments constant = MomentsOf(SumsOf({0.1, 0.1, 0.1, 0.1, 0.1}));
    EXPECT_DOUBLE_EQ(constant.dMean, 0.1);
    EXPECT_EQ(constant.dVariance, 0.0);
    EXPECT_EQ(constant.dStdDev, 0.0);
    EXPECT_EQ(constant.dCoefVar, 0.0);
    EXPECT_EQ(constant.dSkewness, 0.0);
    EXPECT_EQ(constant.dKurtosis, 0.0);

    const SampleMoments centred = MomentsOf(SumsOf({-1.0, 1.0, -3.0, 3.0}));
    EXPECT_EQ(centred.dMean, 0.0);
    EXPECT_DOUBLE_EQ(centred.dVariance, 20.0 / 3.0);
    EXPECT_EQ(centred.dCoefVar, 0.0);
}

TEST(HistogramClasses, ValuesFallInTheClassOfTheirLowerEdgeAndTheEndsStayInside)
{
    AssayInfo assay;
    assay.m_dHistMinValue = 10.0;
    assay.m_dHistMaxValue = 20.0;
    assay.m_nNbClasses = 4;
    const HistogramClassRange classes = LinearClassRange(assay);
    EXPECT_EQ(classes.dStart, 10.0);
    EXPECT_EQ(classes.dWidth, 2.5);
    const struct
    {
        double dValue;
        int nClass;
    } cases[] = {{10.0, 0}, {12.49, 0}, {12.5, 1}, {17.5, 3}, {20.0, 3}, {9.0, 0}, {25.0, 3}};
    for (const auto& c : cases)
        EXPECT_EQ(classes.ClassOf(c.dValue), c.nClass) << c.dValue;

    // Every value equal: no width, one class.
    assay.m_dHistMinValue = assay.m_dHistMaxValue = 4.0;
    EXPECT_EQ(LinearClassRange(assay).ClassOf(4.0), 0);
    assay.m_nNbClasses = 0;
    EXPECT_EQ(LinearClassRange(assay).ClassOf(4.0), -1);
}

// Assays given to one or two decimals meet class edges at round numbers; the
// quotient by the width misses them by a rounding (0.6 / 0.2 is
// 2.9999999999999996), which must not put the value a class low.
TEST(HistogramClasses, AValueOnAnEdgeFallsInTheClassAboveItOnBothScales)
{
    const struct
    {
        double dMin, dMax;
        int nClasses;
        bool bLogarithmic;
        double dValue;
        int nClass;
    } cases[] = {
        {0.0, 3.0, 15, false, 0.6, 3},      {0.0, 3.0, 15, false, 1.2, 6},
        {0.9, 2.1, 12, false, 1.2, 3},      {0.9, 2.1, 12, false, 1.5, 6},
        {0.9, 2.1, 12, false, 1.7, 8},      {0.01, 100.0, 4, true, 0.1, 1},
        {0.01, 100.0, 4, true, 1.0, 2},     {0.01, 100.0, 4, true, 10.0, 3},
        {1.0, 10000.0, 4, true, 1000.0, 3}, {0.0, 3.0, 15, false, 0.5999, 2},
        {0.01, 100.0, 4, true, 0.0999, 0},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(::testing::Message() << c.dValue << " in " << c.dMin << " to " << c.dMax << " / "
                                          << c.nClasses << (c.bLogarithmic ? " log" : ""));
        AssayInfo assay;
        assay.m_dHistMinValue = c.dMin;
        assay.m_dHistMaxValue = c.dMax;
        assay.m_nNbClasses = c.nClasses;
        const HistogramClassRange classes =
            c.bLogarithmic ? LogarithmicClassRange(assay) : LinearClassRange(assay);
        const double dValue = c.bLogarithmic ? std::log(c.dValue) : c.dValue;
        EXPECT_EQ(classes.ClassOf(dValue), c.nClass);
        EXPECT_EQ(classes.ClassHolding(dValue), c.nClass);
    }
}

TEST(HistogramClasses, LogarithmicClassesStartAtTheLogOfAThousandthAtLeast)
{
    AssayInfo assay;
    assay.m_dHistMinValue = 0.0;
    assay.m_dHistMaxValue = 1000.0;
    assay.m_nNbClasses = 3;
    const HistogramClassRange classes = LogarithmicClassRange(assay);
    EXPECT_DOUBLE_EQ(classes.dStart, std::log(0.001));
    EXPECT_DOUBLE_EQ(classes.dWidth, (std::log(1000.0) - std::log(0.001)) / 3.0);
    EXPECT_EQ(classes.ClassOf(std::log(0.0005)), 0); // between 0 and 0.001
    EXPECT_EQ(classes.ClassOf(std::log(0.5)), 1);
    EXPECT_EQ(classes.ClassOf(std::log(1000.0)), 2);

    // An upper limit of a thousandth leaves no logarithmic range: one class.
    assay.m_dHistMaxValue = 0.001;
    EXPECT_EQ(LogarithmicClassRange(assay).ClassOf(std::log(0.0005)), 0);
    assay.m_dHistMaxValue = 0.0;
    EXPECT_EQ(LogarithmicClassRange(assay).ClassOf(std::log(0.0005)), 0);
}

TEST(HistogramPercentiles, TakeTheValueOfRankPTimesNAndTheSmallestForRankZero)
{
    std::vector<double> twenty;
    for (int i = 1; i <= 20; ++i)
        twenty.push_back(100.0 - i); // 99 down to 80
    const CArray<double, double> sorted = SortedArray(twenty);
    EXPECT_EQ(PercentileOfSorted(sorted, 0.05), 80.0); // rank 1
    EXPECT_EQ(PercentileOfSorted(sorted, 0.16), 82.0); // rank 3
    EXPECT_EQ(PercentileOfSorted(sorted, 0.50), 89.0); // rank 10
    EXPECT_EQ(PercentileOfSorted(sorted, 0.95), 98.0); // rank 19

    const CArray<double, double> one = SortedArray({4.25});
    for (double p : {0.05, 0.16, 0.50, 0.84, 0.95})
        EXPECT_EQ(PercentileOfSorted(one, p), 4.25) << p;
    EXPECT_EQ(PercentileOfSorted(SortedArray({}), 0.5), 0.0);

    // Ranks in whole numbers: p = q / 100 of n values is rank floor(q n / 100).
    for (size_t n : {3u, 19u, 250u, 25000u})
    {
        const std::vector<double> values = RandomValues(n, 7u + static_cast<unsigned>(n));
        const CArray<double, double> array = SortedArray(values);
        for (int q : {5, 16, 50, 84, 95})
        {
            const size_t nRank = std::max<size_t>(1, static_cast<size_t>(q) * n / 100);
            EXPECT_EQ(PercentileOfSorted(array, q / 100.0), array[static_cast<INT_PTR>(nRank - 1)])
                << n << " " << q;
        }
    }
}

TEST(HistogramCumulativeLists, UpToTenThousandValuesHoldEveryValueOnce)
{
    for (size_t n : {0u, 1u, 9u, 10u, 19u, 1234u, 10000u})
    {
        SCOPED_TRACE(n);
        const CArray<double, double> sorted = SortedArray(RandomValues(n, static_cast<unsigned>(n) + 3));
        CArray<double, double> low, middle, high;
        BuildCumulativeLists(sorted, low, middle, high);
        EXPECT_EQ(static_cast<size_t>(low.GetSize()), n / 10);
        EXPECT_EQ(static_cast<size_t>(high.GetSize()), n / 10);
        std::vector<double> all(low.begin(), low.end());
        all.insert(all.end(), middle.begin(), middle.end());
        all.insert(all.end(), high.begin(), high.end());
        EXPECT_EQ(all, std::vector<double>(sorted.begin(), sorted.end()));
    }
}

TEST(HistogramCumulativeLists, TwentyFiveThousandValuesKeepTheTailsAndAnEvenMiddleSample)
{
    const CArray<double, double> sorted = SortedArray(RandomValues(25000, 11u));
    CArray<double, double> low, middle, high;
    BuildCumulativeLists(sorted, low, middle, high);
    ASSERT_EQ(low.GetSize(), 1000);
    ASSERT_EQ(middle.GetSize(), 8000);
    ASSERT_EQ(high.GetSize(), 1000);
    for (INT_PTR i = 0; i < 1000; ++i)
    {
        EXPECT_EQ(low[i], sorted[i]);
        EXPECT_EQ(high[i], sorted[24000 + i]);
    }
    // Step 23000 / 8000 = 23 / 8: entry i is rank 1001 + floor((2i + 1) x 23 / 16).
    for (INT_PTR i = 0; i < 8000; ++i)
        ASSERT_EQ(middle[i], sorted[1000 + (2 * i + 1) * 23 / 16]) << i;
}

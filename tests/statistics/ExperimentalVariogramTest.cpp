// Four composites on a line, worked out by hand: values 1, 3, 2, 6 at Y = 0, 1,
// 2, 3 and lags of 1.5 along the line, so that the pairs one apart fall in lag
// 0 (heads 1, 3, 2 and tails 3, 2, 6), two apart in lag 1 (1, 3 with 2, 6),
// three apart in lag 2 (1 with 6), and lag 3 stays empty.
#include "statistics/ExperimentalVariogram.h"
#include "data/CompositeSet.h"
#include "data/ProjectSettings.h"
#include "statistics/VariogramKinds.h"
#include "support/TestGlobals.h"
#include "support/core/ScreeningTestProject.h"
#include "support/core/VariogramTestProject.h"
#include "support/platform/ScriptedInteraction.h"

#include <gtest/gtest.h>

#include <cmath>

namespace
{
constexpr LONG kLags = 4;
const double kLn2 = std::log(2.0), kLn3 = std::log(3.0), kLn6 = std::log(6.0), kLn15 = std::log(1.5);

class FourPointVariogram : public ::testing::Test
{
protected:
    void SetUp() override
    {
        AddTestAssays(g_projectSettings, 1);
        OpenDataLimits(g_projectSettings);
        AssayInfo& assay = Assay();
        assay.m_bLogVariogram = 1;
        assay.m_bRelativeVariogram = 1;
        assay.m_bNormalizedVariogram = 1;
        // One relative-variogram cell holding the four samples: its mean is 3.
        g_projectSettings.m_nNbCellsX = g_projectSettings.m_nNbCellsY = g_projectSettings.m_nNbCellsZ = 1;
        g_projectSettings.m_dVarioMinX = g_projectSettings.m_dVarioMinY = g_projectSettings.m_dVarioMinZ =
            -1.0;
        AddTestDirection(g_projectSettings, "North", kLags, 0.0, 0.0, 10.0, 1.5);
        const double values[] = {1.0, 3.0, 2.0, 6.0};
        for (int i = 0; i < 4; ++i)
            AddTestComposite(g_compositeSet, "P", 0.0, i, 0.0, {values[i]});
    }

    static AssayInfo& Assay() { return g_projectSettings.m_aAssays[0]; }
    static const Direction& Dir() { return g_projectSettings.m_aDirections[0]; }

    void Run() { ASSERT_EQ(g_compositeSet.ScreenCompositesForVariograms(), 1); }

    static void ExpectLags(const Direction::DoubleTable& table, const std::vector<double>& expected)
    {
        for (size_t L = 0; L < expected.size(); ++L)
            EXPECT_NEAR(table[static_cast<INT_PTR>(L)][0], expected[L], 1e-12) << "lag " << L;
    }
    static void ExpectCounts(const Direction::LongTable& table, const std::vector<LONG>& expected)
    {
        for (size_t L = 0; L < expected.size(); ++L)
            EXPECT_EQ(table[static_cast<INT_PTR>(L)][0], expected[L]) << "lag " << L;
    }
};
} // namespace

TEST_F(FourPointVariogram, UsePowerTwoGivesEveryKindItsHalfMeanSquaredDifference)
{
    Run();
    const Direction& d = Dir();
    ExpectCounts(d.m_aNbPairs, {3, 2, 1, 0});
    ExpectLags(d.m_aDistance, {1.0, 2.0, 3.0, 0.0});
    ExpectLags(d.m_aMean, {17.0 / 6.0, 3.0, 3.5, 0.0});
    ExpectLags(d.m_aVariogram, {21.0 / 6.0, 10.0 / 4.0, 25.0 / 2.0, 0.0});

    ExpectCounts(d.m_aNbRelPairs, {3, 2, 1, 0});
    ExpectLags(d.m_aRelDistance, {1.0, 2.0, 3.0, 0.0});
    ExpectLags(d.m_aRelMean, {17.0 / 6.0, 3.0, 3.5, 0.0});
    ExpectLags(d.m_aRelVariogram, {21.0 / 6.0 / 9.0, 10.0 / 4.0 / 9.0, 25.0 / 2.0 / 9.0, 0.0});

    ExpectCounts(d.m_aNbLogPairs, {3, 2, 1, 0});
    ExpectLags(d.m_aLogMean,
               {(2 * kLn3 + 2 * kLn2 + kLn6) / 6.0, (kLn2 + kLn3 + kLn6) / 4.0, kLn6 / 2.0, 0.0});
    ExpectLags(d.m_aLogVariogram,
               {(2 * kLn3 * kLn3 + kLn15 * kLn15) / 6.0, 2 * kLn2 * kLn2 / 4.0, kLn6 * kLn6 / 2.0, 0.0});

    // The normal scores are those the run gave the composites, in their order.
    double s[4];
    for (int i = 0; i < 4; ++i)
        s[i] = g_compositeSet.m_aComposites[i].m_aNormalScores[0];
    auto sq = [](double x) { return x * x; };
    ExpectCounts(d.m_aNbNormPairs, {3, 2, 1, 0});
    ExpectLags(d.m_aNormVariogram, {(sq(s[0] - s[1]) + sq(s[1] - s[2]) + sq(s[2] - s[3])) / 6.0,
                                    (sq(s[0] - s[2]) + sq(s[1] - s[3])) / 4.0, sq(s[0] - s[3]) / 2.0, 0.0});
}

TEST_F(FourPointVariogram, CovarianceAndCorrelogramComeFromTheHeadTailSums)
{
    // Lag 0: head mean 2, tail mean 11/3, covariance -1/3, variances 2/3 and 26/9.
    const double dSpreads = std::sqrt(2.0 / 3.0 * 26.0 / 9.0);
    const struct
    {
        int nMethod;
        std::vector<double> expected;
    } cases[] = {
        // Lag 1 is perfectly correlated; lag 2 has one pair, no spread; lag 3 no pair.
        {kUseCovariance, {dSpreads + 1.0 / 3.0, 0.0, 0.0, 0.0}},
        {kUseCorrelogram, {1.0 + 1.0 / 3.0 / dSpreads, 0.0, 1.0, 0.0}},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.nMethod);
        ResetTestGlobals();
        SetUp();
        Assay().m_nCalculationMethod = c.nMethod;
        Run();
        ExpectLags(Dir().m_aVariogram, c.expected);
        // The relative kind has only the power form.
        ExpectLags(Dir().m_aRelVariogram, {0.0, 0.0, 0.0, 0.0});
        ExpectCounts(Dir().m_aNbRelPairs, {3, 2, 1, 0});
    }
}

TEST_F(FourPointVariogram, IndicatorsFormOnlyTheAbsoluteKind)
{
    Assay().m_bUseIndicator = 1;
    Assay().m_dIndicatorCutoff = 2.5; // indicators 0, 1, 0, 1
    Run();
    const Direction& d = Dir();
    ExpectLags(d.m_aVariogram, {3.0 / 6.0, 0.0, 1.0 / 2.0, 0.0});
    ExpectCounts(d.m_aNbRelPairs, {0, 0, 0, 0});
    // The logarithmic pairs are counted, but have neither distance nor value.
    ExpectCounts(d.m_aNbLogPairs, {3, 2, 1, 0});
    ExpectLags(d.m_aLogDistance, {0.0, 0.0, 0.0, 0.0});
    ExpectLags(d.m_aLogVariogram, {0.0, 0.0, 0.0, 0.0});
    ExpectLags(d.m_aNormVariogram, {0.0, 0.0, 0.0, 0.0});
    EXPECT_EQ(d.m_aGraphPoints[kVariogramAbsolute][0].GetSize(), kLags);
    for (int nKind : {kVariogramLogarithmic, kVariogramRelative, kVariogramNormalScores})
        EXPECT_TRUE(d.m_aGraphPoints[nKind][0].IsEmpty()) << nKind;
}

TEST_F(FourPointVariogram, APowerOtherThanTwoHasNoRelativeVariogram)
{
    Assay().m_dPower = 1.5;
    Run();
    const Direction& d = Dir();
    ExpectLags(d.m_aVariogram, {(std::pow(2.0, 1.5) + 1.0 + std::pow(4.0, 1.5)) / 6.0,
                                (1.0 + std::pow(3.0, 1.5)) / 4.0, std::pow(5.0, 1.5) / 2.0, 0.0});
    ExpectCounts(d.m_aNbRelPairs, {3, 2, 1, 0});
    ExpectLags(d.m_aRelVariogram, {0.0, 0.0, 0.0, 0.0});
    ExpectLags(d.m_aRelDistance, {0.0, 0.0, 0.0, 0.0});
    ExpectLags(d.m_aRelMean, {0.0, 0.0, 0.0, 0.0});
}

TEST_F(FourPointVariogram, GraphPointsSitAtTheMeanDistanceOrTheEmptyLagsCentre)
{
    g_projectSettings.m_aDirections[0].m_aMarkerSize[0] = 0;
    g_projectSettings.m_aDirections[0].m_aVisible[0] = 0;
    Run();
    const Direction& d = Dir();
    EXPECT_TRUE(d.m_bGraphPointsReady);
    const CArray<DPoint3D>& points = d.m_aGraphPoints[kVariogramAbsolute][0];
    ASSERT_EQ(points.GetSize(), kLags);
    EXPECT_EQ(points[0], DPoint3D(1.0, 21.0 / 6.0, 0.0));
    EXPECT_EQ(points[2], DPoint3D(3.0, 12.5, 0.0));
    EXPECT_EQ(points[3], DPoint3D(3.5 * 1.5, 0.0, 0.0));
    EXPECT_EQ(d.m_aGraphPoints[kVariogramRelative][0].GetSize(), kLags);
    EXPECT_EQ(d.m_aVisible[0], 1);
    EXPECT_EQ(d.m_aMarkerSize[0], 40);
}

TEST(HeadTailVariogram, ACorrelogramWithoutSpreadIsOneEvenWhenRoundingLeavesSome)
{
    // Ten heads of 0.1 and ten tails of 0.3: the sums carry rounding, the spread is none.
    double dHeads = 0, dTails = 0, dSquaredHeads = 0, dSquaredTails = 0, dProducts = 0;
    for (int i = 0; i < 10; ++i)
    {
        dHeads += 0.1;
        dTails += 0.3;
        dSquaredHeads += 0.1 * 0.1;
        dSquaredTails += 0.3 * 0.3;
        dProducts += 0.1 * 0.3;
    }
    EXPECT_EQ(
        HeadTailVariogram(dHeads, dTails, dSquaredHeads, dSquaredTails, dProducts, 10.0, kUseCorrelogram),
        1.0);
    EXPECT_NEAR(
        HeadTailVariogram(dHeads, dTails, dSquaredHeads, dSquaredTails, dProducts, 10.0, kUseCovariance), 0.0,
        1e-15);
}

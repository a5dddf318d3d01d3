// What a double-click finds under the mouse: the nearest lag with pairs, the
// histogram class that holds a value, the nearest scattergram sample and the
// value at a place on a logarithmic axis.
#include "statistics/GraphPicking.h"

#include "data/AssayInfo.h"
#include "data/CompositeSet.h"
#include "data/ProjectSettings.h"
#include "statistics/Correlation.h"
#include "support/core/ScreeningTestProject.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>

namespace
{
// A direction showing, for assay 0, absolute points at the given (distance,
// gamma) with the given pair counts, and logarithmic points 100 higher with
// pairs everywhere.
Direction DirectionWith(const char* pszName, std::initializer_list<std::array<double, 3>> lags,
                        BOOL bVisible = TRUE)
{
    Direction d(1);
    d.m_strName = pszName;
    d.m_nNbLags = static_cast<LONG>(lags.size());
    d.m_bGraphPointsReady = 1;
    d.m_aGraphPoints.SetSize(Direction::kNbKinds);
    for (auto& kind : d.m_aGraphPoints)
        kind.SetSize(1);
    d.SizeTables(d.m_nNbLags, 1);
    LONG i = 0;
    for (const auto& lag : lags)
    {
        d.m_aGraphPoints[0][0].Add(DPoint3D(lag[0], lag[1], 0.0));
        d.m_aGraphPoints[1][0].Add(DPoint3D(lag[0], lag[1] + 100.0, 0.0));
        d.m_aNbPairs[i][0] = static_cast<LONG>(lag[2]);
        d.m_aNbLogPairs[i][0] = 50 + i;
        ++i;
    }
    d.m_aVisible[0] = bVisible;
    return d;
}

class NearestLagTest : public testing::Test
{
protected:
    void SetUp() override
    {
        g_projectSettings.m_nActiveItem = 0;
        g_projectSettings.m_nVariogramType = 0;
    }
    CArray<Direction> directions;
};
} // namespace

TEST_F(NearestLagTest, ChoosesTheNearestLagWithPairsOfTheShownDirections)
{
    directions.Add(DirectionWith("EW", {{10, 1.0, 5}, {20, 2.0, 0}, {30, 3.0, 8}}));
    directions.Add(DirectionWith("Hidden", {{20, 2.0, 9}}, FALSE));
    directions.Add(DirectionWith("NS", {{12, 1.5, 4}, {24, 2.5, 6}}));
    const struct
    {
        const char* name;
        double x;
        double y;
        INT_PTR nDirection;
        INT_PTR nLag;
        LONG nPairs;
    } cases[] = {
        {"ExactlyOnALag", 30, 3.0, 0, 2, 8},
        {"LagWithoutPairsIsSkipped", 20, 2.0, 2, 1, 6}, // (24, 2.5) lies 4.03 away, (12, 1.5) 8.02
        {"HiddenDirectionIsSkipped", 20.5, 2.0, 2, 1, 6},
        {"OtherDirectionNearer", 12.5, 1.4, 2, 0, 4},
        {"TieGoesToTheFirstFound", 11, 1.25, 0, 0, 5}, // 1.031 from (10, 1) and from (12, 1.5)
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        const std::optional<PickedLag> picked = NearestLag(directions, c.x, c.y, g_projectSettings);
        ASSERT_TRUE(picked.has_value());
        EXPECT_EQ(picked->nDirection, c.nDirection);
        EXPECT_EQ(picked->nLag, c.nLag);
        EXPECT_EQ(picked->nPairs, c.nPairs);
        EXPECT_EQ(picked->dDistance, directions[c.nDirection].m_aGraphPoints[0][0][c.nLag].m_dX);
        EXPECT_EQ(picked->dGamma, directions[c.nDirection].m_aGraphPoints[0][0][c.nLag].m_dY);
    }
}

TEST_F(NearestLagTest, ShownKindGivesThePointsAndPairs)
{
    directions.Add(DirectionWith("EW", {{10, 1.0, 0}, {30, 3.0, 0}}));
    g_projectSettings.m_nVariogramType = 1;
    const std::optional<PickedLag> picked = NearestLag(directions, 29, 104, g_projectSettings);
    ASSERT_TRUE(picked.has_value());
    EXPECT_EQ(picked->nLag, 1);
    EXPECT_EQ(picked->nPairs, 51);
    EXPECT_EQ(picked->dGamma, 103.0);
}

TEST_F(NearestLagTest, NothingQualifiesWithoutDirectionsOrPairs)
{
    EXPECT_FALSE(NearestLag(directions, 10, 1, g_projectSettings).has_value());
    directions.Add(DirectionWith("EW", {{10, 1.0, 0}, {30, 3.0, 0}}));
    directions.Add(DirectionWith("Hidden", {{20, 2.0, 9}}, FALSE));
    EXPECT_FALSE(NearestLag(directions, 10, 1, g_projectSettings).has_value());
    g_projectSettings.m_nActiveItem = 3; // an assay the directions do not have
    directions.Add(DirectionWith("NS", {{10, 1.0, 4}}));
    EXPECT_FALSE(NearestLag(directions, 10, 1, g_projectSettings).has_value());
}

TEST(HistogramClassAt, ReportsTheClassWhoseSpanHoldsTheValueWithItsSampleCount)
{
    AssayInfo assay;
    assay.m_dHistMinValue = 0.0;
    assay.m_dHistMaxValue = 10.0;
    assay.m_nNbClasses = 5; // width 2
    assay.m_nHistSamples = 49;
    assay.m_nHistLogSamples = 7; // the logarithmic scale's own count plays no part here
    // Percent of the 49 samples, as the histogram run stores them.
    const int counts[5] = {1, 12, 20, 9, 7};
    assay.m_aClassFrequencies.RemoveAll();
    for (int n : counts)
        assay.m_aClassFrequencies.Add(n * 100.0 / 49);
    const struct
    {
        double x;
        int nClass; // -1: none
    } cases[] = {
        {0.0, 0}, {1.999, 0}, {2.0, 1}, {5.5, 2}, {7.0, 3}, {9.99, 4}, {10.0, 4}, {10.01, -1}, {-0.01, -1},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.x);
        const std::optional<PickedClass> picked = HistogramClassAt(assay, false, c.x);
        ASSERT_EQ(picked.has_value(), c.nClass >= 0);
        if (!picked)
            continue;
        EXPECT_EQ(picked->nClass, c.nClass);
        EXPECT_EQ(picked->nSamples, counts[c.nClass]);
        EXPECT_EQ(picked->dFrequency, assay.m_aClassFrequencies[c.nClass]);
    }
    // The case the rounding is for: 9 x 100 / 49 of 49, over 100, lies just above 9.
    EXPECT_NE(9 * 100.0 / 49 * 49 / 100, 9.0);
}

TEST(HistogramClassAt, LogarithmicScaleSpansEqualStepsOfTheLogarithmAndCountsItsOwnSamples)
{
    AssayInfo assay;
    assay.m_dHistMinValue = 1.0;
    assay.m_dHistMaxValue = std::exp(5.0);
    assay.m_nNbClasses = 5; // ln 1 = 0 to 5, width 1
    assay.m_nHistSamples = 12;
    assay.m_nHistLogSamples = 10;
    assay.m_aLogClassFrequencies.RemoveAll();
    for (double f : {10.0, 20.0, 30.0, 30.0, 10.0})
        assay.m_aLogClassFrequencies.Add(f);
    const std::optional<PickedClass> picked = HistogramClassAt(assay, true, std::log(10.0)); // 2.30
    ASSERT_TRUE(picked.has_value());
    EXPECT_EQ(picked->nClass, 2);
    EXPECT_EQ(picked->nSamples, 3); // 30 % of the 10 logarithms
    EXPECT_EQ(picked->dFrequency, 30.0);
    EXPECT_FALSE(HistogramClassAt(assay, true, -0.5).has_value());

    // A lower limit below 0.001 starts the classes at ln 0.001.
    assay.m_dHistMinValue = 0.0;
    assay.m_dHistMaxValue = 1000.0; // ln 0.001 to ln 1000: -6.91 to 6.91, width 2.76
    const std::optional<PickedClass> low = HistogramClassAt(assay, true, std::log(0.002));
    ASSERT_TRUE(low.has_value());
    EXPECT_EQ(low->nClass, 0);
    EXPECT_EQ(low->nSamples, 1);
    EXPECT_FALSE(HistogramClassAt(assay, true, std::log(0.0005)).has_value());
}

TEST(NearestScattergramSample, NearestOfTheSamplesTheVariantShows)
{
    CompositeSet composites;
    AddTestComposite(composites, "A", 0, 0, 0, {1.0, 1.0});
    AddTestComposite(composites, "B", 0, 0, 0, {2.0, 2.0});
    AddTestComposite(composites, "C", 0, 0, 0, {2.1, 2.1});
    for (Composite& c : composites.m_aComposites)
        for (auto& marks : c.m_aScatFlags)
            marks.SetSize(1);
    composites.m_aComposites[0].m_aScatFlags[kScatXY][0] = 1;
    composites.m_aComposites[1].m_aScatFlags[kScatXY][0] = 1;
    composites.m_aComposites[2].m_aScatFlags[kScatXLogY][0] = 1;
    Correlation scattergram;
    scattergram.m_nAssayX = 0;
    scattergram.m_nAssayY = 1;

    EXPECT_EQ(NearestScattergramSample(composites, scattergram, 0, kScatXY, 2.2, 2.2), 1);
    EXPECT_EQ(NearestScattergramSample(composites, scattergram, 0, kScatXY, 1.5, 1.5), 0); // tie: first
    // Two logarithmic axes show the plain pairs.
    EXPECT_EQ(NearestScattergramSample(composites, scattergram, 0, kScatLogXLogY, 2.2, 2.2), 1);
    EXPECT_EQ(NearestScattergramSample(composites, scattergram, 0, kScatXLogY, 0.0, 0.0), 2);
    EXPECT_FALSE(NearestScattergramSample(composites, scattergram, 0, kScatLogXY, 1, 1).has_value());
    EXPECT_FALSE(NearestScattergramSample(composites, scattergram, 1, kScatXY, 1, 1).has_value());
}

TEST(LogarithmicAxisValue, InvertsTheDecadeMappingOfTheAxis)
{
    EXPECT_NEAR(LogarithmicAxisValue(0.01, 100.0, 0.0, 26000.0), 0.01, 1e-12);
    EXPECT_NEAR(LogarithmicAxisValue(0.01, 100.0, 13000.0, 26000.0), 1.0, 1e-12);
    EXPECT_NEAR(LogarithmicAxisValue(0.01, 100.0, 26000.0, 26000.0), 100.0, 1e-10);
    // The axis starts at 0.001 and reaches at least 0.01.
    EXPECT_NEAR(LogarithmicAxisValue(0.0, 0.001, 26000.0, 26000.0), 0.01, 1e-14);
    EXPECT_NEAR(LogarithmicAxisValue(-5.0, 0.001, 0.0, 26000.0), 0.001, 1e-15);
}

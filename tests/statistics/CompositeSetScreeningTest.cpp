#include "data/CompositeSet.h"

#include "data/ProjectSettings.h"
#include "support/core/ScreeningTestProject.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <random>
#include <vector>

namespace
{
// The standard normal deviate of p by bisection on the closed-form distribution.
double NormalDeviate(double p)
{
    double lo = -10.0;
    double hi = 10.0;
    for (int i = 0; i < 200; ++i)
    {
        const double mid = 0.5 * (lo + hi);
        (0.5 * std::erfc(-mid / std::sqrt(2.0)) < p ? lo : hi) = mid;
    }
    return 0.5 * (lo + hi);
}

// Normal scores of a control set of equally weighted values: each distinct
// value gets the mean deviate of the mid-ranks its copies hold; any other value
// is interpolated (or extrapolated) along the nearest interval.
class IndependentScores
{
public:
    explicit IndependentScores(std::vector<double> control)
    {
        std::sort(control.begin(), control.end());
        const double n = static_cast<double>(control.size());
        std::map<double, std::pair<double, int>> sums;
        for (size_t i = 0; i < control.size(); ++i)
        {
            auto& [sum, count] = sums[control[i]];
            sum += NormalDeviate((static_cast<double>(i) + 0.5) / n);
            ++count;
        }
        for (const auto& [value, entry] : sums)
        {
            m_values.push_back(value);
            m_scores.push_back(entry.first / entry.second);
        }
    }
    double operator()(double v) const
    {
        size_t i = 0;
        while (i + 2 < m_values.size() && m_values[i + 1] < v)
            ++i;
        const double t = (v - m_values[i]) / (m_values[i + 1] - m_values[i]);
        return m_scores[i] + t * (m_scores[i + 1] - m_scores[i]);
    }

private:
    std::vector<double> m_values;
    std::vector<double> m_scores;
};

void AddComposites(CompositeSet& set, const std::vector<double>& values)
{
    for (double v : values)
        AddTestComposite(set, "S", 0.0, 0.0, 0.0, {v});
}
} // namespace

TEST(NormalScores, LoadedCompositesGetTheScoresOfTheirOwnDistribution)
{
    std::mt19937 random(7);
    std::uniform_real_distribution<double> value(0.0, 50.0);
    for (int n : {2, 3, 10, 101})
    {
        ProjectSettings settings;
        AddTestAssays(settings, 1);
        CompositeSet set;
        std::vector<double> values;
        for (int i = 0; i < n; ++i)
            values.push_back(std::round(value(random)));
        AddComposites(set, values);
        set.CalculateNormalScores(settings);
        const IndependentScores expected(values);
        for (INT_PTR i = 0; i < set.m_aComposites.GetSize(); ++i)
            EXPECT_NEAR(set.m_aComposites[i].m_aNormalScores[0], expected(values[i]), 2e-6) << n << " " << i;
    }
}

TEST(NormalScores, EqualValuesShareTheMeanOfTheirScores)
{
    ProjectSettings settings;
    AddTestAssays(settings, 1);
    CompositeSet set;
    AddComposites(set, {4.0, 2.0, 1.0, 2.0});
    set.CalculateNormalScores(settings);
    // Ranks 2 and 3 of 4 are the deviates of 3/8 and 5/8, whose mean is 0.
    EXPECT_NEAR(set.m_aComposites[1].m_aNormalScores[0], 0.0, 1e-9);
    EXPECT_EQ(set.m_aComposites[1].m_aNormalScores[0], set.m_aComposites[3].m_aNormalScores[0]);
    EXPECT_NEAR(set.m_aComposites[2].m_aNormalScores[0], NormalDeviate(1.0 / 8.0), 2e-6);
    EXPECT_NEAR(set.m_aComposites[0].m_aNormalScores[0], NormalDeviate(7.0 / 8.0), 2e-6);
}

TEST(NormalScores, AnExternalDistributionIsExtrapolatedAlongItsEndIntervals)
{
    ProjectSettings settings;
    AddTestAssays(settings, 2);
    settings.m_aAssays[1].m_bNormalizedVariogram = 1;
    settings.m_aUseExternalDistribution[1] = 1;
    CompositeSet& external = settings.m_aDistributionComposites[1];
    for (double v : {10.0, 20.0, 30.0, 40.0})
        AddTestComposite(external, "E", 0.0, 0.0, 0.0, {0.0, v});
    // A composite beyond the count is not part of the distribution.
    AddTestComposite(external, "E", 0.0, 0.0, 0.0, {0.0, 1000.0});
    external.m_nNbComposites = 4;

    CompositeSet set;
    for (double v : {5.0, 25.0, 40.0, 60.0})
        AddTestComposite(set, "S", 0.0, 0.0, 0.0, {v, v});
    set.CalculateNormalScores(settings);

    const IndependentScores expected({10.0, 20.0, 30.0, 40.0});
    const double low = NormalDeviate(1.0 / 8.0);
    const double second = NormalDeviate(3.0 / 8.0);
    EXPECT_NEAR(set.m_aComposites[0].m_aNormalScores[1], low - 0.5 * (second - low), 2e-6);
    EXPECT_NEAR(set.m_aComposites[1].m_aNormalScores[1], 0.0, 1e-9);
    EXPECT_NEAR(set.m_aComposites[2].m_aNormalScores[1], NormalDeviate(7.0 / 8.0), 2e-6);
    EXPECT_NEAR(set.m_aComposites[3].m_aNormalScores[1], expected(60.0), 2e-6);
    EXPECT_NEAR(set.m_aComposites[3].m_aNormalScores[1], -(low - 2.0 * (second - low)), 2e-6);

    // Assay 0 keeps the loaded composites' own distribution.
    const IndependentScores own({5.0, 25.0, 40.0, 60.0});
    EXPECT_NEAR(set.m_aComposites[0].m_aNormalScores[0], own(5.0), 2e-6);
}

TEST(NormalScores, TheExternalSetNeedsTheNormalScoreVariogramToo)
{
    ProjectSettings settings;
    AddTestAssays(settings, 1);
    settings.m_aUseExternalDistribution[0] = 1;
    AddComposites(settings.m_aDistributionComposites[0], {100.0, 200.0});
    CompositeSet set;
    AddComposites(set, {1.0, 2.0});
    set.CalculateNormalScores(settings);
    EXPECT_NEAR(set.m_aComposites[0].m_aNormalScores[0], NormalDeviate(0.25), 2e-6);
    EXPECT_NEAR(set.m_aComposites[1].m_aNormalScores[0], NormalDeviate(0.75), 2e-6);
}

TEST(NormalScores, ADistributionOfFewerThanTwoValuesScoresZero)
{
    for (const std::vector<double>& values : {std::vector<double>{3.0}, std::vector<double>{3.0, 3.0, 3.0}})
    {
        ProjectSettings settings;
        AddTestAssays(settings, 1);
        CompositeSet set;
        AddComposites(set, values);
        for (Composite& composite : set.m_aComposites)
            composite.m_aNormalScores[0] = 9.0;
        set.CalculateNormalScores(settings);
        for (const Composite& composite : set.m_aComposites)
            EXPECT_EQ(composite.m_aNormalScores[0], 0.0);
    }

    // An external set without composites.
    ProjectSettings settings;
    AddTestAssays(settings, 1);
    settings.m_aAssays[0].m_bNormalizedVariogram = 1;
    settings.m_aUseExternalDistribution[0] = 1;
    CompositeSet set;
    AddComposites(set, {1.0, 2.0});
    set.CalculateNormalScores(settings);
    EXPECT_EQ(set.m_aComposites[0].m_aNormalScores[0], 0.0);
}

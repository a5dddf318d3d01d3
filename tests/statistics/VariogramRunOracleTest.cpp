// The whole variogram run against a brute-force computation written apart:
// every unordered pair, every direction, the lag class and angular window
// worked out from the pair vector and the direction's unit vector.
#include "data/CompositeSet.h"
#include "data/ProjectSettings.h"
#include "support/core/ScreeningTestProject.h"
#include "support/core/VariogramTestProject.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <vector>

namespace
{
struct Limits
{
    const char* pszName;
    bool bUse;
    double dMaxDx, dMaxDy, dMaxDz;
};

void PrintTo(const Limits& limits, std::ostream* os)
{
    *os << limits.pszName;
}

struct Point
{
    double x, y, z;
    std::vector<double> values, scores;
};

// Sums of one kind at one lag.
struct KindSums
{
    long nPairs = 0;
    double dDistance = 0.0, dMean = 0.0, dVariogram = 0.0;

    void Add(double d, double h, double t, double dTerm)
    {
        ++nPairs;
        dDistance += d;
        dMean += h + t;
        dVariogram += dTerm;
    }
};

struct OracleLag
{
    KindSums absolute, logarithmic, relative, normal;
};

constexpr int kAssays = 2;
const double kPowers[kAssays] = {2.0, 1.5};

struct OracleDirection
{
    double dAzimuth, dDip, dTolerance, dLag;
    int nLags;
};

const OracleDirection kDirections[] = {
    {0.0, 0.0, 45.0, 10.0, 8}, {60.0, 0.0, 30.0, 15.0, 6}, {30.0, 45.0, 40.0, 12.0, 7}, // dipping
};

class VariogramRunOracle : public ::testing::TestWithParam<Limits>
{
protected:
    void SetUp() override
    {
        AddTestAssays(g_projectSettings, kAssays);
        OpenDataLimits(g_projectSettings);
        for (int a = 0; a < kAssays; ++a)
        {
            AssayInfo& assay = g_projectSettings.m_aAssays[a];
            assay.m_dPower = kPowers[a];
            assay.m_bLogVariogram = 1;
            assay.m_bNormalizedVariogram = 1;
        }
        // The relative kind of the first assay over one cell holding every sample.
        g_projectSettings.m_aAssays[0].m_bRelativeVariogram = 1;
        g_projectSettings.m_nNbCellsX = g_projectSettings.m_nNbCellsY = g_projectSettings.m_nNbCellsZ = 1;
        g_projectSettings.m_dVarioMinX = g_projectSettings.m_dVarioMinY = g_projectSettings.m_dVarioMinZ =
            -1.0;
        for (const OracleDirection& d : kDirections)
            AddTestDirection(g_projectSettings, "D", d.nLags, d.dAzimuth, d.dDip, d.dTolerance, d.dLag);

        std::mt19937 random(20261212);
        std::uniform_real_distribution<double> coordinate(0.0, 60.0);
        std::lognormal_distribution<double> grade(0.0, 1.0);
        for (int i = 0; i < 40; ++i)
        {
            const double x = coordinate(random), y = coordinate(random), z = coordinate(random) * 2.0;
            // Every seventh value is 0, which has no logarithm.
            const double v0 = i % 7 == 3 ? 0.0 : grade(random);
            const double v1 = grade(random) * 10.0;
            AddTestComposite(g_compositeSet, "C", x, y, z, {v0, v1});
        }
        const Limits& limits = GetParam();
        g_projectSettings.m_bUseMaxDx = g_projectSettings.m_bUseMaxDy = g_projectSettings.m_bUseMaxDz =
            limits.bUse ? 1 : 0;
        g_projectSettings.m_dMaxDx = limits.dMaxDx;
        g_projectSettings.m_dMaxDy = limits.dMaxDy;
        g_projectSettings.m_dMaxDz = limits.dMaxDz;
    }

    // The oracle's sums, [direction][lag][assay], over the composites as the run left them.
    std::vector<std::vector<std::vector<OracleLag>>> Oracle() const
    {
        std::vector<Point> points;
        std::vector<double> cellSums(kAssays, 0.0);
        for (const Composite& c : g_compositeSet.m_aComposites)
        {
            Point p{c.m_pos.m_dX, c.m_pos.m_dY, c.m_pos.m_dZ, {}, {}};
            for (int a = 0; a < kAssays; ++a)
            {
                p.values.push_back(c.m_aValues[a]);
                p.scores.push_back(c.m_aNormalScores[a]);
                cellSums[a] += c.m_aValues[a];
            }
            points.push_back(p);
        }
        const double dCellMean = cellSums[0] / static_cast<double>(points.size());
        double dLargest = 0.0;
        for (const OracleDirection& d : kDirections)
            dLargest = std::max(dLargest, d.nLags * d.dLag);

        std::vector<std::vector<std::vector<OracleLag>>> sums;
        for (const OracleDirection& d : kDirections)
            sums.emplace_back(d.nLags, std::vector<OracleLag>(kAssays));
        const Limits& limits = GetParam();
        for (size_t i = 0; i < points.size(); ++i)
        {
            for (size_t j = i + 1; j < points.size(); ++j)
            {
                const Point& h = points[i];
                const Point& t = points[j];
                const double dx = t.x - h.x, dy = t.y - h.y, dz = t.z - h.z;
                if (limits.bUse && (std::fabs(dx) > limits.dMaxDx || std::fabs(dy) > limits.dMaxDy ||
                                    std::fabs(dz) > limits.dMaxDz))
                    continue;
                const double dist = std::hypot(dx, dy, dz);
                if (dist < 0.001 || dist > dLargest)
                    continue;
                for (size_t k = 0; k < std::size(kDirections); ++k)
                {
                    const OracleDirection& d = kDirections[k];
                    const int nLag = static_cast<int>(std::floor(dist / d.dLag));
                    if (nLag >= d.nLags)
                        continue;
                    const UnitVector u = DirectionVector(d.dAzimuth, d.dDip);
                    const double dCos = (dx * u.x + dy * u.y + dz * u.z) / dist;
                    if (std::fabs(dCos) < std::cos(d.dTolerance / 2.0 * std::numbers::pi / 180.0))
                        continue;
                    for (int a = 0; a < kAssays; ++a)
                    {
                        OracleLag& lag = sums[k][nLag][a];
                        const double p = kPowers[a];
                        const double vh = h.values[a], vt = t.values[a];
                        lag.absolute.Add(dist, vh, vt, std::pow(std::fabs(vh - vt), p));
                        if (a == 0)
                            lag.relative.Add(dist, vh, vt,
                                             std::pow(std::fabs(vh - vt), p) / (dCellMean * dCellMean));
                        if (vh > 0.0 && vt > 0.0)
                        {
                            const double lh = std::log(vh), lt = std::log(vt);
                            lag.logarithmic.Add(dist, lh, lt, std::pow(std::fabs(lh - lt), p));
                        }
                        const double sh = h.scores[a], st = t.scores[a];
                        lag.normal.Add(dist, sh, st, std::pow(std::fabs(sh - st), p));
                    }
                }
            }
        }
        return sums;
    }
};

// Counts exactly; mean distance, mean and variogram value to rounding.
void ExpectKind(const KindSums& expected, LONG nPairs, double dDistance, double dMean, double dVariogram,
                const char* pszKind)
{
    SCOPED_TRACE(pszKind);
    ASSERT_EQ(nPairs, expected.nPairs);
    if (expected.nPairs == 0)
        return;
    const double n = static_cast<double>(expected.nPairs);
    EXPECT_NEAR(dDistance, expected.dDistance / n, 1e-9 * (1.0 + dDistance));
    EXPECT_NEAR(dMean, expected.dMean / (2.0 * n), 1e-9 * (1.0 + std::fabs(dMean)));
    EXPECT_NEAR(dVariogram, expected.dVariogram / (2.0 * n), 1e-9 * (1.0 + std::fabs(dVariogram)));
}
} // namespace

TEST_P(VariogramRunOracle, EveryKindOfEveryDirectionLagAndAssayAgreesWithBruteForce)
{
    ASSERT_EQ(g_compositeSet.ScreenCompositesForVariograms(), 1);
    const auto expected = Oracle();
    long nPairsSeen = 0;
    for (size_t k = 0; k < std::size(kDirections); ++k)
    {
        const Direction& dir = g_projectSettings.m_aDirections[static_cast<INT_PTR>(k)];
        for (int L = 0; L < kDirections[k].nLags; ++L)
        {
            for (int a = 0; a < kAssays; ++a)
            {
                SCOPED_TRACE(testing::Message() << "direction " << k << " lag " << L << " assay " << a);
                const OracleLag& lag = expected[k][L][a];
                ExpectKind(lag.absolute, dir.m_aNbPairs[L][a], dir.m_aDistance[L][a], dir.m_aMean[L][a],
                           dir.m_aVariogram[L][a], "absolute");
                ExpectKind(lag.logarithmic, dir.m_aNbLogPairs[L][a], dir.m_aLogDistance[L][a],
                           dir.m_aLogMean[L][a], dir.m_aLogVariogram[L][a], "logarithmic");
                ExpectKind(lag.normal, dir.m_aNbNormPairs[L][a], dir.m_aNormDistance[L][a],
                           dir.m_aNormMean[L][a], dir.m_aNormVariogram[L][a], "normal scores");
                if (a == 0)
                    ExpectKind(lag.relative, dir.m_aNbRelPairs[L][a], dir.m_aRelDistance[L][a],
                               dir.m_aRelMean[L][a], dir.m_aRelVariogram[L][a], "relative");
                else
                    EXPECT_EQ(dir.m_aNbRelPairs[L][a], 0);
                nPairsSeen += lag.absolute.nPairs;
            }
        }
    }
    // The fixture must exercise the comparison.
    EXPECT_GT(nPairsSeen, 50);
}

INSTANTIATE_TEST_SUITE_P(Limits, VariogramRunOracle,
                         ::testing::Values(Limits{"NoDistanceLimits", false, 0.0, 0.0, 0.0},
                                           Limits{"DistanceLimits", true, 30.0, 40.0, 30.0}),
                         [](const auto& caseInfo) { return std::string(caseInfo.param.pszName); });

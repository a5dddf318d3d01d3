// The angular window in both pair loops, on a regular grid where many pairs
// lie exactly square to the direction: a tolerance of 180 degrees holds every
// pair within reach, a narrower one still leaves out the square pairs. The
// counts are made here pair by pair, from the grid and the direction's angles.
#include "data/CompositeSet.h"
#include "data/InputDataType.h"
#include "data/ProjectSettings.h"
#include "statistics/ExperimentalVariogram.h"
#include "statistics/VariogramPairLoop.h"
#include "statistics/VariogramSampleStatistics.h"
#include "support/core/PlainVariogramPairLoop.h"
#include "support/core/ScreeningTestProject.h"
#include "support/core/VariogramTestProject.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

namespace
{
struct WindowCase
{
    const char* pszName;
    double dAzimuth, dDip, dTolerance;
};

void PrintTo(const WindowCase& windowCase, std::ostream* os)
{
    *os << windowCase.pszName;
}

// A lag that no distance on the grid falls on the edge of.
constexpr double kLag = 7.3;
constexpr LONG kLags = 6;
constexpr double kSpacing = 10.0;
constexpr int kNodesX = 6, kNodesY = 5, kNodesZ = 3;

struct GridPoint
{
    double x, y, z;
};

// Listed bench by bench, so that the list is sorted by Z.
std::vector<GridPoint> Grid()
{
    std::vector<GridPoint> points;
    for (int k = 0; k < kNodesZ; ++k)
        for (int j = 0; j < kNodesY; ++j)
            for (int i = 0; i < kNodesX; ++i)
                points.push_back({1000.0 + kSpacing * i, 2000.0 + kSpacing * j, 300.0 + kSpacing * k});
    return points;
}

// The pairs of each lag: every pair within reach for a window of 180 degrees
// or more; else those whose angle to the direction lies within half the
// tolerance. Also counts the pairs within reach square to the direction.
std::vector<LONG> PairsCountedApart(const WindowCase& windowCase, LONG& nSquarePairs)
{
    const std::vector<GridPoint> points = Grid();
    const UnitVector u = DirectionVector(windowCase.dAzimuth, windowCase.dDip);
    const double dCosHalf = std::cos(windowCase.dTolerance / 2.0 * std::numbers::pi / 180.0);
    std::vector<LONG> anPairs(kLags, 0);
    nSquarePairs = 0;
    for (std::size_t i = 0; i < points.size(); ++i)
    {
        for (std::size_t j = i + 1; j < points.size(); ++j)
        {
            const double dx = points[j].x - points[i].x;
            const double dy = points[j].y - points[i].y;
            const double dz = points[j].z - points[i].z;
            const double d = std::hypot(dx, dy, dz);
            const auto nLag = static_cast<std::size_t>(std::floor(d / kLag));
            if (nLag >= anPairs.size())
                continue;
            const double dCos = (dx * u.x + dy * u.y + dz * u.z) / d;
            if (std::fabs(dCos) < 1e-9)
                ++nSquarePairs;
            if (windowCase.dTolerance >= 180.0 || std::fabs(dCos) >= dCosHalf)
                ++anPairs[nLag];
        }
    }
    return anPairs;
}

// The absolute pairs of each lag of one direction, as the loop counts them.
template <class Loop> std::vector<LONG> PairsCountedByLoop(const WindowCase& windowCase)
{
    ProjectSettings settings;
    AddTestAssays(settings, 1);
    OpenDataLimits(settings);
    ResetVariogramStatistics(settings.m_aAssays);
    settings.m_nInputDataType = kInputData3D;
    AddTestDirection(settings, windowCase.pszName, kLags, windowCase.dAzimuth, windowCase.dDip,
                     windowCase.dTolerance, kLag);
    const double dLargestTotalDistance = PrepareDirectionForPairs(settings.m_aDirections[0], 1);

    CompositeSet set;
    int n = 0;
    for (const GridPoint& p : Grid())
        AddTestComposite(set, "G", p.x, p.y, p.z, {1.0 + (n++ % 4)});
    Loop loop(set.m_aComposites, settings, dLargestTotalDistance, 1e38);
    loop.Run({});

    std::vector<LONG> anPairs;
    for (LONG nLag = 0; nLag < kLags; ++nLag)
        anPairs.push_back(settings.m_aDirections[0].m_aNbPairs[nLag][0]);
    return anPairs;
}

class AngularWindowOnAGrid : public ::testing::TestWithParam<WindowCase>
{
};
} // namespace

TEST_P(AngularWindowOnAGrid, BothLoopsCountThePairsOfEachLagAsCountedApart)
{
    LONG nSquarePairs = 0;
    const std::vector<LONG> anExpected = PairsCountedApart(GetParam(), nSquarePairs);
    // The grid must hold pairs square to the direction, which a rounded test splits.
    ASSERT_GT(nSquarePairs, 0);
    EXPECT_EQ(PairsCountedByLoop<VariogramPairLoop>(GetParam()), anExpected);
    EXPECT_EQ(PairsCountedByLoop<PlainVariogramPairLoop>(GetParam()), anExpected);
}

INSTANTIATE_TEST_SUITE_P(
    Directions, AngularWindowOnAGrid,
    ::testing::Values(WindowCase{"North", 0.0, 0.0, 180.0}, WindowCase{"Azimuth30", 30.0, 0.0, 180.0},
                      WindowCase{"East", 90.0, 0.0, 180.0}, WindowCase{"NorthDipping", 0.0, 45.0, 180.0},
                      WindowCase{"Azimuth30Dipping", 30.0, 45.0, 180.0},
                      WindowCase{"EastDipping", 90.0, -45.0, 180.0},
                      WindowCase{"Beyond180", 90.0, 0.0, 200.0}, WindowCase{"North179", 0.0, 0.0, 179.0},
                      WindowCase{"East179", 90.0, 0.0, 179.0},
                      WindowCase{"Azimuth30Dipping179", 30.0, 45.0, 179.0}),
    [](const auto& caseInfo) { return std::string(caseInfo.param.pszName); });

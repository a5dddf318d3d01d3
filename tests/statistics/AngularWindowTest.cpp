// The angular window and the lag classes in both pair loops, on regular grids
// where many pairs lie exactly square to the direction, exactly on the edge of
// a window or exactly at a whole number of lags: a tolerance of 180 degrees
// holds every pair within reach, a narrower one still leaves out the square
// pairs, a pair on a window's edge is in it and a pair at k lags is in class
// k. The counts are made here pair by pair, from the grid and the angles.
#include "statistics/AngularWindow.h"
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
#include <utility>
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
                      WindowCase{"Azimuth30Dipping179", 30.0, 45.0, 179.0},
                      WindowCase{"North179_9", 0.0, 0.0, 179.9}, WindowCase{"East179_9", 90.0, 0.0, 179.9},
                      WindowCase{"Azimuth30Dipping179_9", 30.0, 45.0, 179.9}),
    [](const auto& caseInfo) { return std::string(caseInfo.param.pszName); });

namespace
{
// A plan grid of holes, the offsets of a pair in whole steps of the grid.
struct PlanGrid
{
    int nNodes;
    double dSpacing;
    double dOriginX, dOriginY;
};

struct PlanDirection
{
    const char* pszName;
    double dAzimuth, dTolerance;
};

// The absolute pairs of each lag of each direction, as the loop counts them.
template <class Loop>
std::vector<std::vector<LONG>> PlanPairsCountedByLoop(const PlanGrid& grid,
                                                      const std::vector<PlanDirection>& directions,
                                                      double dLag, LONG nLags)
{
    ProjectSettings settings;
    AddTestAssays(settings, 1);
    OpenDataLimits(settings);
    ResetVariogramStatistics(settings.m_aAssays);
    settings.m_nInputDataType = kInputData3D;
    double dLargestTotalDistance = 0.0;
    for (const PlanDirection& direction : directions)
    {
        AddTestDirection(settings, direction.pszName, nLags, direction.dAzimuth, 0.0, direction.dTolerance,
                         dLag);
        dLargestTotalDistance =
            PrepareDirectionForPairs(settings.m_aDirections[settings.m_aDirections.GetUpperBound()], 1);
    }
    CompositeSet set;
    for (int i = 0; i < grid.nNodes; ++i)
        for (int j = 0; j < grid.nNodes; ++j)
            AddTestComposite(set, "G", grid.dOriginX + grid.dSpacing * i, grid.dOriginY + grid.dSpacing * j,
                             250.0, {1.0 + (i + 2 * j) % 5});
    Loop loop(set.m_aComposites, settings, dLargestTotalDistance, 1e38);
    loop.Run({});

    std::vector<std::vector<LONG>> counts;
    for (const Direction& direction : settings.m_aDirections)
    {
        counts.emplace_back();
        for (LONG nLag = 0; nLag < nLags; ++nLag)
            counts.back().push_back(direction.m_aNbPairs[nLag][0]);
    }
    return counts;
}

// The lag class of a pair sqrt(n) grid steps apart when a step is nRatio lags,
// in whole numbers: the largest k with k^2 <= nRatio^2 x n.
int WholeLags(int nOffsetsSquared, int nRatio)
{
    const int nTarget = nRatio * nRatio * nOffsetsSquared;
    int k = 0;
    while ((k + 1) * (k + 1) <= nTarget)
        ++k;
    return k;
}

// The pairs of each lag of each direction, from the pairs' offsets in whole
// grid steps: a pair is in a direction when its angle to it, either way, is
// within half the tolerance (a pair exactly on the edge is: on these grids
// that is a pair along a diagonal, at 45 degrees to the axes).
std::vector<std::vector<LONG>> PlanPairsCountedApart(int nNodes, int nRatio,
                                                     const std::vector<PlanDirection>& directions, LONG nLags)
{
    std::vector<std::vector<LONG>> counts(directions.size(),
                                          std::vector<LONG>(static_cast<size_t>(nLags), 0));
    const int nPoints = nNodes * nNodes;
    for (int p = 0; p < nPoints; ++p)
    {
        for (int q = p + 1; q < nPoints; ++q)
        {
            const int a = q / nNodes - p / nNodes; // steps along X
            const int b = q % nNodes - p % nNodes; // steps along Y
            const int nLag = WholeLags(a * a + b * b, nRatio);
            if (nLag >= nLags)
                continue;
            // Azimuth clockwise from north, in degrees.
            const long double dPairAzimuth =
                std::atan2(static_cast<long double>(a), static_cast<long double>(b)) * 180.0L /
                std::numbers::pi_v<long double>;
            for (size_t k = 0; k < directions.size(); ++k)
            {
                long double dAngle = std::fmod(std::fabs(dPairAzimuth - directions[k].dAzimuth), 180.0L);
                dAngle = std::min(dAngle, 180.0L - dAngle);
                if (dAngle <= directions[k].dTolerance / 2.0L + 1e-6L)
                    ++counts[k][static_cast<size_t>(nLag)];
            }
        }
    }
    return counts;
}

// Both loops count the pairs of each lag of each direction as expected;
// returns the fast loop's counts.
std::vector<std::vector<LONG>> ExpectBothLoopsCount(const PlanGrid& grid,
                                                    const std::vector<PlanDirection>& directions, double dLag,
                                                    const std::vector<std::vector<LONG>>& expected)
{
    const LONG nLags = static_cast<LONG>(expected.front().size());
    const auto fast = PlanPairsCountedByLoop<VariogramPairLoop>(grid, directions, dLag, nLags);
    const auto plain = PlanPairsCountedByLoop<PlainVariogramPairLoop>(grid, directions, dLag, nLags);
    for (size_t k = 0; k < directions.size(); ++k)
    {
        SCOPED_TRACE(directions[k].pszName);
        EXPECT_EQ(fast[k], expected[k]);
        EXPECT_EQ(plain[k], expected[k]);
    }
    return fast;
}
} // namespace

// The grid of the demo: holes 50 apart, lags of 25. The directions 90 degrees
// apart see the grid alike, and the pairs along the diagonals lie exactly on
// the edge of both windows of each couple.
TEST(AngularWindowEdge, DirectionsTurnedByARightAngleOnASquareGridCountTheSamePairsLagByLag)
{
    const std::vector<PlanDirection> directions = {
        {"Major", 30.0, 30.0}, {"Minor", 120.0, 30.0}, {"North", 0.0, 90.0}, {"East", 90.0, 90.0}};
    constexpr LONG kPlanLags = 16;
    const PlanGrid grid{7, 50.0, 100000.0, 200000.0};
    const std::vector<std::vector<LONG>> expected =
        PlanPairsCountedApart(grid.nNodes, 2, directions, kPlanLags);
    // Lag 2 (50 to 75): the Major direction holds the 36 pairs along the
    // diagonal at azimuth 45, the North one also the 42 pairs one hole apart
    // along north and the 36 along the diagonal at azimuth 135.
    ASSERT_EQ(expected[0][2], 6 * 6);
    ASSERT_EQ(expected[2][2], 7 * 6 + 2 * 6 * 6);
    const auto fast = ExpectBothLoopsCount(grid, directions, 25.0, expected);
    EXPECT_EQ(fast[0], fast[1]);
    EXPECT_EQ(fast[2], fast[3]);
}

// Holes 0.3 apart, lags of 0.1: the pairs along the grid's lines and those of
// the 3-4-5 triangles lie at whole numbers of lags, which the quotient of the
// distance by the lag misses by a rounding (0.3 / 0.1 is 2.9999999999999996).
// At a northing of 7,123,456 the coordinates are rounded to some 1e-9, and so
// are the distances made from them, a hundred times more than the quotient.
TEST(LagClassEdge, APairAtExactlyKLagsFallsInClassK)
{
    const std::vector<PlanDirection> directions = {{"Everywhere", 0.0, 180.0}, {"Minor", 120.0, 30.0}};
    constexpr LONG kPlanLags = 20;
    const std::vector<std::vector<LONG>> expected = PlanPairsCountedApart(6, 3, directions, kPlanLags);
    // The pairs one step apart, 0.3, fill class 3 alone.
    ASSERT_EQ(expected[0][3], 2 * 6 * 5);
    for (const PlanGrid& grid : {PlanGrid{6, 0.3, 1000.0, 2000.0}, PlanGrid{6, 0.3, 512345.0, 7123456.0}})
    {
        SCOPED_TRACE(grid.dOriginY);
        ExpectBothLoopsCount(grid, directions, 0.1, expected);
    }
}

namespace
{
// 200 holes in a line north, 0.3 apart, from a northing of 7,123,456.
constexpr int kLineHoles = 200;
constexpr double kLineSpacing = 0.3;
constexpr double kLineLag = 0.1;
constexpr LONG kLineLags = 600;

// The pairs per lag class of one direction over the composites of set.
template <class Loop>
std::vector<LONG> PairsCountedByLoop(const CompositeSet& set, double dAzimuth, double dTolerance, LONG nLags)
{
    ProjectSettings settings;
    AddTestAssays(settings, 1);
    OpenDataLimits(settings);
    ResetVariogramStatistics(settings.m_aAssays);
    settings.m_nInputDataType = kInputData3D;
    AddTestDirection(settings, "D", nLags, dAzimuth, 0.0, dTolerance, kLineLag);
    const double dLargestTotalDistance = PrepareDirectionForPairs(settings.m_aDirections[0], 1);
    Loop loop(set.m_aComposites, settings, dLargestTotalDistance, 1e38);
    loop.Run({});
    std::vector<LONG> anPairs;
    for (LONG nLag = 0; nLag < nLags; ++nLag)
        anPairs.push_back(settings.m_aDirections[0].m_aNbPairs[nLag][0]);
    return anPairs;
}

template <class Loop> std::vector<LONG> LinePairsCountedByLoop()
{
    CompositeSet set;
    for (int i = 0; i < kLineHoles; ++i)
        AddTestComposite(set, "L", 512345.6, 7123456.0 + kLineSpacing * i, 250.0, {1.0 + i % 3});
    return PairsCountedByLoop<Loop>(set, 0.0, 180.0, kLineLags);
}
} // namespace

// The pairs k holes apart lie at 3k lags: 200 - k of them in class 3k, and
// none in the classes between.
TEST(LagClassEdge, HolesInALineAtALargeNorthingFillEveryThirdClass)
{
    std::vector<LONG> anExpected(kLineLags, 0);
    for (int k = 1; k < kLineHoles; ++k)
        anExpected[static_cast<std::size_t>(3 * k)] = kLineHoles - k;
    EXPECT_EQ(LinePairsCountedByLoop<VariogramPairLoop>(), anExpected);
    EXPECT_EQ(LinePairsCountedByLoop<PlainVariogramPairLoop>(), anExpected);
}

// 200 holes 0.3 apart in a line east at a northing of 7,123,456.7: the pairs
// k holes apart lie at 3k lags. A composite far out east (1e13) forms no pair
// within the lags, and moves no class of the pairs it is not in.
TEST(LagClassEdge, ACompositeFarFromTheRestMovesNoClassOfOtherPairs)
{
    constexpr LONG kLags = 20;
    std::vector<LONG> anExpected(kLags, 0);
    for (int k = 1; 3 * k < kLags; ++k)
        anExpected[static_cast<std::size_t>(3 * k)] = kLineHoles - k;
    CompositeSet set;
    for (int i = 0; i < kLineHoles; ++i)
        AddTestComposite(set, "E", 512345.6 + kLineSpacing * i, 7123456.7, 250.0, {1.0 + i % 3});
    for (const bool bStray : {false, true})
    {
        SCOPED_TRACE(bStray ? "with a composite at X = 1e13" : "the line alone");
        if (bStray)
            AddTestComposite(set, "Far", 1e13, 7123456.7, 250.0, {2.0});
        EXPECT_EQ(PairsCountedByLoop<VariogramPairLoop>(set, 90.0, 30.0, kLags), anExpected);
        EXPECT_EQ(PairsCountedByLoop<PlainVariogramPairLoop>(set, 90.0, 30.0, kLags), anExpected);
    }
}

TEST(AzimuthWithinTurn, TakesTheAzimuthModulo360AndKeepsOneWithinTheTurn)
{
    const std::pair<double, double> cases[] = {
        {0.0, 0.0},    {30.0, 30.0},    {123.456, 123.456}, {359.5, 359.5}, {360.0, 0.0}, {390.0, 30.0},
        {750.0, 30.0}, {-180.0, 180.0}, {-330.0, 30.0},     {-360.0, 0.0},  {-1e-20, 0.0}};
    for (const auto& [dAzimuth, dWithin] : cases)
        EXPECT_EQ(AzimuthWithinTurn(dAzimuth), dWithin) << dAzimuth;
}

// Azimuths beyond one turn, as a file may hold them, on the demo's grid:
// each direction counts the pairs of the azimuth it stands for, the pairs
// along the diagonals on the edge of its window included.
TEST(AngularWindowEdge, AnAzimuthBeyondOneTurnCountsAsTheOneItStandsFor)
{
    const std::vector<PlanDirection> directions = {
        {"Major390", 390.0, 30.0},       {"Minor480", 480.0, 30.0}, {"Major750", 750.0, 30.0},
        {"MajorMinus330", -330.0, 30.0}, {"North360", 360.0, 90.0}, {"SouthMinus180", -180.0, 90.0},
        {"EastMinus270", -270.0, 90.0},  {"East450", 450.0, 90.0},  {"Major30", 30.0, 30.0}};
    constexpr LONG kPlanLags = 16;
    const PlanGrid grid{7, 50.0, 100000.0, 200000.0};
    const std::vector<std::vector<LONG>> expected =
        PlanPairsCountedApart(grid.nNodes, 2, directions, kPlanLags);
    // The diagonal at azimuth 45 lies on the edge of the window of 30 +- 15.
    ASSERT_EQ(expected[0][2], 6 * 6);
    const auto fast = ExpectBothLoopsCount(grid, directions, 25.0, expected);
    EXPECT_EQ(fast[0], fast[8]);
    EXPECT_EQ(fast[2], fast[8]);
    EXPECT_EQ(fast[3], fast[8]);
}

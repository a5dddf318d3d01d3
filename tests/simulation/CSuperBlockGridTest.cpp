// The control-point search through the super-blocks against a search of every
// point, on random points and random rotated anisotropic ellipsoids.
#include "simulation/CSuperBlockGrid.h"

#include "data/NumericHelpers.h"
#include "simulation/CSimulation.h"
#include "simulation/CSimulationGrid.h"
#include "simulation/CSimulationSettings.h"
#include "simulation/CSimulationWrapper.h"
#include "statistics/CCtrlPtDist.h"
#include "support/core/SimulationTestProject.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <vector>

namespace
{
struct Search
{
    double azimuth, dip, spin;
    double major, intermediate, minor;
};

struct Found
{
    double dDistance;
    int nOctant;
    LONG nId;
};

// A node grid of 40 x 30 x 6 nodes of 2.5 x 2.5 x 1.5 from (10, 20, 5), the
// control points given, and the search; the run's preparation done.
void Prepare(const std::vector<DPoint3D>& points, const Search& search, bool bOctants)
{
    CSimulationSettings& s = *g_simulationWrapper.m_pSettings;
    s.m_simulationGrid.setGridA(2.5, 2.5, 1.5, 10.0, 20.0, 5.0, 1, 1, 1, 40, 30, 6);
    SetModel(s, {KrigingStructure(2, 1.0, 20.0)});
    Ellipsoid& e = s.m_searchEllipsoid;
    e.m_dAzimuth = search.azimuth;
    e.m_dDip = search.dip;
    e.m_dSpin = search.spin;
    e.m_dMajorRange = search.major;
    e.m_dIntermediateRange = search.intermediate;
    e.m_dMinorRange = search.minor;
    s.m_bOctantSearch = bOctants ? 1 : 0;
    s.m_nMaxControlPoints = 12;
    s.m_nMaxControlPointsPerOctant = 2;
    CCtrlPtDist& table = *g_simulationWrapper.m_pControlPoints;
    table.m_aCtrlPts.RemoveAll();
    for (const DPoint3D& p : points)
    {
        CControlPt point;
        point.SetLocation(p);
        table.m_aCtrlPts.Add(point);
    }
    g_simulationWrapper.m_pSimulation->InitializeRun();
}

// Every control point of the table within the ellipsoid, nearest first.
std::vector<Found> SearchEveryPoint(double x, double y, double z, const Search& search)
{
    double rotation[3][3];
    ComputeRotationMatrix(search.azimuth, search.dip, search.spin, 1, rotation);
    const double aY = (search.major / search.intermediate) * (search.major / search.intermediate);
    const double aZ = (search.major / search.minor) * (search.major / search.minor);
    std::vector<Found> found;
    const CArray<CControlPt>& points = g_simulationWrapper.m_pControlPoints->m_aCtrlPts;
    for (LONG q = 0; q < points.GetSize(); ++q)
    {
        const double offset[3] = {x - points[q].m_ptLocation.m_dX, y - points[q].m_ptLocation.m_dY,
                                  z - points[q].m_ptLocation.m_dZ};
        double r[3];
        for (int row = 0; row < 3; ++row)
            r[row] =
                rotation[row][0] * offset[0] + rotation[row][1] * offset[1] + rotation[row][2] * offset[2];
        const double d = r[0] * r[0] + aY * r[1] * r[1] + aZ * r[2] * r[2];
        if (d <= search.major * search.major)
        {
            const int octant = r[0] >= 0 ? (r[1] >= 0 ? (r[2] >= 0 ? 0 : 1) : (r[2] >= 0 ? 2 : 6))
                                         : (r[1] >= 0 ? (r[2] >= 0 ? 3 : 5) : (r[2] >= 0 ? 4 : 7));
            found.push_back({d, octant, q});
        }
    }
    std::sort(found.begin(), found.end(),
              [](const Found& a, const Found& b) { return a.dDistance < b.dDistance; });
    return found;
}

std::vector<LONG> FoundIds()
{
    const CSuperBlockGrid& superBlocks = *g_simulationWrapper.m_pSuperBlockGrid;
    std::vector<LONG> ids;
    for (LONG i = 0; i < superBlocks.GetFoundCount(); ++i)
        ids.push_back(superBlocks.GetFoundPointId(i));
    return ids;
}

std::vector<DPoint3D> RandomPoints(std::mt19937& rng, int nCount, double dMargin)
{
    std::uniform_real_distribution<double> x(10.0 - dMargin, 107.5 + dMargin);
    std::uniform_real_distribution<double> y(20.0 - dMargin, 92.5 + dMargin);
    std::uniform_real_distribution<double> z(5.0 - dMargin / 4, 12.5 + dMargin / 4);
    std::vector<DPoint3D> points;
    for (int i = 0; i < nCount; ++i)
        points.emplace_back(x(rng), y(rng), z(rng));
    return points;
}

Search RandomSearch(std::mt19937& rng)
{
    std::uniform_real_distribution<double> angle(0.0, 360.0);
    std::uniform_real_distribution<double> dip(-90.0, 90.0);
    std::uniform_real_distribution<double> range(1.0, 60.0);
    double ranges[3] = {range(rng), range(rng), range(rng)};
    std::sort(ranges, ranges + 3, std::greater<>());
    return {angle(rng), dip(rng), angle(rng), ranges[0], ranges[1], ranges[2]};
}
} // namespace

TEST(SuperBlockSearch, RegularSearchFindsEveryPointWithinTheEllipsoidNearestFirst)
{
    std::mt19937 rng(31);
    for (int trial = 0; trial < 60; ++trial)
    {
        const Search search = RandomSearch(rng);
        Prepare(RandomPoints(rng, 600, 0.0), search, false);
        const std::vector<DPoint3D> nodes = RandomPoints(rng, 40, 0.0);
        for (const DPoint3D& node : nodes)
        {
            g_simulationWrapper.m_pSuperBlockGrid->SearchControlPoints(node.m_dX, node.m_dY, node.m_dZ);
            std::vector<LONG> expected;
            for (const Found& f : SearchEveryPoint(node.m_dX, node.m_dY, node.m_dZ, search))
                expected.push_back(f.nId);
            ASSERT_EQ(FoundIds(), expected) << "trial " << trial;
        }
        EXPECT_LE(g_simulationWrapper.m_pSuperBlockGrid->m_nSearchListCount, 61 * 61);
    }
}

TEST(SuperBlockSearch, PointsOutsideTheGridAreFoundFromTheBorderSuperBlocks)
{
    // Unrotated ellipsoids, anisotropic; points up to 30 beyond the grid on every side.
    std::mt19937 rng(32);
    for (int trial = 0; trial < 10; ++trial)
    {
        Search search = RandomSearch(rng);
        search.azimuth = 90.0;
        search.dip = 0.0;
        search.spin = 0.0;
        Prepare(RandomPoints(rng, 600, 30.0), search, false);
        for (const DPoint3D& node : RandomPoints(rng, 40, 0.0))
        {
            g_simulationWrapper.m_pSuperBlockGrid->SearchControlPoints(node.m_dX, node.m_dY, node.m_dZ);
            std::vector<LONG> expected;
            for (const Found& f : SearchEveryPoint(node.m_dX, node.m_dY, node.m_dZ, search))
                expected.push_back(f.nId);
            ASSERT_EQ(FoundIds(), expected) << "trial " << trial;
        }
    }
}

TEST(SuperBlockSearch, OctantSearchTakesTheNearestOfEachOctantUpToOneMoreThanTheMaximum)
{
    std::mt19937 rng(33);
    for (int trial = 0; trial < 25; ++trial)
    {
        const Search search = RandomSearch(rng);
        Prepare(RandomPoints(rng, 600, 0.0), search, true);
        for (const DPoint3D& node : RandomPoints(rng, 40, 0.0))
        {
            g_simulationWrapper.m_pSuperBlockGrid->SearchControlPoints(node.m_dX, node.m_dY, node.m_dZ);
            std::vector<LONG> expected;
            int counts[8] = {};
            for (const Found& f : SearchEveryPoint(node.m_dX, node.m_dY, node.m_dZ, search))
            {
                if (expected.size() > 12)
                    break;
                if (++counts[f.nOctant] <= 2)
                    expected.push_back(f.nId);
            }
            ASSERT_EQ(FoundIds(), expected) << "trial " << trial;
        }
    }
}

TEST(SuperBlockSearch, ControlPointsLieTogetherBySuperBlockAndTheFoundCountOnlyShrinks)
{
    std::mt19937 rng(34);
    Prepare(RandomPoints(rng, 300, 10.0), {90.0, 0.0, 0.0, 200.0, 200.0, 200.0}, false);
    const CSuperBlockGrid& superBlocks = *g_simulationWrapper.m_pSuperBlockGrid;
    const CArray<CControlPt>& points = g_simulationWrapper.m_pControlPoints->m_aCtrlPts;
    LONG nPrevious = -1;
    for (LONG q = 0; q < points.GetSize(); ++q)
    {
        const DPoint3D& p = points[q].m_ptLocation;
        const LONG sx = CSuperBlockGrid::GetSuperBlockIndex(31, superBlocks.m_dSuperBlockOriginX,
                                                            superBlocks.m_dSuperBlockSizeX, p.m_dX);
        const LONG sy = CSuperBlockGrid::GetSuperBlockIndex(31, superBlocks.m_dSuperBlockOriginY,
                                                            superBlocks.m_dSuperBlockSizeY, p.m_dY);
        const LONG s = sx + 31 * sy;
        EXPECT_GE(s, nPrevious);
        EXPECT_LT(q, superBlocks.m_anCumulativeCount[s]);
        EXPECT_GE(q, s > 0 ? superBlocks.m_anCumulativeCount[s - 1] : 0);
        nPrevious = s;
    }
    EXPECT_EQ(superBlocks.m_anCumulativeCount[960], 300);
    EXPECT_EQ(superBlocks.m_dSuperBlockSizeX, 40 * 2.5 / 31);
    EXPECT_EQ(superBlocks.m_dSuperBlockOriginZ, 6 * 1.5 / 2 + (5.0 - 0.75));

    CSuperBlockGrid& search = *g_simulationWrapper.m_pSuperBlockGrid;
    search.SearchControlPoints(50.0, 50.0, 8.0);
    ASSERT_EQ(search.GetFoundCount(), 300);
    search.SetFoundCount(400);
    EXPECT_EQ(search.GetFoundCount(), 300);
    search.SetFoundCount(10);
    EXPECT_EQ(search.GetFoundCount(), 10);
}

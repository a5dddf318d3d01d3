// The grid of the pair loop leads every head to every tail within reach, once,
// against a look at every pair; for composites far apart or far from the
// origin, on flat or thin ground, at the reach's very edge.
#include "statistics/PairGrid.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>
#include <set>
#include <vector>

namespace
{
struct Points
{
    std::vector<double> x, y, z;

    void Add(double px, double py, double pz)
    {
        x.push_back(px);
        y.push_back(py);
        z.push_back(pz);
    }
};

struct GridCase
{
    const char* pszName;
    Points points;
    PairReach reach;
};

void PrintTo(const GridCase& gridCase, std::ostream* os)
{
    *os << gridCase.pszName;
}

Points RandomPoints(int n, double dSpanX, double dSpanY, double dSpanZ, double dOffset, unsigned nSeed)
{
    std::mt19937 random(nSeed);
    std::uniform_real_distribution<double> unit(0.0, 1.0);
    Points points;
    for (int i = 0; i < n; ++i)
        points.Add(dOffset + dSpanX * unit(random), dOffset + dSpanY * unit(random), dSpanZ * unit(random));
    return points;
}

// A lattice whose spacing divides the reach: many pairs lie exactly at it.
Points Lattice(double dSpacing, double dOffset)
{
    Points points;
    for (int i = 0; i < 9; ++i)
        for (int j = 0; j < 9; ++j)
            for (int k = 0; k < 4; ++k)
                points.Add(dOffset + i * dSpacing, dOffset + j * dSpacing, k * dSpacing);
    return points;
}

std::vector<GridCase> Cases()
{
    const double dInf = std::numeric_limits<double>::infinity();
    const double dNaN = std::numeric_limits<double>::quiet_NaN();
    std::vector<GridCase> cases;
    cases.push_back({"Uniform", RandomPoints(400, 100.0, 100.0, 40.0, 0.0, 1), {20.0, 20.0, 20.0, 8.0}});
    Points clustered = RandomPoints(300, 1e6, 1e6, 1e3, 0.0, 3);
    const Points cluster = RandomPoints(200, 3.0, 3.0, 3.0, 5e5, 4);
    for (std::size_t i = 0; i < cluster.x.size(); ++i)
        clustered.Add(cluster.x[i], cluster.y[i], cluster.z[i]);
    cases.push_back({"ClusterAmongFarPoints", clustered, {2.0, 2.0, 2.0, 2.0}});
    cases.push_back({"FarFromTheOrigin", Lattice(5.0, 7e6), {15.0, 15.0, 15.0, 15.0}});
    cases.push_back({"AtTheReachOnTheLattice", Lattice(2.5, 0.0), {10.0, 5.0, 10.0, 2.5}});
    cases.push_back({"NoSpreadInY", RandomPoints(300, 100.0, 0.0, 0.0, 0.0, 5), {10.0, 10.0, 10.0, 10.0}});
    cases.push_back({"NoSpreadInX", Lattice(1.0, 0.0), {3.0, 0.0, 3.0, 3.0}});
    cases.push_back(
        {"ReachWithoutBound", RandomPoints(200, 50.0, 50.0, 50.0, 0.0, 6), {dInf, dInf, dInf, dInf}});
    Points odd = RandomPoints(300, 60.0, 60.0, 20.0, 0.0, 7);
    for (int i = 0; i < 20; ++i)
        odd.Add(i % 2 ? dNaN : 10.0, 10.0, i % 3 ? dInf : -dInf);
    cases.push_back({"NotFinite", odd, {12.0, 12.0, 12.0, 12.0}});
    return cases;
}

class PairGridCases : public ::testing::TestWithParam<GridCase>
{
};

bool IsFinite(const Points& p, std::size_t i)
{
    return std::isfinite(p.x[i]) && std::isfinite(p.y[i]) && std::isfinite(p.z[i]);
}
} // namespace

TEST_P(PairGridCases, EveryTailWithinReachIsInOneRun)
{
    const GridCase& c = GetParam();
    const Points& p = c.points;
    const PairGrid grid(p.x, p.y, p.z, c.reach);
    const std::size_t n = p.x.size();
    ASSERT_EQ(grid.Size(), n);
    std::size_t nWithinReach = 0;
    for (std::size_t i = 0; i < n; ++i)
    {
        ASSERT_EQ(grid.Index(grid.Slot(i)), i);
        // Every head looks at the later composites, some only at those before a bound.
        const std::size_t nEnd = i % 3 == 0 ? n : std::min(n, i + 1 + i % 97);
        std::multiset<std::size_t> found;
        grid.ForEachTailRun(grid.Slot(i), i + 1, nEnd,
                            [&](std::size_t nFirst, std::size_t nLast)
                            {
                                for (std::size_t s = nFirst; s < nLast; ++s)
                                    found.insert(grid.Index(s));
                            });
        for (const std::size_t j : found)
        {
            EXPECT_EQ(found.count(j), 1u) << i << " " << j;
            EXPECT_TRUE(j > i && j < nEnd) << i << " " << j;
        }
        if (!IsFinite(p, i))
        {
            EXPECT_TRUE(found.empty()) << i;
            continue;
        }
        for (std::size_t j = i + 1; j < nEnd; ++j)
        {
            const double dx = p.x[i] - p.x[j], dy = p.y[i] - p.y[j], dz = p.z[i] - p.z[j];
            const bool bWithin = IsFinite(p, j) && std::fabs(dx) <= c.reach.dX &&
                                 std::fabs(dy) <= c.reach.dY && std::fabs(dz) <= c.reach.dZ &&
                                 std::sqrt(dx * dx + dy * dy + dz * dz) <= c.reach.dDistance;
            if (!bWithin)
                continue;
            ++nWithinReach;
            EXPECT_EQ(found.count(j), 1u) << "head " << i << ", tail " << j;
        }
    }
    // The case must hold pairs within reach.
    EXPECT_GT(nWithinReach, 20u);
}

INSTANTIATE_TEST_SUITE_P(Points, PairGridCases, ::testing::ValuesIn(Cases()),
                         [](const auto& caseInfo) { return std::string(caseInfo.param.pszName); });

TEST(PairGrid, KeepsItsCellsWithinAFewPerCompositeHoweverSmallTheReach)
{
    const Points p = RandomPoints(1000, 1e6, 1e6, 1e6, 0.0, 8);
    const PairGrid grid(p.x, p.y, p.z, {1e-3, 1e-3, 1e-3, 0.0});
    EXPECT_LE(grid.CellCount(), 2000u);
    EXPECT_GE(grid.CellCount(), 100u);
}

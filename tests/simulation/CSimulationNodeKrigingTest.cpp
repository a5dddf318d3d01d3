// The search of simulated nodes against every node of the grid, and the kriging
// of a node against the textbook equations solved independently.
#include "simulation/CSimulation.h"

#include "simulation/CSimulationGrid.h"
#include "simulation/CSimulationSettings.h"
#include "simulation/CSimulationWrapper.h"
#include "simulation/CSuperBlockGrid.h"
#include "statistics/CCtrlPtDist.h"
#include "support/core/SimulationTestProject.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <set>
#include <vector>

namespace
{
constexpr double kOrigin = 100.25; // node centres are not whole numbers
constexpr double kRange = 6.0;

// Covariance of the model of Prepare: nugget 0.1 and spherical 0.9 of range 6.
double ModelCovariance(double dx, double dy, double dz)
{
    const double h = std::sqrt(dx * dx + dy * dy + dz * dz);
    if (h * h < 1e-6)
        return 1.0;
    const double r = std::min(h / kRange, 1.0);
    return 0.9 - 0.9 * (1.5 * r - 0.5 * r * r * r);
}

CSimulation& Engine()
{
    return *g_simulationWrapper.m_pSimulation;
}

CSimulationGrid& Grid()
{
    return *g_simulationWrapper.m_pGrid;
}

// A 12 x 12 x 2 node grid of spacing 1 from (100.25, 100.25, 0), an isotropic
// search of radius 4.5, the control points given.
void Prepare(const std::vector<DPoint3D>& points, const std::vector<double>& values, bool bOctants = false)
{
    CSimulationSettings& s = *g_simulationWrapper.m_pSettings;
    s.m_simulationGrid.setGridA(1.0, 1.0, 1.0, kOrigin, kOrigin, 0.0, 1, 1, 1, 12, 12, 2);
    SetModel(s, {KrigingStructure(0, 0.1, 0.0), KrigingStructure(2, 0.9, kRange)});
    SetSearch(s, 4.5, 20, 9);
    // Azimuth 90 leaves offsets unrotated, so that octants are those of the grid's axes.
    s.m_searchEllipsoid.m_dAzimuth = 90.0;
    s.m_bOctantSearch = bOctants ? 1 : 0;
    s.m_nMaxNodesPerOctant = 2;
    CCtrlPtDist& table = *g_simulationWrapper.m_pControlPoints;
    table.m_aCtrlPts.RemoveAll();
    for (size_t i = 0; i < points.size(); ++i)
    {
        CControlPt point;
        point.SetLocation(points[i]);
        point.SetValue(values[i]);
        table.m_aCtrlPts.Add(point);
    }
    Engine().InitializeRun();
}

// Nodes simulated with a value, not simulated, or holding a control point, at random.
void FillNodes(std::mt19937& rng)
{
    std::uniform_real_distribution<double> unit(0.0, 1.0);
    for (double& value : Grid().m_adNodeValues)
    {
        const double u = unit(rng);
        value = u < 0.4 ? 4.0 * unit(rng) - 2.0 : (u < 0.5 ? -9999990.0 : -999999.0);
    }
}

// Independent solve: Gaussian elimination with partial pivoting of a dense system.
std::vector<double> DenseSolve(std::vector<std::vector<double>> a, std::vector<double> b)
{
    const size_t n = b.size();
    for (size_t col = 0; col < n; ++col)
    {
        size_t pivot = col;
        for (size_t row = col + 1; row < n; ++row)
            if (std::fabs(a[row][col]) > std::fabs(a[pivot][col]))
                pivot = row;
        std::swap(a[col], a[pivot]);
        std::swap(b[col], b[pivot]);
        for (size_t row = 0; row < n; ++row)
        {
            if (row == col)
                continue;
            const double f = a[row][col] / a[col][col];
            for (size_t k = col; k < n; ++k)
                a[row][k] -= f * a[col][k];
            b[row] -= f * b[col];
        }
    }
    for (size_t i = 0; i < n; ++i)
        b[i] /= a[i][i];
    return b;
}

struct Datum
{
    double x, y, z, value;
};

// The data KrigeNode works with: the control points found, then the nodes found.
std::vector<Datum> FoundData()
{
    std::vector<Datum> data;
    const CSuperBlockGrid& superBlocks = *g_simulationWrapper.m_pSuperBlockGrid;
    for (LONG i = 0; i < superBlocks.GetFoundCount(); ++i)
    {
        const CControlPt& p =
            g_simulationWrapper.m_pControlPoints->m_aCtrlPts[superBlocks.GetFoundPointId(i)];
        data.push_back({p.m_ptLocation.m_dX, p.m_ptLocation.m_dY, p.m_ptLocation.m_dZ, p.m_dValue});
    }
    for (LONG f = 0; f < Engine().m_nFoundNodes; ++f)
        data.push_back({Engine().m_adFoundNodeX[f], Engine().m_adFoundNodeY[f], Engine().m_adFoundNodeZ[f],
                        Engine().m_adFoundNodeValue[f]});
    return data;
}
} // namespace

TEST(SimulatedNodeSearch, HighestCovarianceFirstAmongTheSimulatedNodesOfTheEllipsoid)
{
    std::mt19937 rng(51);
    for (bool bOctants : {false, true})
    {
        SCOPED_TRACE(bOctants ? "octants" : "regular");
        Prepare({}, {}, bOctants);
        for (int trial = 0; trial < 30; ++trial)
        {
            FillNodes(rng);
            std::uniform_int_distribution<LONG> axis(0, 11);
            const LONG ix = axis(rng), iy = axis(rng), iz = axis(rng) % 2;
            Engine().SearchSimulatedNodes(ix, iy, iz);

            // Every node of the grid that could be taken, with its covariance.
            std::set<std::tuple<LONG, LONG, LONG>> eligible;
            for (LONG i = 0; i < 12; ++i)
                for (LONG j = 0; j < 12; ++j)
                    for (LONG k = 0; k < 2; ++k)
                    {
                        const double d2 =
                            double(i - ix) * (i - ix) + double(j - iy) * (j - iy) + double(k - iz) * (k - iz);
                        if (d2 > 0.0 && d2 <= 4.5 * 4.5 &&
                            Grid().m_adNodeValues[Grid().NodeIndex(i, j, k)] > -999999.0)
                            eligible.insert({i, j, k});
                    }
            const LONG nFound = Engine().m_nFoundNodes;
            if (!bOctants)
            {
                EXPECT_EQ(nFound, std::min<LONG>(9, static_cast<LONG>(eligible.size())));
            }
            EXPECT_LE(nFound, 9);
            double dLastCovariance = HUGE_VAL;
            int octantCounts[8] = {};
            std::set<std::tuple<LONG, LONG, LONG>> taken;
            for (LONG f = 0; f < nFound; ++f)
            {
                const double x = Engine().m_adFoundNodeX[f], y = Engine().m_adFoundNodeY[f];
                const double z = Engine().m_adFoundNodeZ[f];
                // The centre as it is, a whole number of spacings from the first node.
                const auto i = static_cast<LONG>(std::lround(x - kOrigin)),
                           j = static_cast<LONG>(std::lround(y - kOrigin));
                const auto k = static_cast<LONG>(std::lround(z));
                EXPECT_EQ(x, kOrigin + i);
                EXPECT_EQ(y, kOrigin + j);
                ASSERT_TRUE(eligible.count({i, j, k})) << i << " " << j << " " << k;
                EXPECT_TRUE(taken.insert({i, j, k}).second);
                EXPECT_EQ(Engine().m_adFoundNodeValue[f], Grid().m_adNodeValues[Grid().NodeIndex(i, j, k)]);
                const double c = ModelCovariance(i - ix, j - iy, k - iz);
                EXPECT_LE(c, dLastCovariance + 1e-6);
                dLastCovariance = c;
                const double dx = ix - i, dy = iy - j, dz = iz - k;
                ++octantCounts[dx >= 0 ? (dy >= 0 ? (dz >= 0 ? 0 : 1) : (dz >= 0 ? 2 : 6))
                                       : (dy >= 0 ? (dz >= 0 ? 3 : 5) : (dz >= 0 ? 4 : 7))];
            }
            for (int o = 0; o < 8 && bOctants; ++o)
                EXPECT_LE(octantCounts[o], 2);
            // No better node was passed over (with octants: only for a full octant).
            if (!bOctants && nFound == 9)
            {
                for (const auto& [i, j, k] : eligible)
                {
                    if (!taken.count({i, j, k}))
                    {
                        EXPECT_LE(ModelCovariance(i - ix, j - iy, k - iz), dLastCovariance + 1e-6);
                    }
                }
            }
        }
    }
}

TEST(NodeKriging, MeanAndDeviationOfTheTextbookSystems)
{
    std::mt19937 rng(52);
    std::uniform_real_distribution<double> coordinate(102.0, 109.0);
    std::uniform_real_distribution<double> value(-1.5, 1.5);
    for (int trial = 0; trial < 20; ++trial)
    {
        std::vector<DPoint3D> points;
        std::vector<double> values;
        for (int p = 0; p < 5; ++p)
        {
            points.emplace_back(coordinate(rng), coordinate(rng), value(rng) + 0.5);
            values.push_back(value(rng));
        }
        Prepare(points, values);
        FillNodes(rng);
        const LONG ix = 5, iy = 6, iz = 0;
        double x, y, z;
        Grid().NodeCentre(ix, iy, iz, x, y, z);
        g_simulationWrapper.m_pSuperBlockGrid->SearchControlPoints(x, y, z);
        Engine().SearchSimulatedNodes(ix, iy, iz);
        const std::vector<Datum> data = FoundData();
        const size_t n = data.size();
        ASSERT_GE(n, 4u);

        for (LONG nType : {0, 1})
        {
            const size_t m = nType == 0 ? n + 1 : n;
            std::vector<std::vector<double>> a(m, std::vector<double>(m, 0.0));
            std::vector<double> c(m, 1.0);
            for (size_t d = 0; d < n; ++d)
            {
                for (size_t e = 0; e < n; ++e)
                    a[d][e] =
                        ModelCovariance(data[d].x - data[e].x, data[d].y - data[e].y, data[d].z - data[e].z);
                c[d] = ModelCovariance(x - data[d].x, y - data[d].y, z - data[d].z);
                if (nType == 0)
                    a[d][n] = a[n][d] = 1.0;
            }
            const std::vector<double> weights = DenseSolve(a, c);
            double expectedMean = 0.0, expectedVariance = 1.0;
            for (size_t d = 0; d < n; ++d)
            {
                expectedMean += weights[d] * data[d].value;
                expectedVariance -= weights[d] * c[d];
            }
            if (nType == 0)
                expectedVariance -= weights[n];

            double mean = 0.0, stdDev = 0.0;
            int singular = -1;
            Engine().KrigeNode(ix, iy, iz, x, y, z, nType, mean, stdDev, singular);
            EXPECT_EQ(singular, 0);
            EXPECT_NEAR(mean, expectedMean, 1e-9) << "type " << nType;
            EXPECT_NEAR(stdDev, std::sqrt(expectedVariance), 1e-9) << "type " << nType;
        }
    }
}

TEST(NodeKriging, TwoDataAtOnePlaceAreSingularAndADatumOnTheNodeHasNoVariance)
{
    Prepare({DPoint3D(103.0, 104.0, 0.5), DPoint3D(103.0, 104.0, 0.5)}, {0.3, 0.7});
    std::fill(Grid().m_adNodeValues.begin(), Grid().m_adNodeValues.end(), -999999.0);
    for (LONG nType : {0, 1})
    {
        g_simulationWrapper.m_pSuperBlockGrid->SearchControlPoints(104.25, 104.25, 0.0);
        Engine().SearchSimulatedNodes(4, 4, 0);
        ASSERT_EQ(g_simulationWrapper.m_pSuperBlockGrid->GetFoundCount(), 2);
        double mean = 0.0, stdDev = 0.0;
        int singular = 0;
        Engine().KrigeNode(4, 4, 0, 104.25, 104.25, 0.0, nType, mean, stdDev, singular);
        EXPECT_EQ(singular, 2) << "type " << nType;
    }

    // A node on its only datum: the variance is 0 up to rounding, never a NaN.
    Prepare({DPoint3D(104.25, 104.25, 0.0)}, {0.8});
    SetModel(*g_simulationWrapper.m_pSettings, {KrigingStructure(4, 1.0, 5.0)});
    g_simulationWrapper.m_pSettings->SetupCovarianceTable();
    std::fill(Grid().m_adNodeValues.begin(), Grid().m_adNodeValues.end(), -999999.0);
    g_simulationWrapper.m_pSuperBlockGrid->SearchControlPoints(104.25, 104.25, 0.0);
    Engine().SearchSimulatedNodes(4, 4, 0);
    double mean = 0.0, stdDev = -1.0;
    int singular = -1;
    Engine().KrigeNode(4, 4, 0, 104.25, 104.25, 0.0, 1, mean, stdDev, singular);
    EXPECT_EQ(singular, 0);
    EXPECT_NEAR(mean, 0.8, 1e-12);
    EXPECT_FALSE(std::isnan(stdDev));
    EXPECT_NEAR(stdDev, 0.0, 1e-6);
}

// The engine's pieces that stand alone: the random generator, the semivariogram
// and covariance of the model, the back transform and the node grid.
#include "simulation/CSimulation.h"
#include "data/NumericConstants.h"
#include "data/NumericHelpers.h"
#include "simulation/CSimulationGrid.h"
#include "simulation/CSimulationSettings.h"
#include "simulation/CSimulationWrapper.h"
#include "statistics/CCtrlPtDist.h"
#include "support/core/SimulationTestProject.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <ctime>
#include <random>

namespace
{
constexpr std::uint64_t kModulus = 1u << 30;

// The generator starts from the seed in its first word and zeros elsewhere, so
// after n steps its last word (order 12) holds seed x C(n + 11, 12) mod 2^30.
double ClosedFormDraw(std::uint64_t nSeedWord, std::uint64_t nStep)
{
    unsigned __int128 binomial = 1;
    for (std::uint64_t k = 1; k <= 12; ++k)
        binomial = binomial * (nStep + 11 - 12 + k) / k;
    const auto word = static_cast<std::uint64_t>((binomial % kModulus) * nSeedWord % kModulus);
    return static_cast<double>(word) / static_cast<double>(kModulus);
}

CSimulation& Engine()
{
    return *g_simulationWrapper.m_pSimulation;
}

CSimulationSettings& Settings()
{
    return *g_simulationWrapper.m_pSettings;
}
} // namespace

TEST(SimulationRandom, DrawsFollowTheGeneratorFromTheThousandAndFirst)
{
    struct Case
    {
        LONG nSeed;
        std::uint64_t nWord;
    };
    const Case cases[] = {
        {1, 1}, {69069, 69069}, {123456789, 123456789}, {1073741824 + 5, 5}, {2147483647, 1073741823}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.nSeed);
        Settings().m_bSpecificSeed = 1;
        Settings().m_nSeed = c.nSeed;
        Engine().InitializeRandomNbGenerator();
        for (std::uint64_t step = 1001; step <= 1010; ++step)
            EXPECT_EQ(Engine().Acorni(), ClosedFormDraw(c.nWord, step)) << "draw " << step;
    }
}

TEST(SimulationRandom, SeedsThatWouldFreezeOrRunNegativeAreBroughtIntoRange)
{
    Settings().m_bSpecificSeed = 1;
    // 0 and multiples of 2^30 would leave a state of zeros, which draws 0 for ever.
    for (LONG nSeed : {0, 1073741824})
    {
        Settings().m_nSeed = nSeed;
        Engine().InitializeRandomNbGenerator();
        EXPECT_EQ(Engine().Acorni(), ClosedFormDraw(1, 1001)) << nSeed;
    }
    // A negative seed is taken modulo 2^30 into the positive words.
    Settings().m_nSeed = -5;
    Engine().InitializeRandomNbGenerator();
    EXPECT_EQ(Engine().Acorni(), ClosedFormDraw(kModulus - 5, 1001));
}

TEST(SimulationRandom, AutomaticSeedIsTheClockInSeconds)
{
    Settings().m_bSpecificSeed = 0;
    const auto before = static_cast<std::uint64_t>(std::time(nullptr));
    Engine().InitializeRandomNbGenerator();
    const auto after = static_cast<std::uint64_t>(std::time(nullptr));
    const double dDraw = Engine().Acorni();
    bool bMatched = false;
    for (std::uint64_t t = before; t <= after; ++t)
        bMatched = bMatched || dDraw == ClosedFormDraw(t % kModulus, 1001);
    EXPECT_TRUE(bMatched);
}

TEST(SimulationCovariance, SemivariogramOfEachStructureTypeAndTheCovarianceFromIt)
{
    // A rotated anisotropic spherical structure: azimuth 30 turns the lag, the
    // intermediate and shortest axes are scaled by 2 and 4.
    VariogramComponent spherical = KrigingStructure(2, 2.0, 20.0);
    spherical.m_bIsotropic = 0;
    spherical.m_dRangeInt = 10.0;
    spherical.m_dRangeMin = 5.0;
    spherical.UpdateAnisotropyRatios();
    spherical.m_dAzimuth = 30.0;
    spherical.UpdateRotation();
    ASSERT_EQ(spherical.m_bRotated, 1);
    SetModel(Settings(), {KrigingStructure(0, 0.5, 0.0), spherical, KrigingStructure(3, 1.0, 8.0),
                          KrigingStructure(4, 0.25, 6.0)});

    const double dx = 3.0, dy = 4.0, dz = 1.0;
    // The lag in the spherical structure's axes: azimuth 30 from north.
    const double a = (90.0 - 30.0) * kDegreesToRadians;
    const double xr = std::cos(a) * dx + std::sin(a) * dy;
    const double yr = -std::sin(a) * dx + std::cos(a) * dy;
    const double hs = std::sqrt(xr * xr + 4.0 * yr * yr + 16.0 * dz * dz);
    const double r = hs / 20.0;
    const double h = std::sqrt(dx * dx + dy * dy + dz * dz);
    const double expected = 0.5 + 2.0 * (1.5 * r - 0.5 * r * r * r) + 1.0 * (1.0 - std::exp(-h / 8.0)) +
                            0.25 * (1.0 - std::exp(-h * h / 36.0));

    EXPECT_NEAR(Engine().Gamma3(dx, dy, dz, 0, 0), expected, 1e-12);
    EXPECT_NEAR(Engine().Covar(10.0 + dx, dy, dz, 10.0, 0.0, 0.0), 3.75 - expected, 1e-12);
    // A lag below 0.001 is no lag: no nugget either.
    EXPECT_EQ(Engine().Gamma3(0.0005, 0.0, 0.0005, 0, 0), 0.0);
    EXPECT_EQ(Engine().Covar(1.0, 1.0, 1.0, 1.0, 1.0, 1.0), 3.75);
    // Beyond the range the spherical structure is at its sill.
    EXPECT_NEAR(Engine().Gamma3(0.0, 0.0, 30.0, 0, 0) - 0.5 - 2.0, 1.0 * (1.0 - std::exp(-30.0 / 8.0)) + 0.25,
                1e-9);
}

TEST(SimulationCovariance, OnlyTheComponentsCountedAndTheCrossModelFromTheSum)
{
    SetModel(Settings(), {KrigingStructure(0, 1.0, 0.0), KrigingStructure(0, 7.0, 0.0)});
    Settings().m_nNumVariogramComponents = 1;
    Settings().m_aVariograms[1].Add(KrigingStructure(0, 2.0, 0.0));
    Settings().m_aVariograms[2].Add(KrigingStructure(0, 5.0, 0.0));
    EXPECT_EQ(Engine().Gamma3(1.0, 0.0, 0.0, 0, 0), 1.0);
    EXPECT_EQ(Engine().Gamma3(1.0, 0.0, 0.0, 1, 1), 2.0);
    EXPECT_EQ(Engine().Gamma3(1.0, 0.0, 0.0, 0, 2), (5.0 - 1.0 - 2.0) / 2.0);
    // A linear structure counts 10000 at the origin.
    SetModel(Settings(), {KrigingStructure(1, 0.0, 0.5)});
    EXPECT_NEAR(Engine().Covar(0.0, 0.0, 0.0, 4.0, 0.0, 0.0), 10000.0 - 2.0, 1e-9);
}

TEST(SimulationBackTransform, TableInsideAndEachTailModel)
{
    CCtrlPtDist& table = *g_simulationWrapper.m_pDistribution;
    table.InitializeCtrlPtsArray(3);
    const double values[3] = {2.0, 5.0, 6.0};
    const double scores[3] = {-1.0, 0.5, 1.5};
    for (int i = 0; i < 3; ++i)
    {
        table.GetAt(i)->SetValue(values[i]);
        table.GetAt(i)->SetWeight(scores[i]);
    }
    CSimulationSettings& s = Settings();
    s.m_dMinValue = 0.0;
    s.m_dMaxValue = 10.0;
    const double gLow = NormalCDF(-1.0);
    const double gHigh = NormalCDF(1.5);
    struct Case
    {
        LONG nLower, nUpper;
        double y, expected;
    };
    const Case cases[] = {
        {2, 2, 0.5, 5.0},
        {2, 2, -0.25, 2.0 + 3.0 * 0.75 / 1.5},
        {2, 2, 1.0, 5.5},
        {2, 2, -2.0, 0.0 + std::pow(NormalCDF(-2.0) / gLow, 1.0 / 3.0) * 2.0},
        {1, 2, -2.0, NormalCDF(-2.0) / gLow * 2.0},
        {3, 2, -2.0, 2.0},
        {2, 2, 2.0, 6.0 + std::pow((NormalCDF(2.0) - gHigh) / (1.0 - gHigh), 1.0 / 0.33) * 4.0},
        {2, 1, 2.0, 6.0 + (NormalCDF(2.0) - gHigh) / (1.0 - gHigh) * 4.0},
        {2, 4, 2.0, std::pow(std::pow(6.0, 0.33) * (1.0 - gHigh) / (1.0 - NormalCDF(2.0)), 1.0 / 0.33)},
        {2, 3, 2.0, 6.0},
    };
    for (const Case& c : cases)
    {
        s.m_nLowerTailOption = c.nLower;
        s.m_nUpperTailOption = c.nUpper;
        EXPECT_NEAR(Engine().BackTransform(c.y), c.expected, 1e-12)
            << "y " << c.y << " tails " << c.nLower << "/" << c.nUpper;
    }
}

TEST(SimulationGrid, NodeIndexIsTheCellHoldingTheCoordinateBroughtIntoTheGrid)
{
    std::mt19937 rng(21);
    std::uniform_real_distribution<double> coordinate(-30.0, 80.0);
    struct Axis
    {
        LONG n;
        double origin, size;
    };
    for (const Axis& axis : {Axis{10, 5.0, 5.0}, Axis{1, 0.0, 2.0}, Axis{7, 40.0, -5.0}})
    {
        for (int i = 0; i < 2000; ++i)
        {
            const double c = coordinate(rng);
            // The cell whose extent holds c, a coordinate halfway going up the index.
            LONG expected = -1;
            for (LONG cell = 0; cell < axis.n; ++cell)
            {
                const double lower =
                    std::min(axis.origin + (cell - 0.5) * axis.size, axis.origin + (cell + 0.5) * axis.size);
                const double upper =
                    std::max(axis.origin + (cell - 0.5) * axis.size, axis.origin + (cell + 0.5) * axis.size);
                const bool bUpward = axis.size > 0.0;
                if ((bUpward && c >= lower && c < upper) || (!bUpward && c > lower && c <= upper))
                    expected = cell;
            }
            if (expected < 0)
                expected = (c - axis.origin) / axis.size < 0.0 ? 0 : axis.n - 1;
            EXPECT_EQ(CSimulationGrid::GetNodeIndex(axis.n, axis.origin, axis.size, c), expected) << c;
        }
    }
    EXPECT_EQ(CSimulationGrid::GetNodeIndex(5, 0.0, 1.0, std::nan("")), 0);
}

TEST(SimulationGrid, NodesAreTheGridsBlocksFromItsFirstIndex)
{
    CSimulationSettings& s = Settings();
    s.m_simulationGrid.setGridA(10.0, 5.0, -2.0, 100.0, 200.0, 50.0, 4, 2, 1, 6, 5, 3);
    CSimulationGrid& grid = *g_simulationWrapper.m_pGrid;
    EXPECT_TRUE(grid.InitializeSimulationGrid());
    EXPECT_EQ(grid.m_nNodesX, 3);
    EXPECT_EQ(grid.m_nNodesY, 4);
    EXPECT_EQ(grid.m_nNodesZ, 3);
    EXPECT_EQ(grid.m_nNodeCount, 36);
    EXPECT_EQ(grid.m_nFirstIndexX, 3);
    EXPECT_EQ(grid.m_nLastIndexY, 4);
    double x, y, z;
    grid.NodeCentre(0, 0, 0, x, y, z);
    EXPECT_EQ(x, 130.0);
    EXPECT_EQ(y, 205.0);
    EXPECT_EQ(z, 50.0);
    grid.NodeCentre(2, 3, 2, x, y, z);
    double bx, by, bz;
    s.m_simulationGrid.getBlockCenter(6, 5, 3, &bx, &by, &bz);
    EXPECT_EQ(x, bx);
    EXPECT_EQ(y, by);
    EXPECT_EQ(z, bz);
    LONG ix, iy, iz;
    grid.NodeAxisIndices(grid.NodeIndex(2, 1, 2), ix, iy, iz);
    EXPECT_EQ(ix * 100 + iy * 10 + iz, 212);
    EXPECT_EQ(std::count(grid.m_adNodeValues.begin(), grid.m_adNodeValues.end(), -999999.0), 36);
    EXPECT_EQ(std::count(grid.m_anRandomPath.begin(), grid.m_anRandomPath.end(), -1), 36);
}

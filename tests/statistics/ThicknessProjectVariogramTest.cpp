// Calculate Variograms in projects without elevation: a 2-D project keeps Z 0
// and a grade-times-thickness project the thickness, neither a height, so the
// twins of the demo's holes give the same variograms, bit for bit, and every
// pair lies at its distance on the plan.
#include "data/CompositeSet.h"
#include "data/ProjectSettings.h"
#include "statistics/VariogramKinds.h"
#include "support/TestGlobals.h"
#include "support/core/DirectionSums.h"
#include "support/core/ScreeningTestProject.h"
#include "support/core/ThicknessTwins.h"
#include "support/core/VariogramTestProject.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <iterator>
#include <numbers>
#include <vector>

namespace
{
struct TwinDirection
{
    const char* pszName;
    double dAzimuth, dDip, dTolerance, dLag;
    LONG nLags;
};

// The demo's three directions; on the lattice, pairs one step along a diagonal
// lie exactly at the edge of the windows of the first two. A narrow window
// along the lattice's rows and an omnidirectional one.
const TwinDirection kTwinDirections[] = {
    {"Major", 30.0, 0.0, 30.0, 25.0, 12},   {"Minor", 120.0, 0.0, 30.0, 25.0, 12},
    {"Vertical", 0.0, 90.0, 20.0, 5.0, 15}, {"Rows", 90.0, 0.0, 2.0, 50.0, 8},
    {"Omni", 0.0, 0.0, 180.0, 40.0, 10},
};

// Calculate Variograms on the twin, every kind of both assays selected;
// returns its directions.
CArray<Direction> TwinVariograms(const ThicknessProjectCase& twin)
{
    ResetTestGlobals();
    AddTestAssays(g_projectSettings, 2);
    OpenDataLimits(g_projectSettings);
    g_projectSettings.m_nInputDataType = twin.nInputDataType;
    for (AssayInfo& assay : g_projectSettings.m_aAssays)
    {
        assay.m_bAbsoluteVariogram = 1;
        assay.m_bLogVariogram = 1;
        assay.m_bRelativeVariogram = 1;
        assay.m_bNormalizedVariogram = 1;
    }
    for (const TwinDirection& d : kTwinDirections)
        AddTestDirection(g_projectSettings, d.pszName, d.nLags, d.dAzimuth, d.dDip, d.dTolerance, d.dLag);
    AddTwinComposites(g_compositeSet, twin, 2);
    // Relative-variogram cells of 300 m on the plan, two layers of 1000 m.
    g_projectSettings.m_dVarioMinX = 975.0;
    g_projectSettings.m_dVarioMinY = 1975.0;
    g_projectSettings.m_dVarioMinZ = 0.0;
    g_projectSettings.m_dCellSizeX = g_projectSettings.m_dCellSizeY = 300.0;
    g_projectSettings.m_dCellSizeZ = 1000.0;
    g_projectSettings.m_nNbCellsX = g_projectSettings.m_nNbCellsY = g_projectSettings.m_nNbCellsZ = 2;
    EXPECT_EQ(g_compositeSet.ScreenCompositesForVariograms(), 1);
    return g_projectSettings.m_aDirections;
}

// The pairs of the holes per lag of a direction, counted on the plan from the
// pair's bearing and length alone. The windows' edges are taken to within a
// millionth of a degree: the lattice has pairs exactly on them, and none near.
std::vector<LONG> PlanPairsPerLag(const std::vector<TwinHole>& holes, const TwinDirection& d)
{
    const double dToRadians = std::numbers::pi / 180.0;
    const double ux = std::cos(d.dDip * dToRadians) * std::sin(d.dAzimuth * dToRadians);
    const double uy = std::cos(d.dDip * dToRadians) * std::cos(d.dAzimuth * dToRadians);
    std::vector<LONG> anPairs(static_cast<size_t>(d.nLags), 0);
    for (size_t i = 0; i < holes.size(); ++i)
        for (size_t j = i + 1; j < holes.size(); ++j)
        {
            const double dx = holes[i].x - holes[j].x;
            const double dy = holes[i].y - holes[j].y;
            const double dLength = std::hypot(dx, dy);
            const double dAngle =
                std::acos(std::min(1.0, std::fabs(dx * ux + dy * uy) / dLength)) / dToRadians;
            const auto nLag = static_cast<LONG>(std::floor(dLength / d.dLag));
            if (dLength >= 0.001 && nLag < d.nLags &&
                (d.dTolerance >= 180.0 || dAngle <= d.dTolerance / 2 + 1e-6))
                ++anPairs[static_cast<size_t>(nLag)];
        }
    return anPairs;
}
} // namespace

TEST(ThicknessProjectVariograms, TwinsGiveTheSameVariogramsBitForBit)
{
    CArray<Direction> plan = TwinVariograms(kThicknessTwins[0]);
    CArray<Direction> thickness = TwinVariograms(kThicknessTwins[1]);
    int nDifferences = 0;
    ForEachDirectionSum(plan, thickness, std::ssize(kTwinDirections),
                        [&](const DirectionSumEntry& e)
                        {
                            const bool bSame = e.dActual == e.dExpected ||
                                               (std::isnan(e.dActual) && std::isnan(e.dExpected));
                            if (bSame || nDifferences++ > 10)
                                return;
                            ADD_FAILURE()
                                << kTwinDirections[e.nDirection].pszName << " lag " << e.nLag << " assay "
                                << e.nAssay << " kind " << e.nKind << " " << e.pszTable << ": " << e.dExpected
                                << " on the plan, " << e.dActual << " with the thickness as Z";
                        });
    // The relative kind takes part: the twins share their cells.
    LONG nRelativePairs = 0;
    for (const auto& lag : thickness[0].m_aNbRelPairs)
        nRelativePairs += lag[0];
    EXPECT_GT(nRelativePairs, 0);
}

TEST(ThicknessProjectVariograms, EveryKindCountsThePairsAtTheirDistanceOnThePlan)
{
    const std::vector<TwinHole> holes = DemoTwinHoles();
    ASSERT_EQ(holes.size(), 144u);
    for (const ThicknessProjectCase& twin : kThicknessTwins)
    {
        SCOPED_TRACE(twin.pszName);
        CArray<Direction> directions = TwinVariograms(twin);
        for (INT_PTR k = 0; k < std::ssize(kTwinDirections); ++k)
        {
            const TwinDirection& d = kTwinDirections[k];
            SCOPED_TRACE(d.pszName);
            const std::vector<LONG> anExpected = PlanPairsPerLag(holes, d);
            for (int nKind : {kVariogramAbsolute, kVariogramLogarithmic, kVariogramNormalScores})
                for (INT_PTR a = 0; a < 2; ++a)
                {
                    std::vector<LONG> anCounted;
                    for (const auto& lag : directions[k].Kind(nKind).aNbPairs)
                        anCounted.push_back(lag[a]);
                    EXPECT_EQ(anCounted, anExpected) << "kind " << nKind << " assay " << a;
                }
        }
    }
}

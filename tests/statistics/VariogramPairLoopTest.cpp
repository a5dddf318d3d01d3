// The pair loop against the plain loop that visits every pair in list order
// on one thread: on random projects of every shape, the same pairs in the same
// lags, sums equal but for rounding, the same pair count and power sills, and
// the same results to the bit for any number of threads; a cancel keeps the
// pairs visited before its count.
#include "statistics/VariogramPairLoop.h"
#include "data/CompositeSet.h"
#include "data/InputDataType.h"
#include "data/ProjectSettings.h"
#include "platform/core/ChunkPass.h"
#include "statistics/ExperimentalVariogram.h"
#include "statistics/VariogramKinds.h"
#include "statistics/VariogramSampleStatistics.h"
#include "support/core/DirectionSums.h"
#include "support/core/PlainVariogramPairLoop.h"
#include "support/core/ScreeningTestProject.h"
#include "support/core/VariogramTestProject.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <random>
#include <vector>

namespace
{
struct ProjectShape
{
    const char* pszName;
    int nInputDataType;
    bool bClustered;
    bool bSortedByZ;
    bool bSlices;
    bool bOddPoints; // coordinates that are not finite, and twins closer than 0.001
    int nMethod;
    double dPower;
    bool bIndicator;   // on the second assay
    bool bManyCells;   // relative-variogram cells: a grid, or a single cell
    int nDirectionSet; // 0 dipping and horizontal, 1 one narrow, 2 every bearing, 3 one narrow on the plan
};

void PrintTo(const ProjectShape& shape, std::ostream* os)
{
    *os << shape.pszName;
}

constexpr int kAssays = 3;

struct DirectionParameters
{
    double dAzimuth, dDip, dTolerance, dLag;
    LONG nLags;
};

const std::vector<DirectionParameters> kDirectionSets[] = {
    {{0.0, 0.0, 45.0, 5.0, 8},
     {60.0, 30.0, 30.0, 7.0, 5},
     {135.0, -60.0, 90.0, 4.0, 10},
     {10.0, 80.0, 20.0, 6.0, 6}},
    {{30.0, 10.0, 10.0, 3.0, 12}},
    {{0.0, 0.0, 180.0, 10.0, 4}, {90.0, 0.0, 179.0, 2.5, 3}},
    // One narrow on the plan, where a project without elevation has its pairs.
    {{30.0, 0.0, 10.0, 3.0, 12}},
};

// A project of its own for each loop, built alike from the shape and seed.
class RandomProject
{
public:
    RandomProject(const ProjectShape& shape, unsigned nSeed, int nComposites) : m_shape(shape)
    {
        AddTestAssays(settings, kAssays);
        settings.m_nInputDataType = shape.nInputDataType;
        for (int a = 0; a < kAssays; ++a)
        {
            AssayInfo& assay = settings.m_aAssays[a];
            assay.m_dVarioMinValue = 0.0;
            assay.m_dVarioMaxValue = 30.0; // some values lie above
            assay.m_bLogVariogram = 1;
            assay.m_bNormalizedVariogram = 1;
            assay.m_bRelativeVariogram = 1;
            assay.m_nCalculationMethod = shape.nMethod;
            assay.m_dPower = a == 2 ? 1.5 : shape.dPower;
        }
        settings.m_aAssays[1].m_bUseIndicator = shape.bIndicator ? 1 : 0;
        settings.m_aAssays[1].m_dIndicatorCutoff = 1.0;
        ResetVariogramStatistics(settings.m_aAssays);
        settings.m_aAssays[0].m_bInVariogramRun = 1;

        if (shape.bSlices)
        {
            settings.m_bUseMaxDx = settings.m_bUseMaxDy = settings.m_bUseMaxDz = 1;
            settings.m_dMaxDx = 12.0;
            settings.m_dMaxDy = 25.0;
            settings.m_dMaxDz = 6.0;
        }
        for (const DirectionParameters& p : kDirectionSets[shape.nDirectionSet])
            AddTestDirection(settings, "D", p.nLags, p.dAzimuth, p.dDip, p.dTolerance, p.dLag);
        // A direction past the count in use and one without lags take no pair.
        AddTestDirection(settings, "Unused lags", 0, 0.0, 0.0, 90.0, 5.0);
        AddTestDirection(settings, "Not in use", 5, 0.0, 0.0, 90.0, 5.0);
        settings.m_nNbDirections = static_cast<int>(settings.m_aDirections.GetSize()) - 1;
        for (INT_PTR k = 0; k < settings.m_nNbDirections; ++k)
            dLargestTotalDistance =
                std::max(dLargestTotalDistance, PrepareDirectionForPairs(settings.m_aDirections[k], kAssays));

        MakeCells();
        MakeComposites(nSeed, nComposites);
    }

    // Every entry of the directions, the power sills and the pair count, to compare.
    template <class Loop> std::uint64_t Run(const VariogramPairLoop::ProgressCallback& progress = {})
    {
        Loop loop(accepted, settings, dLargestTotalDistance, dCellDistanceLimit);
        loop.Run(progress);
        return loop.PairCount();
    }

    ProjectSettings settings;
    CArray<Composite, Composite> accepted;
    double dLargestTotalDistance = -1e38;
    double dCellDistanceLimit = 1e38;
    // The largest size of any value a sum adds, for the rounding allowed.
    double dLargestTerm = 1.0;

private:
    void MakeCells()
    {
        settings.m_dVarioMinX = settings.m_dVarioMinY = settings.m_dVarioMinZ = 0.0;
        settings.m_dCellSizeX = settings.m_dCellSizeY = m_shape.bManyCells ? 25.0 : 1000.0;
        settings.m_dCellSizeZ = m_shape.bManyCells ? 20.0 : 1000.0;
        settings.m_nNbCellsX = settings.m_nNbCellsY = m_shape.bManyCells ? 4 : 1;
        settings.m_nNbCellsZ = m_shape.bManyCells ? 2 : 1;
        ResetRelativeVariogramCells(settings, kAssays);
        for (INT_PTR c = 0; c < settings.m_aCells.GetSize(); ++c)
            for (int a = 0; a < kAssays; ++a)
                settings.m_aCells[c].m_aMean[a] = c % 5 == 3 ? 0.0 : 0.5 + 0.1 * static_cast<double>(c + a);
        if (m_shape.bManyCells)
            dCellDistanceLimit = std::min(dLargestTotalDistance, 30.0);
    }

    void MakeComposites(unsigned nSeed, int nComposites)
    {
        std::mt19937 random(nSeed);
        std::uniform_real_distribution<double> uniform(0.0, 1.0);
        std::normal_distribution<double> spread(0.0, 4.0);
        std::lognormal_distribution<double> grade(0.5, 1.2);
        const bool b3D = m_shape.nInputDataType == kInputData3D;
        std::vector<DPoint3D> centres;
        for (int c = 0; c < 5; ++c)
            centres.emplace_back(100.0 * uniform(random), 100.0 * uniform(random), 40.0 * uniform(random));
        CompositeSet set;
        for (int i = 0; i < nComposites; ++i)
        {
            DPoint3D p(100.0 * uniform(random), 100.0 * uniform(random), 40.0 * uniform(random));
            if (m_shape.bClustered && i % 4 != 0)
            {
                const DPoint3D& c = centres[static_cast<std::size_t>(i) % centres.size()];
                p = DPoint3D(c.m_dX + spread(random), c.m_dY + spread(random), c.m_dZ + spread(random) / 2.0);
            }
            const double v0 = i % 9 == 4 ? 0.0 : grade(random);
            Composite& composite =
                AddTestComposite(set, "C", p.m_dX, p.m_dY, p.m_dZ, {v0, grade(random), grade(random)});
            for (int a = 0; a < kAssays; ++a)
            {
                composite.m_aNormalScores[a] = 2.0 * uniform(random) - 1.0;
                dLargestTerm =
                    std::max({dLargestTerm, std::fabs(composite.m_aValues[a]),
                              std::fabs(composite.m_aLogs[a]), composite.m_aValues[a] > 0.0 ? 0.0 : 1.0});
            }
            if (m_shape.bOddPoints && i % 50 == 7)
            {
                // A twin 0.0004 away, and composites with a coordinate that is not a number or infinite.
                AddTestComposite(set, "TWIN", p.m_dX + 0.0004, p.m_dY, p.m_dZ, {1.0, 2.0, 3.0});
                const double dOdd = i % 100 == 7 ? std::numeric_limits<double>::quiet_NaN()
                                                 : std::numeric_limits<double>::infinity();
                AddTestComposite(set, "ODD", dOdd, p.m_dY, i % 150 == 7 ? dOdd : p.m_dZ, {1.0, 2.0, 3.0});
            }
        }
        if (b3D && m_shape.bSortedByZ)
            set.SortZ(0, set.m_nNbComposites - 1, TRUE);
        for (Composite& composite : set.m_aComposites)
            AssignRelativeVariogramCell(composite, settings);
        accepted = set.m_aComposites;
        // A term is at most a squared difference of two values, over the
        // smallest squared cell mean for the relative kind, or a distance.
        dLargestTerm = std::max(4.0 * dLargestTerm * dLargestTerm / 0.25, dLargestTotalDistance);
    }

    ProjectShape m_shape;
};

// Counts exactly; a sum to 1e-12 of what its pairs' terms could add up to.
void ExpectAgreement(RandomProject& expected, RandomProject& actual)
{
    int nDifferences = 0;
    ForEachDirectionSum(
        expected.settings.m_aDirections, actual.settings.m_aDirections, expected.settings.m_nNbDirections,
        [&](const DirectionSumEntry& e)
        {
            const double dAllowed =
                e.bCount ? 0.0 : 1e-12 * (std::fabs(e.dExpected) + e.nPairs * expected.dLargestTerm);
            if (std::fabs(e.dActual - e.dExpected) <= dAllowed || nDifferences++ > 5)
                return;
            ADD_FAILURE() << "direction " << e.nDirection << " lag " << e.nLag << " assay " << e.nAssay
                          << " kind " << e.nKind << " " << e.pszTable << ": expected " << e.dExpected
                          << ", got " << e.dActual;
        });
}

void ExpectIdentical(RandomProject& first, RandomProject& second)
{
    ForEachDirectionSum(
        first.settings.m_aDirections, second.settings.m_aDirections, first.settings.m_nNbDirections,
        [&](const DirectionSumEntry& e)
        {
            // Bit for bit: the same number, or both not a number.
            if (!(e.dActual == e.dExpected || (std::isnan(e.dActual) && std::isnan(e.dExpected))))
                ADD_FAILURE() << "direction " << e.nDirection << " lag " << e.nLag << " assay " << e.nAssay
                              << " kind " << e.nKind << " " << e.pszTable << ": " << e.dExpected << " beside "
                              << e.dActual;
        });
}

void ExpectSamePowerSills(const ProjectSettings& expected, const ProjectSettings& actual)
{
    for (INT_PTR a = 0; a < kAssays; ++a)
    {
        const AssayInfo& e = expected.m_aAssays[a];
        const AssayInfo& x = actual.m_aAssays[a];
        EXPECT_EQ(x.m_nVarioPowerSamples, e.m_nVarioPowerSamples);
        EXPECT_EQ(x.m_dVarioPowerVariance, e.m_dVarioPowerVariance);
        EXPECT_EQ(x.m_nVarioLogPowerSamples, e.m_nVarioLogPowerSamples);
        EXPECT_EQ(x.m_dVarioLogPowerVariance, e.m_dVarioLogPowerVariance);
        EXPECT_EQ(x.m_dVarioNormPowerVariance, e.m_dVarioNormPowerVariance);
    }
}

LONG PairsInDirections(const ProjectSettings& settings)
{
    LONG n = 0;
    for (INT_PTR k = 0; k < settings.m_nNbDirections; ++k)
        for (const auto& lag : settings.m_aDirections[k].m_aNbPairs)
            for (LONG nPairs : lag)
                n += nPairs;
    return n;
}

class VariogramPairLoopShapes : public ::testing::TestWithParam<ProjectShape>
{
};

constexpr unsigned kThreadCounts[] = {1, 2, 8};
} // namespace

TEST_P(VariogramPairLoopShapes, SamePairsAndSumsAsThePlainLoopForEveryThreadCount)
{
    for (unsigned nSeed : {11u, 12u})
    {
        SCOPED_TRACE(testing::Message() << "seed " << nSeed);
        RandomProject plain(GetParam(), nSeed, 700);
        const std::uint64_t nPlainPairs = plain.Run<PlainVariogramPairLoop>();
        // The fixture must put pairs in the lags.
        ASSERT_GT(PairsInDirections(plain.settings), 200);

        std::vector<RandomProject> runs;
        runs.reserve(std::size(kThreadCounts));
        for (unsigned nThreads : kThreadCounts)
        {
            SCOPED_TRACE(testing::Message() << nThreads << " threads");
            SetWorkerThreadCount(nThreads);
            RandomProject& run = runs.emplace_back(GetParam(), nSeed, 700);
            EXPECT_EQ(run.Run<VariogramPairLoop>(), nPlainPairs);
            ExpectAgreement(plain, run);
            ExpectSamePowerSills(plain.settings, run.settings);
            if (runs.size() > 1)
                ExpectIdentical(runs.front(), run);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Projects, VariogramPairLoopShapes,
    ::testing::Values(ProjectShape{"Uniform3DPower", kInputData3D, false, true, false, false, kUsePower, 2.0,
                                   false, true, 0},
                      ProjectShape{"Clustered3DSlicesCovariance", kInputData3D, true, true, true, false,
                                   kUseCovariance, 2.0, true, true, 0},
                      ProjectShape{"Uniform2DSlicesCorrelogram", kInputData2D, false, false, true, false,
                                   kUseCorrelogram, 2.0, false, false, 0},
                      ProjectShape{"Clustered2DPowerOneAndAHalf", kInputData2D, true, false, false, false,
                                   kUsePower, 1.5, false, true, 3},
                      ProjectShape{"Unsorted3DIndicator", kInputData3D, true, false, false, false, kUsePower,
                                   2.0, true, false, 2},
                      ProjectShape{"OddPoints3D", kInputData3D, true, true, false, true, kUsePower, 2.0,
                                   false, true, 0},
                      ProjectShape{"GradeThicknessEveryBearing", kInputDataGradeThickness, false, false,
                                   false, true, kUseCovariance, 1.0, false, false, 2}),
    [](const auto& caseInfo) { return std::string(caseInfo.param.pszName); });

// Escape at any count keeps what the plain loop keeps when it sees Escape at
// that count, and nothing after it, however far the threads had gone.
TEST(VariogramPairLoopCancel, KeepsThePairsVisitedBeforeTheCountItCameAt)
{
    const ProjectShape shape{"", kInputData3D, true, true, false, true, kUsePower, 1.5, false, true, 0};
    const std::uint64_t nStep = VariogramPairLoop::kProgressStep;
    const std::uint64_t nVisits = RandomProject(shape, 5, 900).Run<PlainVariogramPairLoop>();
    ASSERT_GT(nVisits, 10 * nStep);
    for (std::uint64_t nFrom : {nStep, nVisits / 3 / nStep * nStep})
    {
        for (unsigned nThreads : {1u, 8u})
        {
            SCOPED_TRACE(testing::Message() << "from " << nFrom << ", " << nThreads << " threads");
            SetWorkerThreadCount(nThreads);
            RandomProject run(shape, 5, 900);
            std::vector<std::uint64_t> calls;
            VariogramPairLoop loop(run.accepted, run.settings, run.dLargestTotalDistance,
                                   run.dCellDistanceLimit);
            EXPECT_FALSE(loop.Run(
                [&](std::uint64_t nPairs)
                {
                    calls.push_back(nPairs);
                    return nPairs >= nFrom;
                }));
            ASSERT_FALSE(calls.empty());
            const std::uint64_t nCancelled = calls.back();
            EXPECT_GE(nCancelled, nFrom);
            EXPECT_EQ(loop.PairCount(), nCancelled);

            RandomProject plain(shape, 5, 900);
            const std::uint64_t nPlainPairs =
                plain.Run<PlainVariogramPairLoop>([&](std::uint64_t nPairs) { return nPairs == nCancelled; });
            EXPECT_EQ(nPlainPairs, nCancelled);
            ExpectAgreement(plain, run);
            ExpectSamePowerSills(plain.settings, run.settings);
        }
    }
}

TEST(VariogramPairLoopProgress, CountsRiseInStepsToTheLastStepOfTheVisits)
{
    const ProjectShape shape{"", kInputData2D, false, false, false, false, kUsePower, 2.0, false, false, 0};
    RandomProject run(shape, 9, 800);
    std::vector<std::uint64_t> calls;
    VariogramPairLoop loop(run.accepted, run.settings, run.dLargestTotalDistance, run.dCellDistanceLimit);
    EXPECT_TRUE(loop.Run(
        [&](std::uint64_t nPairs)
        {
            calls.push_back(nPairs);
            return false;
        }));
    // Every pair of a 2-D project is visited: 800 x 799 / 2.
    EXPECT_EQ(loop.PairCount(), 319600u);
    ASSERT_FALSE(calls.empty());
    EXPECT_EQ(calls.back(), 310000u);
    for (std::size_t c = 0; c < calls.size(); ++c)
    {
        EXPECT_EQ(calls[c] % VariogramPairLoop::kProgressStep, 0u);
        EXPECT_GT(calls[c], c > 0 ? calls[c - 1] : 0u);
    }
}

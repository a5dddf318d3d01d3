// Rates of the variogram pair loop on generated composites: 4 horizontal
// directions (lag 25 x 10 lags) and 3 assays over a deposit of 1000 x 1000 x
// 400. For 20,000 and 50,000 composites it prints the time of the plain loop
// (every pair in list order, on one thread), of the pair loop on one thread and
// on every core, their ratios, and whether they agree; for 1,000,000 composites
// the time and peak memory of the pair loop alone, in that deposit (where the
// pairs within reach grow with the square of the composites) and in one of
// 4472 x 4472 x 400, as dense as 50,000 in the first. Times are for information only.

#include "data/CompositeSet.h"
#include "data/ProjectSettings.h"
#include "platform/core/ChunkPass.h"
#include "statistics/ExperimentalVariogram.h"
#include "statistics/VariogramPairLoop.h"
#include "statistics/VariogramSampleStatistics.h"
#include "support/core/DirectionSums.h"
#include "support/core/PlainVariogramPairLoop.h"

#include <chrono>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <random>
#include <string>
#include <thread>

namespace
{
constexpr int kAssays = 3;
constexpr int kDirections = 4;
// The diagonal of the relative-variogram cells of 100 x 100 x 100.
constexpr double kCellDistanceLimit = 173.2;

void SetUpProject(int nComposites, double dWidth = 1000.0)
{
    g_projectSettings = ProjectSettings();
    g_compositeSet.ResetToDefaults();
    for (int a = 0; a < kAssays; ++a)
    {
        AssayInfo assay;
        assay.m_strName.Format("A%d", a + 1);
        assay.m_dVarioMinValue = 0.0;
        assay.m_dVarioMaxValue = 1e30;
        assay.m_bNormalizedVariogram = a == 2 ? 1 : 0;
        g_projectSettings.m_aAssays.Add(assay);
        g_projectSettings.m_aUseExternalDistribution.Add(0);
        g_projectSettings.m_aDistributionComposites.Add(CompositeSet());
    }
    g_projectSettings.m_nNbAssays = kAssays;
    g_projectSettings.m_dVarioMinX = g_projectSettings.m_dVarioMinY = g_projectSettings.m_dVarioMinZ = 0.0;
    g_projectSettings.m_dCellSizeX = g_projectSettings.m_dCellSizeY = g_projectSettings.m_dCellSizeZ = 100.0;
    g_projectSettings.m_nNbCellsX = g_projectSettings.m_nNbCellsY = 10;
    g_projectSettings.m_nNbCellsZ = 4;
    for (int k = 0; k < kDirections; ++k)
    {
        Direction direction(kAssays);
        direction.m_strName.Format("Azimuth %d", 45 * k);
        direction.m_nNbLags = 10;
        direction.m_dAzimuth = 45.0 * k;
        direction.m_dTolerance = 45.0;
        direction.m_dLag = 25.0;
        g_projectSettings.m_aDirections.Add(direction);
    }
    g_projectSettings.m_nNbDirections = kDirections;

    std::mt19937 random(12345);
    std::uniform_real_distribution<double> horizontal(0.0, dWidth);
    std::uniform_real_distribution<double> vertical(0.0, 400.0);
    std::lognormal_distribution<double> grade(0.0, 1.0);
    g_compositeSet.m_nNbAssays = kAssays;
    g_compositeSet.m_aComposites.SetSize(nComposites);
    for (Composite& composite : g_compositeSet.m_aComposites)
    {
        composite = Composite(kAssays);
        composite.m_strName = "DH";
        composite.m_pos = DPoint3D(horizontal(random), horizontal(random), vertical(random));
        for (int a = 0; a < kAssays; ++a)
        {
            composite.m_aValues[a] = grade(random);
            composite.m_aLogs[a] = std::log(composite.m_aValues[a]);
        }
    }
    g_compositeSet.m_nNbComposites = nComposites;
}

double PrepareDirections()
{
    double dLargest = 0.0;
    for (Direction& direction : g_projectSettings.m_aDirections)
        dLargest = std::max(dLargest, PrepareDirectionForPairs(direction, kAssays));
    return dLargest;
}

// The most one pair can add to a sum: a squared difference of two values,
// logarithms or normal scores, or a distance.
double LargestTerm(double dLargestTotalDistance)
{
    double dLargest = 0.0;
    for (const Composite& composite : g_compositeSet.m_aComposites)
        for (int a = 0; a < kAssays; ++a)
            dLargest = std::max({dLargest, std::fabs(composite.m_aValues[a]), std::fabs(composite.m_aLogs[a]),
                                 std::fabs(composite.m_aNormalScores[a])});
    return std::max(4.0 * dLargest * dLargest, dLargestTotalDistance);
}

double Seconds(std::chrono::steady_clock::time_point begin)
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count();
}

// Seconds of one loop over every composite, set up and run, and its pair count.
template <class Loop> double TimeLoop(double dLargest, std::uint64_t& nPairs)
{
    const auto begin = std::chrono::steady_clock::now();
    Loop loop(g_compositeSet.m_aComposites, g_projectSettings, dLargest, kCellDistanceLimit);
    loop.Run({});
    nPairs = loop.PairCount();
    return Seconds(begin);
}

// The pair loop against the plain loop on one composite set, sorted and
// screened by a whole run first.
void CompareWithPlainLoop(int nComposites, unsigned nCores)
{
    SetUpProject(nComposites);
    const auto runBegin = std::chrono::steady_clock::now();
    g_compositeSet.ScreenCompositesForVariograms();
    const double dRun = Seconds(runBegin);
    const double dLargest = PrepareDirections();

    std::uint64_t nPlainPairs = 0, nPairs = 0;
    const double dPlain = TimeLoop<PlainVariogramPairLoop>(dLargest, nPlainPairs);
    CArray<Direction> plain = g_projectSettings.m_aDirections;
    SetWorkerThreadCount(1);
    const double dOne = TimeLoop<VariogramPairLoop>(dLargest, nPairs);
    CArray<Direction> one = g_projectSettings.m_aDirections;
    SetWorkerThreadCount(nCores);
    const double dAll = TimeLoop<VariogramPairLoop>(dLargest, nPairs);
    const double dLargestTerm = LargestTerm(dLargest);
    const DirectionSumsAgreement withPlain = CompareDirectionSums(plain, one, kDirections, dLargestTerm);
    const DirectionSumsAgreement withOne =
        CompareDirectionSums(one, g_projectSettings.m_aDirections, kDirections, dLargestTerm);

    std::printf("%9d composites: plain loop %7.3f s (%.1f million pairs/s); pair loop on 1 thread %7.3f s "
                "(x %.1f), on %u threads %7.3f s (x %.1f); whole run %.3f s\n",
                nComposites, dPlain, static_cast<double>(nPlainPairs) / dPlain / 1e6, dOne, dPlain / dOne,
                nCores, dAll, dPlain / dAll, dRun);
    std::printf(
        "%9s pair counts %s, %s; sums within %.1e of the plain loop's, relative to the most their "
        "terms could add up to; %s for 1 and %u threads\n",
        "", withPlain.bCountsEqual ? "equal" : "DIFFERENT",
        nPairs == nPlainPairs ? "pairs visited equal" : "PAIRS VISITED DIFFER", withPlain.dLargestRelative,
        withOne.dLargestRelative == 0.0 && withOne.bCountsEqual ? "identical" : "NOT IDENTICAL", nCores);
}

// Resident memory in MB from /proc/self/status ("VmRSS", "VmHWM"); -1 when unknown.
double ResidentMegabytes(const char* pszField)
{
    std::ifstream status("/proc/self/status");
    std::string strLine;
    const std::string strField = std::string(pszField) + ":";
    while (std::getline(status, strLine))
        if (strLine.rfind(strField, 0) == 0)
            return std::stod(strLine.substr(strField.size())) / 1024.0;
    return -1.0;
}

// The pair loop alone on every core, with the peak of resident memory while it runs.
void TimeLargeProject(int nComposites, double dWidth, unsigned nCores)
{
    SetUpProject(nComposites, dWidth);
    g_compositeSet.SortZ(0, nComposites - 1, TRUE);
    // As the screening would: the assays with a kind selected take part.
    ResetVariogramStatistics(g_projectSettings.m_aAssays);
    const double dLargest = PrepareDirections();
    // Writing 5 here restarts the peak of resident memory (Linux).
    std::ofstream("/proc/self/clear_refs") << "5";
    const double dBefore = ResidentMegabytes("VmRSS");
    SetWorkerThreadCount(nCores);
    std::uint64_t nPairs = 0;
    const double dSeconds = TimeLoop<VariogramPairLoop>(dLargest, nPairs);
    const double dPeak = ResidentMegabytes("VmHWM");
    std::printf("%9d composites in %.0f x %.0f x 400: pair loop on %u threads %.2f s (%llu pairs visited); "
                "peak resident memory %.0f MB, %.0f MB above the %.0f MB held before the loop\n",
                nComposites, dWidth, dWidth, nCores, dSeconds, static_cast<unsigned long long>(nPairs), dPeak,
                dPeak - dBefore, dBefore);
}
} // namespace

int main()
{
    const unsigned nCores = std::max(1u, std::thread::hardware_concurrency());
    std::printf("%u cores\n", nCores);
    for (int nComposites : {20'000, 50'000})
        CompareWithPlainLoop(nComposites, nCores);
    TimeLargeProject(1'000'000, 1000.0, nCores);
    TimeLargeProject(1'000'000, 4472.0, nCores);
    return 0;
}

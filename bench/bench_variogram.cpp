// Rates of the experimental-variogram run on generated composites: 4
// horizontal directions and 3 assays over a deposit of 1000 x 1000 x 400,
// for 5,000, 20,000 and 50,000 composites. Prints, per size, the pairs visited
// per second by the pair loop and the time of the whole run (screening, normal
// scores, pairs and values). Times are for information only.

#include "data/CompositeSet.h"
#include "data/LoadDataItem.h"
#include "data/ProjectSettings.h"
#include "statistics/ExperimentalVariogram.h"
#include "statistics/VariogramPairLoop.h"

#include <chrono>
#include <cmath>
#include <cstdio>
#include <random>

namespace
{
constexpr int kAssays = 3;
constexpr int kDirections = 4;

void SetUpProject(int nComposites)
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
    // Relative-variogram cells of 100 x 100 x 100.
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
    std::uniform_real_distribution<double> horizontal(0.0, 1000.0);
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

double Seconds(std::chrono::steady_clock::time_point begin)
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count();
}
} // namespace

int main()
{
    for (int nComposites : {5'000, 20'000, 50'000})
    {
        SetUpProject(nComposites);
        const auto runBegin = std::chrono::steady_clock::now();
        g_compositeSet.ScreenCompositesForVariograms();
        const double dRun = Seconds(runBegin);

        // The pair loop alone, again over the composites the run sorted.
        double dLargest = 0.0;
        for (Direction& direction : g_projectSettings.m_aDirections)
            dLargest = std::max(dLargest, PrepareDirectionForPairs(direction, kAssays));
        VariogramPairLoop loop(g_compositeSet.m_aComposites, g_projectSettings, dLargest, 173.2);
        const auto loopBegin = std::chrono::steady_clock::now();
        loop.Run({});
        const double dLoop = Seconds(loopBegin);

        long long nPairs = 0;
        for (const auto& lag : g_projectSettings.m_aDirections[0].m_aNbPairs)
            nPairs += lag[0];
        std::printf("%6d composites: %8.1f million pairs/s (%llu pairs visited), whole run %.2f s, "
                    "%lld pairs in the first direction\n",
                    nComposites, static_cast<double>(loop.PairCount()) / dLoop / 1e6,
                    static_cast<unsigned long long>(loop.PairCount()), dRun, nPairs);
    }
    return 0;
}

// Rates of the kriging engine on generated data: 20,000 composites of 5 m
// down 500 vertical holes over a deposit of 1000 x 1000 x 200, and the blocks
// of 10 x 10 x 10 of its middle ten benches (100 x 100 x 10 = 100,000 blocks).
// Ordinary kriging with a nugget and a rotated anisotropic spherical model;
// a rotated search ellipsoid of 80 x 50 x 25 holding some 40 composites, of
// which 8 to 24 enter each system. Each case walks the benches as a run does
// (the bench window sorted by Y, one window of composites per row of blocks)
// and prints the blocks kriged per second, search and solve included, without
// and with the reuse of what consecutive blocks' systems share, the reuse's
// gain, whether both walks gave the same numbers, the share of the pair
// covariances and of the eliminations that the reuse took from the block
// before, and the memory allocations made while kriging the blocks (after the
// first few blocks have grown the search arrays, there should be none).

#include "CountingAllocator.h"
#include "data/BlockModel.h"
#include "data/CompositeSet.h"
#include "data/EnvelopeSet.h"
#include "data/InputDataType.h"
#include "data/KrigeSettings.h"
#include "kriging/Kriging.h"
#include "kriging/KrigingSystemReuse.h"
#include "support/core/GeneratedDeposit.h"

#include <bit>
#include <chrono>
#include <cstdint>
#include <cstdio>

namespace
{
constexpr int kHoles = 500;
constexpr int kBlocksXY = 100;
constexpr int kFirstBench = 5;
constexpr int kLastBench = 14;
constexpr std::uint64_t kDigestBasis = 14695981039346656037ull;
constexpr std::uint64_t kDigestPrime = 1099511628211ull;

struct Rate
{
    long nBlocks = 0;
    long nKriged = 0;
    long nSamples = 0;
    long nAllocations = 0;
    double dSeconds = 0.0;
    // Of every estimate and error, bit for bit (FNV-1a over their words).
    std::uint64_t nDigest = kDigestBasis;
};

void AddToDigest(std::uint64_t& nDigest, double dValue)
{
    nDigest = (nDigest ^ std::bit_cast<std::uint64_t>(dValue)) * kDigestPrime;
}

// The bench walk of a run: bench windows by Z, row windows by Y, each block searched and solved.
Rate KrigeBenches(Kriging& krige)
{
    const KrigeSettings& s = g_krigeSettings;
    CompositeSet& set = krige.m_samples;
    Rate rate;
    const auto begin = std::chrono::steady_clock::now();
    LONG lo = 0;
    LONG hi = set.m_nNbComposites - 1;
    for (int iz = kFirstBench; iz <= kLastBench; ++iz)
    {
        set.SortZ(lo, hi, TRUE);
        lo = set.m_aBenchFirst[iz];
        hi = set.m_aBenchLast[iz];
        set.SortY(lo, hi, TRUE);
        for (int iy = s.m_nMinIY; iy <= s.m_nMaxIY; ++iy)
        {
            LONG first = 0, last = 0;
            set.CalcCompositeRangeForColumn(g_krigeSettings, g_blockModel, iy, lo, hi, first, last);
            for (int ix = s.m_nMinIX; ix <= s.m_nMaxIX; ++ix)
            {
                ++rate.nBlocks;
                const DPoint3D centre(ix * s.m_dBlockSizeX + s.m_dOriginX,
                                      iy * s.m_dBlockSizeY + s.m_dOriginY,
                                      iz * s.m_dBlockSizeZ + s.m_dOriginZ);
                const long nAllocationsBefore = g_nAllocations;
                krige.m_blockCentre = centre;
                const LONG nFound =
                    s.m_bOctantSearch
                        ? krige.OctantSearch(krige.m_anSelected, krige.m_adDistances, first, last, centre)
                        : krige.DistanceSearch(krige.m_anSelected, krige.m_adDistances, first, last, centre);
                if (!krige.TooFewSamples(nFound))
                {
                    krige.StartBlockSystem(nFound, 0.0, 0.0);
                    if (krige.SolveKrigingSystem())
                    {
                        ++rate.nKriged;
                        rate.nSamples += krige.m_nSamples;
                        AddToDigest(rate.nDigest, krige.m_adEstimate[0]);
                        AddToDigest(rate.nDigest, krige.m_dStdError);
                    }
                }
                rate.nAllocations += g_nAllocations - nAllocationsBefore;
            }
        }
    }
    set.SortZ(lo, hi, TRUE);
    rate.dSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count();
    return rate;
}

// A walk of the benches on an engine of the settings, with the reuse or without.
Rate KrigeWalk(bool bReuse, KrigingSystemReuse::Counts& counts)
{
    KrigeSettings& s = g_krigeSettings;
    Kriging krige(s, g_blockModel);
    krige.ReuseSharedSystems(bReuse);
    krige.SetRunValues(true);
    FillDepositComposites(krige.m_samples, kHoles, kBlocksXY);
    krige.m_samples.ScreenCompositesForKriging(g_krigeSettings, g_blockModel, g_envelopeSet, kInputData3D);
    krige.m_samples.CalcCompositeRangeForBenches(g_krigeSettings, g_blockModel, kInputData3D);
    const Rate rate = KrigeBenches(krige);
    counts = krige.SharedSystemCounts();
    return rate;
}
} // namespace

int main()
{
    UseDepositKriging(g_krigeSettings, g_blockModel, kBlocksXY);
    std::printf("Kriging engine: %d composites in %d holes, %d x %d x %d blocks of %.0f\n",
                kHoles * kDepositCompositesPerHole, kHoles, kBlocksXY, kBlocksXY,
                kLastBench - kFirstBench + 1, kDepositBlockSize);
    std::printf("%-34s %7s %7s %11s %11s %11s %6s %5s %7s %7s %11s\n", "case", "blocks", "kriged",
                "samples/sys", "plain blk/s", "reuse blk/s", "gain", "same", "pairs", "elims", "allocations");
    struct Case
    {
        const char* pszName;
        int nDiscretisation;
        BOOL bOctant;
    };
    const Case cases[] = {
        {"distance search, points 1 x 1 x 1", 1, FALSE},
        {"distance search, points 3 x 3 x 1", 3, FALSE},
        {"octant search, points 1 x 1 x 1", 1, TRUE},
    };
    for (const Case& c : cases)
    {
        KrigeSettings& s = g_krigeSettings;
        s.m_nDiscretizationX = s.m_nDiscretizationY = c.nDiscretisation;
        s.m_nDiscretizationZ = 1;
        s.m_bOctantSearch = c.bOctant;
        KrigingSystemReuse::Counts counts;
        const Rate plain = KrigeWalk(false, counts);
        const Rate reuse = KrigeWalk(true, counts);
        const double dSharedPairs =
            counts.nPairs > 0 ? 1.0 - static_cast<double>(counts.nComputedPairs) / counts.nPairs : 0.0;
        const double dSharedEliminations =
            counts.nSystems > 0 ? static_cast<double>(counts.nSharedEliminations) / counts.nSystems : 0.0;
        std::printf(
            "%-34s %7ld %7ld %11.1f %11.0f %11.0f %6.2f %5s %6.1f%% %6.1f%% %5ld/%5ld\n", c.pszName,
            reuse.nBlocks, reuse.nKriged, reuse.nKriged > 0 ? double(reuse.nSamples) / reuse.nKriged : 0.0,
            plain.nBlocks / plain.dSeconds, reuse.nBlocks / reuse.dSeconds, plain.dSeconds / reuse.dSeconds,
            plain.nDigest == reuse.nDigest ? "yes" : "NO", 100.0 * dSharedPairs, 100.0 * dSharedEliminations,
            plain.nAllocations, reuse.nAllocations);
    }
    return 0;
}

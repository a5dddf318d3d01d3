// Rates of the kriging engine on generated data: 20,000 composites of 5 m
// down 500 vertical holes over a deposit of 1000 x 1000 x 200, and the blocks
// of 10 x 10 x 10 of its middle ten benches (100 x 100 x 10 = 100,000 blocks).
// Ordinary kriging with a nugget and a rotated anisotropic spherical model;
// a rotated search ellipsoid of 80 x 50 x 25 holding some 40 composites, of
// which 8 to 24 enter each system. Each case walks the benches as a run does
// (the bench window sorted by Y, one window of composites per row of blocks)
// and prints the blocks kriged per second, search and solve included, with
// the memory allocations made while kriging the blocks (after the first few
// blocks have grown the search arrays, there should be none).

#include "data/BlockModel.h"
#include "data/CompositeSet.h"
#include "data/KrigeSettings.h"
#include "kriging/Kriging.h"
#include "support/core/KrigingStructure.h"

#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <new>
#include <random>

namespace
{
std::atomic<long> g_nAllocations{0};
}

// Counting replacements of the global allocation functions; kept out of line
// so that the compiler does not pair an inlined free with a new.
[[gnu::noinline]] void* operator new(std::size_t nBytes)
{
    ++g_nAllocations;
    if (void* p = std::malloc(nBytes > 0 ? nBytes : 1))
        return p;
    throw std::bad_alloc();
}
[[gnu::noinline]] void operator delete(void* p) noexcept
{
    std::free(p);
}
[[gnu::noinline]] void operator delete(void* p, std::size_t) noexcept
{
    std::free(p);
}

namespace
{
constexpr int kHoles = 500;
constexpr int kCompositesPerHole = 40;
constexpr double kBlockSize = 10.0;
constexpr int kBlocksXY = 100;
constexpr int kBenches = 20;
constexpr int kFirstBench = 5;
constexpr int kLastBench = 14;

void SetUpSettings()
{
    KrigeSettings& s = g_krigeSettings;
    s.m_nKrigingType = KrigeSettings::Ordinary;
    s.m_dOriginX = s.m_dOriginY = s.m_dOriginZ = kBlockSize / 2;
    s.m_dBlockSizeX = s.m_dBlockSizeY = s.m_dBlockSizeZ = kBlockSize;
    s.m_dMinX = s.m_dMinY = s.m_dMinZ = 0.0;
    s.m_dMaxX = s.m_dMaxY = kBlocksXY * kBlockSize;
    s.m_dMaxZ = kBenches * kBlockSize;
    s.m_nMinIX = s.m_nMinIY = s.m_nMinIZ = 0;
    s.m_nMaxIX = s.m_nMaxIY = kBlocksXY - 1;
    s.m_nMaxIZ = kBenches - 1;
    s.m_dMinCutoff1 = 0.0;
    s.m_dMaxCutoff1 = 1e30;
    s.m_nMinSamples = 8;
    s.m_nMaxSamples = 24;
    s.m_nMaxSamplesPerOctant = 6;
    Ellipsoid& e = s.m_searchEllipsoid;
    e.m_dMajorRange = 80.0;
    e.m_dIntermediateRange = 50.0;
    e.m_dMinorRange = 25.0;
    e.m_dAzimuth = 30.0;
    s.m_aVariograms[0].RemoveAll();
    s.m_aVariograms[0].Add(KrigingStructure(0, 0.1, 0.0));
    s.m_aVariograms[0].Add(KrigingStructure(2, 0.9, 120.0, 80.0, 40.0, 30.0));
    g_blockModel.setGridA(kBlockSize, kBlockSize, kBlockSize, kBlockSize / 2, kBlockSize / 2, kBlockSize / 2,
                          1, 1, 1, kBlocksXY, kBlocksXY, kBenches);
}

// The working copy as a run makes it: composites and the assay's extremes.
void FillSamples(CompositeSet& set)
{
    std::mt19937 random(12345);
    std::uniform_real_distribution<double> collar(0.0, kBlocksXY * kBlockSize);
    std::lognormal_distribution<double> grade(0.0, 1.0);
    set.m_nNbAssays = 1;
    set.m_aComposites.SetSize(kHoles * kCompositesPerHole);
    INT_PTR n = 0;
    for (int h = 0; h < kHoles; ++h)
    {
        const double x = collar(random);
        const double y = collar(random);
        for (int k = 0; k < kCompositesPerHole; ++k)
        {
            Composite& c = set.m_aComposites[n++];
            c = Composite(1);
            c.m_strName.Format("DH%03d", h);
            c.m_pos = DPoint3D(x, y, 2.5 + 5.0 * k);
            c.m_aValues[0] = grade(random);
        }
    }
    set.m_nNbComposites = static_cast<LONG>(set.m_aComposites.GetSize());
    set.m_aAssayMax.SetSize(1);
    set.m_aAssayMin.SetSize(1);
    set.m_aAssayMax[0] = set.CalcAssayMaximum(0);
    set.m_aAssayMin[0] = set.CalcAssayMinimum(0);
}

struct Rate
{
    long nBlocks = 0;
    long nKriged = 0;
    long nSamples = 0;
    long nAllocations = 0;
    double dSeconds = 0.0;
};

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
            set.CalcCompositeRangeForColumn(iy, lo, hi, first, last);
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
} // namespace

int main()
{
    SetUpSettings();
    std::printf("Kriging engine: %d composites in %d holes, %d x %d x %d blocks of %.0f\n",
                kHoles * kCompositesPerHole, kHoles, kBlocksXY, kBlocksXY, kLastBench - kFirstBench + 1,
                kBlockSize);
    std::printf("%-34s %10s %10s %12s %12s %10s\n", "case", "blocks", "kriged", "samples/sys", "allocations",
                "blocks/s");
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
        Kriging krige(s, g_blockModel);
        krige.SetRunValues(true);
        FillSamples(krige.m_samples);
        krige.m_samples.ScreenCompositesForKriging();
        krige.m_samples.CalcCompositeRangeForBenches();
        const Rate rate = KrigeBenches(krige);
        std::printf("%-34s %10ld %10ld %12.1f %12ld %10.0f\n", c.pszName, rate.nBlocks, rate.nKriged,
                    rate.nKriged > 0 ? double(rate.nSamples) / rate.nKriged : 0.0, rate.nAllocations,
                    rate.nBlocks / rate.dSeconds);
    }
    return 0;
}

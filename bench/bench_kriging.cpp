// Rates of the kriging run over the block grid, as the Krige command starts it
// (BlockModel::EstimateBlocks on the program's globals, the output block file
// and the kriging log written): ordinary kriging of 100 x 100 x 20 blocks of
// 10 (200,000 blocks) from 20,000 composites of 5 m down 500 vertical holes,
// with a nugget and a rotated anisotropic spherical model and a rotated search
// ellipsoid of 80 x 50 x 25 from which 8 to 24 samples enter each system;
// with one and with nine discretisation points per block. Then the same
// density over an area ten times larger (316 x 316 x 20 blocks, 200,000
// composites): the time per block should not grow with the project. Each case runs on one thread and on every
// core and prints both rates, their ratio, whether the two output files are the same, and the memory
// allocations of each run per block.

#include "data/BlockModel.h"
#include "data/CompositeSet.h"
#include "data/KrigeSettings.h"
#include "data/ProjectSettings.h"
#include "kriging/KrigingThreads.h"
#include "support/TempDir.h"
#include "support/core/KrigingStructure.h"

#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <new>
#include <random>
#include <thread>

namespace
{
std::atomic<long> g_nAllocations{0};
}

// Counting replacements of the global allocation functions, out of line so
// that the compiler does not pair an inlined free with a new.
[[gnu::noinline]] void* operator new(std::size_t nBytes)
{
    g_nAllocations.fetch_add(1, std::memory_order_relaxed);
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
constexpr double kBlockSize = 10.0;
constexpr int kBenches = 20;
constexpr int kCompositesPerHole = 40;

struct Project
{
    const char* pszName;
    int nBlocksXY;
    int nHoles;
    int nFirstBench;
    int nLastBench;
    int nDiscretisationXY;
};

void SetUpSettings(const Project& project, const TempDir& dir)
{
    KrigeSettings& s = g_krigeSettings;
    s.m_nKrigingType = KrigeSettings::Ordinary;
    s.m_dOriginX = s.m_dOriginY = s.m_dOriginZ = kBlockSize / 2;
    s.m_dBlockSizeX = s.m_dBlockSizeY = s.m_dBlockSizeZ = kBlockSize;
    s.m_nDiscretizationX = s.m_nDiscretizationY = project.nDiscretisationXY;
    s.m_nDiscretizationZ = 1;
    s.m_dMinX = s.m_dMinY = s.m_dMinZ = 0.0;
    s.m_dMaxX = s.m_dMaxY = project.nBlocksXY * kBlockSize;
    s.m_dMaxZ = kBenches * kBlockSize;
    s.m_nMinIX = s.m_nMinIY = 0;
    s.m_nMaxIX = s.m_nMaxIY = project.nBlocksXY - 1;
    s.m_nMinIZ = project.nFirstBench;
    s.m_nMaxIZ = project.nLastBench;
    s.m_dMinCutoff1 = 0.0;
    s.m_dMaxCutoff1 = 1e30;
    s.m_nMinSamples = 8;
    s.m_nMaxSamples = 24;
    Ellipsoid& e = s.m_searchEllipsoid;
    e.m_dMajorRange = 80.0;
    e.m_dIntermediateRange = 50.0;
    e.m_dMinorRange = 25.0;
    e.m_dAzimuth = 30.0;
    s.m_aVariograms[0].RemoveAll();
    s.m_aVariograms[0].Add(KrigingStructure(0, 0.1, 0.0));
    s.m_aVariograms[0].Add(KrigingStructure(2, 0.9, 120.0, 80.0, 40.0, 30.0));
    s.m_bBlockModelDefined = 1;
    s.m_strOutputBlockFile = dir.File("out.blk");
    s.m_strLogFile = dir.File("kriging.log");
    g_blockModel.setGridA(kBlockSize, kBlockSize, kBlockSize, kBlockSize / 2, kBlockSize / 2, kBlockSize / 2,
                          1, 1, 1, project.nBlocksXY, project.nBlocksXY, kBenches);
}

// The project's composites: vertical holes at random collars, lognormal grades.
void FillComposites(const Project& project)
{
    CompositeSet& set = g_compositeSet;
    std::mt19937 random(12345);
    std::uniform_real_distribution<double> collar(0.0, project.nBlocksXY * kBlockSize);
    std::lognormal_distribution<double> grade(0.0, 1.0);
    set.m_nNbAssays = 1;
    g_projectSettings.m_nNbAssays = 1;
    set.m_aComposites.SetSize(static_cast<INT_PTR>(project.nHoles) * kCompositesPerHole);
    INT_PTR n = 0;
    for (int h = 0; h < project.nHoles; ++h)
    {
        const double x = collar(random);
        const double y = collar(random);
        for (int k = 0; k < kCompositesPerHole; ++k)
        {
            Composite& c = set.m_aComposites[n++];
            c = Composite(1);
            c.m_strName.Format("DH%04d", h);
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
    double dBlocksPerSecond = 0.0;
    double dAllocationsPerBlock = 0.0;
    std::string strOutput;
};

Rate Krige(unsigned nThreads)
{
    SetKrigingThreadCount(nThreads);
    const long nAllocationsBefore = g_nAllocations;
    const auto begin = std::chrono::steady_clock::now();
    if (!g_blockModel.EstimateBlocks())
        std::fprintf(stderr, "the run did not go through\n");
    const double dSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count();
    Rate rate;
    const double dBlocks = g_krigeSettings.m_nTotalBlocks;
    rate.dBlocksPerSecond = dBlocks / dSeconds;
    rate.dAllocationsPerBlock = static_cast<double>(g_nAllocations - nAllocationsBefore) / dBlocks;
    rate.strOutput = TempDir::Read(g_krigeSettings.m_strOutputBlockFile);
    return rate;
}
} // namespace

int main()
{
    const unsigned nCores = std::max(std::thread::hardware_concurrency(), 1u);
    std::printf("Kriging run over the block grid, ordinary kriging, 8 to 24 samples, %u cores\n", nCores);
    std::printf("%-46s %9s %11s %11s %7s %10s %12s\n", "case", "blocks", "1 thread/s", "all cores/s", "ratio",
                "same file", "allocs/block");
    const Project projects[] = {
        {"20,000 composites, 100 x 100 x 20, points 1x1x1", 100, 500, 0, kBenches - 1, 1},
        {"20,000 composites, 100 x 100 x 20, points 3x3x1", 100, 500, 0, kBenches - 1, 3},
        {"200,000 composites, 316 x 316 x 20, points 1x1x1", 316, 5000, 0, kBenches - 1, 1},
    };
    for (const Project& project : projects)
    {
        TempDir dir;
        SetUpSettings(project, dir);
        FillComposites(project);
        const Rate one = Krige(1);
        const Rate all = Krige(0);
        std::printf("%-46s %9d %11.0f %11.0f %7.2f %10s %6.3f/%.3f\n", project.pszName,
                    g_krigeSettings.m_nTotalBlocks, one.dBlocksPerSecond, all.dBlocksPerSecond,
                    all.dBlocksPerSecond / one.dBlocksPerSecond,
                    one.strOutput == all.strOutput ? "yes" : "NO", one.dAllocationsPerBlock,
                    all.dAllocationsPerBlock);
    }
    return 0;
}

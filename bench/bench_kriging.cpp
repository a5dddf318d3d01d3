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

#include "CountingAllocator.h"
#include "data/BlockModel.h"
#include "data/CompositeSet.h"
#include "data/KrigeSettings.h"
#include "data/ProjectSettings.h"
#include "kriging/KrigingThreads.h"
#include "support/TempDir.h"
#include "support/core/GeneratedDeposit.h"

#include <chrono>
#include <cstdio>
#include <thread>

namespace
{
struct Project
{
    const char* pszName;
    int nBlocksXY;
    int nHoles;
    int nDiscretisationXY;
};

void SetUpProject(const Project& project, const TempDir& dir)
{
    KrigeSettings& s = g_krigeSettings;
    UseDepositKriging(s, g_blockModel, project.nBlocksXY);
    s.m_nDiscretizationX = s.m_nDiscretizationY = project.nDiscretisationXY;
    s.m_nDiscretizationZ = 1;
    s.m_bBlockModelDefined = 1;
    s.m_strOutputBlockFile = dir.File("out.blk");
    s.m_strLogFile = dir.File("kriging.log");
    g_compositeSet.m_aComposites.RemoveAll();
    FillDepositComposites(g_compositeSet, project.nHoles, project.nBlocksXY);
    g_projectSettings.m_nNbAssays = 1;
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
        {"20,000 composites, 100 x 100 x 20, points 1x1x1", 100, 500, 1},
        {"20,000 composites, 100 x 100 x 20, points 3x3x1", 100, 500, 3},
        {"200,000 composites, 316 x 316 x 20, points 1x1x1", 316, 5000, 1},
    };
    for (const Project& project : projects)
    {
        TempDir dir;
        SetUpProject(project, dir);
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

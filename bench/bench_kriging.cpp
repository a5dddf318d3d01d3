// Rates of the kriging run over the block grid, as the Krige command starts it
// (BlockModel::EstimateBlocks on the program's globals, the output block file
// and the kriging log written): ordinary kriging of 100 x 100 x 20 blocks of
// 10 (200,000 blocks) from 20,000 composites of 5 m down 500 vertical holes,
// with a nugget and a rotated anisotropic spherical model and a rotated search
// ellipsoid of 80 x 50 x 25 from which 8 to 24 samples enter each system;
// with one and with nine discretisation points per block. Then the same
// density over an area ten times larger (316 x 316 x 20 blocks, 200,000
// composites): the time per block should not grow with the project. Each case
// runs on one thread without and with the reuse of what consecutive blocks'
// systems share, then on every core with it, and prints the three rates, the
// reuse's gain on one thread and the cores' gain over it, whether the three
// output files and logs are the same, and the memory allocations of each run
// per block.

#include "Checksum.h"
#include "CountingAllocator.h"
#include "data/BlockModel.h"
#include "data/CompositeSet.h"
#include "data/KrigeSettings.h"
#include "data/ProjectSettings.h"
#include "kriging/KrigingSystemReuse.h"
#include "platform/core/ChunkPass.h"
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
    std::string strLog;
};

Rate Krige(unsigned nThreads, bool bReuse)
{
    SetWorkerThreadCount(nThreads);
    SetSharedSystemReuse(bReuse);
    std::remove(g_krigeSettings.m_strLogFile.GetString());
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
    rate.strLog = TempDir::Read(g_krigeSettings.m_strLogFile);
    return rate;
}
} // namespace

int main()
{
    const unsigned nCores = std::max(std::thread::hardware_concurrency(), 1u);
    std::printf("Kriging run over the block grid, ordinary kriging, 8 to 24 samples, %u cores\n", nCores);
    std::printf("%-49s %7s %11s %11s %6s %11s %6s %5s %18s %17s\n", "case", "blocks", "plain 1t/s",
                "reuse 1t/s", "gain", "all cores/s", "ratio", "same", "allocs/block", "output checksum");
    const Project projects[] = {
        {"20,000 composites, 100 x 100 x 20, points 1x1x1", 100, 500, 1},
        {"20,000 composites, 100 x 100 x 20, points 3x3x1", 100, 500, 3},
        {"200,000 composites, 316 x 316 x 20, points 1x1x1", 316, 5000, 1},
    };
    for (const Project& project : projects)
    {
        TempDir dir;
        SetUpProject(project, dir);
        const Rate plain = Krige(1, false);
        const Rate one = Krige(1, true);
        const Rate all = Krige(0, true);
        const bool bSame = plain.strOutput == one.strOutput && one.strOutput == all.strOutput &&
                           plain.strLog == one.strLog && one.strLog == all.strLog;
        std::printf("%-49s %7d %11.0f %11.0f %6.2f %11.0f %6.2f %5s %5.3f/%5.3f/%5.3f  %016llx\n",
                    project.pszName, g_krigeSettings.m_nTotalBlocks, plain.dBlocksPerSecond,
                    one.dBlocksPerSecond, one.dBlocksPerSecond / plain.dBlocksPerSecond, all.dBlocksPerSecond,
                    all.dBlocksPerSecond / one.dBlocksPerSecond, bSame ? "yes" : "NO",
                    plain.dAllocationsPerBlock, one.dAllocationsPerBlock, all.dAllocationsPerBlock,
                    static_cast<unsigned long long>(Checksum(all.strOutput)));
    }
    SetSharedSystemReuse(true);
    return 0;
}

// Rates of the sequential Gaussian simulation through the run a user starts
// (Simulation > Simulate, output file included): 24 realizations on a grid of
// 100 x 100 x 10 nodes conditioned by 2,000 generated composites, 16 simulated
// nodes and 8 data in the search, on one thread and on every core. Prints both
// rates in nodes per second, their ratio, whether the two output files are the
// same and a checksum of the output file, which stays the same for the same seed
// whatever the speed.

#include "Checksum.h"
#include "data/CompositeSet.h"
#include "data/ProjectSettings.h"
#include "data/base_classes/FlatFileDialogHandler.h"
#include "platform/core/ChunkPass.h"
#include "simulation/CSimulationSettings.h"
#include "simulation/CSimulationWrapper.h"
#include "support/TempDir.h"
#include "support/core/KrigingStructure.h"

#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <random>
#include <string>
#include <thread>
#include <utility>

namespace
{
constexpr LONG kNodesX = 100;
constexpr LONG kNodesY = 100;
constexpr LONG kNodesZ = 10;
constexpr double kSpacingXY = 10.0;
constexpr double kSpacingZ = 5.0;
constexpr int kComposites = 2000;
constexpr LONG kRealizations = 24;

void DefineProject(const TempDir& dir)
{
    CArray<CString, const CString&> names;
    CArray<double, double> defaults;
    CArray<double, double> missings;
    names.Add("Cu");
    defaults.Add(0.0);
    missings.Add(-999.0);
    g_projectSettings.UpdateAssayData(names, defaults, missings, g_compositeSet);
    g_projectSettings.m_strWorkingDirectory = dir.Path().string();

    std::mt19937_64 rng(20240611);
    std::uniform_real_distribution<double> x(0.0, (kNodesX - 1) * kSpacingXY);
    std::uniform_real_distribution<double> y(0.0, (kNodesY - 1) * kSpacingXY);
    std::uniform_real_distribution<double> z(0.0, (kNodesZ - 1) * kSpacingZ);
    std::lognormal_distribution<double> grade(0.0, 0.8);
    for (int i = 0; i < kComposites; ++i)
    {
        Composite composite(1);
        composite.m_pos = DPoint3D(x(rng), y(rng), z(rng));
        composite.m_aValues[0] = grade(rng);
        g_compositeSet.m_aComposites.Add(composite);
    }
    g_compositeSet.m_nNbComposites = kComposites;
    g_compositeSet.m_nNbAssays = 1;

    CSimulationSettings& s = *g_simulationWrapper.m_pSettings;
    s.m_aVariograms[0].RemoveAll();
    s.m_aVariograms[0].Add(KrigingStructure(0, 0.1, 0.0));
    s.m_aVariograms[0].Add(KrigingStructure(2, 0.9, 150.0, 150.0, 50.0));
    s.m_nNumVariogramComponents = 2;
    s.m_simulationGrid.setGridA(kSpacingXY, kSpacingXY, kSpacingZ, 0.0, 0.0, 0.0, 1, 1, 1, kNodesX, kNodesY,
                                kNodesZ);
    s.m_searchEllipsoid.m_dMajorRange = 100.0;
    s.m_searchEllipsoid.m_dIntermediateRange = 100.0;
    s.m_searchEllipsoid.m_dMinorRange = 40.0;
    s.m_nMaxControlPoints = 8;
    s.m_nMaxSimulatedNodes = 16;
    s.m_nNumSimulations = kRealizations;
    s.m_bSpecificSeed = 1;
    s.m_nSeed = 1977;
    s.m_dMinValue = 0.0;
    s.m_dMaxValue = 50.0;
}

// The export dialog answered with one file, as the user would choose it.
class ChosenOutput : public FlatFileDialogHandler
{
public:
    explicit ChosenOutput(std::string strPath) : m_strPath(std::move(strPath)) {}
    bool RunImportDialog(const VelUserFlatFile&, const std::string&, const std::string&,
                         FlatFileChoice&) override
    {
        return false;
    }
    bool RunExportDialog(const VelUserFlatFile&, const std::string&, const std::string&,
                         FlatFileChoice& choice) override
    {
        choice.strPath = m_strPath;
        return true;
    }

private:
    std::string m_strPath;
};

// The run on nThreads threads: its rate in nodes per second, and its output file.
bool Simulate(unsigned nThreads, const CString& strOutput, double& dNodesPerSecond, std::string& strFile)
{
    SetWorkerThreadCount(nThreads);
    const auto begin = std::chrono::steady_clock::now();
    g_simulationWrapper.startSimulation();
    const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - begin;
    if (!g_simulationWrapper.isSimulationDone())
        return false;
    dNodesPerSecond = static_cast<double>(kNodesX) * kNodesY * kNodesZ * kRealizations / elapsed.count();
    strFile = TempDir::Read(strOutput);
    return true;
}
} // namespace

int main()
{
    // No windows: the headless interaction shows nothing and pumps no events.
    TempDir dir;
    DefineProject(dir);
    const CString strOutput = dir.File("sgs.csv");
    InstallFlatFileDialogHandler(std::make_unique<ChosenOutput>(strOutput.str()));

    const unsigned nCores = std::max(std::thread::hardware_concurrency(), 1u);
    double dOneThread = 0.0, dAllCores = 0.0;
    std::string strOneThread, strAllCores;
    if (!Simulate(1, strOutput, dOneThread, strOneThread) ||
        !Simulate(nCores, strOutput, dAllCores, strAllCores))
    {
        std::printf("the simulation did not complete\n");
        return 1;
    }
    std::printf("SGS run, %ld realizations of %ld nodes, %u cores\n", static_cast<long>(kRealizations),
                static_cast<long>(kNodesX * kNodesY * kNodesZ), nCores);
    std::printf("%12s %12s %7s %10s %18s\n", "1 thread/s", "all cores/s", "ratio", "same file",
                "output checksum");
    std::printf("%12.0f %12.0f %7.2f %10s   %016llx\n", dOneThread, dAllCores, dAllCores / dOneThread,
                strOneThread == strAllCores ? "yes" : "NO",
                static_cast<unsigned long long>(Checksum(strAllCores)));
    return 0;
}

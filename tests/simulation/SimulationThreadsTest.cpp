// Simulation > Simulate on several threads: the realizations run side by side,
// each from the generator's state where the one before it leaves it, so that the
// output, the statistics text and every realization file are those of a run on
// one thread; and Escape at any step before the merge stops every thread and
// leaves the former output.
#include "simulation/CSimulation.h"
#include "simulation/CSimulationWrapper.h"
#include "support/TestGlobals.h"
#include "support/core/BlockRunProject.h"
#include "support/core/RunRealizationFiles.h"
#include "support/core/SimulationTestProject.h"
#include "support/platform/ScriptedInteraction.h"
#include "support/platform/WatchedInteraction.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

namespace
{
constexpr unsigned kThreadCounts[] = {1, 2, 8};
// More realizations than threads: some threads simulate several.
constexpr LONG kRealizations = 11;

// What a run leaves, and the realization files as the merge found them.
struct RunResult
{
    std::string strOutput;
    std::string strStatistics;
    std::map<std::string, std::string> realizations;
    std::vector<LONG> generator; // the run's generator as the run left it
};

RunResult RunOnThreads(SimulationTestProject& project, unsigned nThreads)
{
    WorkerThreadsForTest threads(nThreads);
    RunResult result;
    WatchStep("Computing Statistics",
              [&](WatchedInteraction&)
              {
                  const std::vector<OpenRealizationFile> files = OpenRealizationFiles();
                  for (size_t r = 0; r < files.size(); ++r)
                      result.realizations["Simulation_" + std::to_string(r + 1) + ".csv"] = files[r].Text();
              });
    project.Run();
    EXPECT_TRUE(g_simulationWrapper.isSimulationDone());
    result.strOutput = TempDir::Read(project.OutputPath());
    result.strStatistics = g_simulationWrapper.getStatisticsText().str();
    const CArray<LONG, LONG>& state = g_simulationWrapper.m_pSimulation->m_anAcornState;
    result.generator.assign(state.begin(), state.end());
    return result;
}

using NodeIndices = std::tuple<LONG, LONG, LONG>;

// The nodes of a realization file that hold a simulated value, control-point
// nodes left out.
LONG SimulatedNodes(const std::string& strFile, const std::set<NodeIndices>& controlPointNodes)
{
    std::istringstream in(strFile);
    std::string strLine;
    std::getline(in, strLine);
    LONG nSimulated = 0;
    while (std::getline(in, strLine))
    {
        long i = 0, j = 0, k = 0;
        double dValue = 0.0;
        EXPECT_EQ(std::sscanf(strLine.c_str(), "%ld,%ld,%ld,%lf", &i, &j, &k, &dValue), 4) << strLine;
        if (dValue > -999999.0 && !controlPointNodes.contains({i, j, k}))
            ++nSimulated;
    }
    return nSimulated;
}

// The generator of a run with the settings' seed, moved past the draws of
// realizations that each drew once per node for the random path and once per
// simulated node (again on a draw of 0).
std::vector<LONG> GeneratorPastDraws(LONG nNodes, const std::vector<LONG>& anSimulatedNodes)
{
    CSimulation generator;
    generator.SetLinks(nullptr, g_simulationWrapper.m_pSettings.get(), nullptr, nullptr, nullptr, nullptr);
    generator.InitializeRandomNbGenerator();
    for (LONG nSimulated : anSimulatedNodes)
    {
        for (LONG n = 0; n < nNodes; ++n)
            generator.Acorni();
        for (LONG n = 0; n < nSimulated; ++n)
            while (generator.Acorni() == 0.0)
            {
            }
    }
    return std::vector<LONG>(generator.m_anAcornState.begin(), generator.m_anAcornState.end());
}

struct ThreadCase
{
    const char* pszName;
    std::function<void(SimulationTestProject&)> setUp;
    LONG nNodes;                             // of the node grid; 0 when the files hold blocks
    std::set<NodeIndices> controlPointNodes; // 0-based, of the composites that lie on a node
    bool bNodesLeftOut;                      // the limits or the minimum of data leave nodes unsimulated
};

// Composites off the nodes, but one.
void AddComposites()
{
    const double data[][4] = {{2.0, 3.0, 0.0, 1.5},  {7.3, 6.6, 1.0, 4.0}, {5.2, 1.4, 0.0, 2.25},
                              {0.6, 8.2, 1.0, 0.5},  {9.4, 0.3, 0.0, 3.0}, {3.3, 5.8, 1.0, 0.9},
                              {10.6, 4.1, 0.0, 1.1}, {1.2, 1.7, 1.0, 2.6}};
    for (const auto& d : data)
        AddComposite(g_compositeSet, d[0], d[1], d[2], d[3]);
}

const ThreadCase kCases[] = {
    {"ordinary kriging, control points and simulated nodes",
     [](SimulationTestProject& project)
     {
         CSimulationSettings& s = project.Settings();
         SetNodeGrid(s.m_simulationGrid, 12, 10, 2, 1.0);
         SetSearch(s, 6.0, 6, 10);
         AddComposites();
     },
     240,
     {{2, 3, 0}},
     false},
    {"node limits and a minimum of data leave nodes unsimulated, octant search",
     [](SimulationTestProject& project)
     {
         CSimulationSettings& s = project.Settings();
         SetNodeGrid(s.m_simulationGrid, 12, 10, 1, 1.0);
         project.LimitNodes(1, 9, 2, 11);
         SetSearch(s, 3.5, 4, 6);
         s.m_nMinControlPoints = 2;
         s.m_bOctantSearch = 1;
         s.m_nMaxControlPointsPerOctant = 1;
         s.m_nMaxNodesPerOctant = 2;
         AddComposite(g_compositeSet, 2.0, 3.0, 0.0, 1.5);
         AddComposite(g_compositeSet, 3.6, 2.2, 0.0, 4.0);
         AddComposite(g_compositeSet, 8.3, 6.4, 0.0, 2.25);
         AddComposite(g_compositeSet, 9.1, 7.7, 0.0, 0.5);
     },
     120,
     {{2, 3, 0}},
     true},
    {"reblocked, simple kriging",
     [](SimulationTestProject& project)
     {
         CSimulationSettings& s = project.Settings();
         SetNodeGrid(s.m_simulationGrid, 12, 10, 2, 1.0);
         SetSearch(s, 5.0, 6, 10);
         s.m_nKrigingType = 1;
         s.m_reblockGrid.setGridA(3.0, 3.0, 2.0, -1.0, -1.0, 0.5, 1, 1, 1, 4, 4, 1);
         s.m_bReblock = 1;
         s.m_nMinReblockValues = 4;
         AddComposites();
     },
     0,
     {},
     false},
    // The merge reads the realizations back in chunks of rows on the threads.
    {"more rows than one merge chunk holds",
     [](SimulationTestProject& project)
     {
         CSimulationSettings& s = project.Settings();
         SetNodeGrid(s.m_simulationGrid, 75, 70, 1, 0.15);
         SetSearch(s, 6.0, 4, 4);
         AddComposites();
     },
     75 * 70,
     {},
     false},
};
} // namespace

TEST(SimulationThreads, EveryThreadCountWritesTheBytesOfOneThread)
{
    for (const ThreadCase& c : kCases)
    {
        SCOPED_TRACE(c.pszName);
        ResetTestGlobals();
        SimulationTestProject project;
        project.Settings().m_nNumSimulations = kRealizations;
        c.setUp(project);
        std::vector<RunResult> runs;
        for (unsigned nThreads : kThreadCounts)
            runs.push_back(RunOnThreads(project, nThreads));

        ASSERT_EQ(runs[0].realizations.size(), static_cast<size_t>(kRealizations));
        for (size_t t = 1; t < runs.size(); ++t)
        {
            SCOPED_TRACE(kThreadCounts[t]);
            EXPECT_EQ(runs[t].strOutput, runs[0].strOutput);
            EXPECT_EQ(runs[t].strStatistics, runs[0].strStatistics);
            EXPECT_EQ(runs[t].realizations, runs[0].realizations);
            EXPECT_EQ(runs[t].generator, runs[0].generator);
        }
        // The realizations differ from one another.
        EXPECT_NE(runs[0].realizations["Simulation_1.csv"], runs[0].realizations["Simulation_2.csv"]);
    }
}

// Each realization drew once per node for its random path and once per node it
// simulated, so that each began where the one before it ended: the generator
// that the run leaves has gone through exactly those draws. The nodes a
// realization simulates are the same in every realization, whatever values were
// simulated before them.
TEST(SimulationThreads, RealizationsDrawOncePerNodeAndOncePerSimulatedNode)
{
    for (const ThreadCase& c : kCases)
    {
        if (c.nNodes == 0)
            continue;
        SCOPED_TRACE(c.pszName);
        ResetTestGlobals();
        SimulationTestProject project;
        project.Settings().m_nNumSimulations = kRealizations;
        c.setUp(project);
        const RunResult run = RunOnThreads(project, 8);

        std::vector<LONG> anSimulated;
        for (LONG r = 1; r <= kRealizations; ++r)
            anSimulated.push_back(SimulatedNodes(
                run.realizations.at("Simulation_" + std::to_string(r) + ".csv"), c.controlPointNodes));
        const LONG nFreeNodes = c.nNodes - static_cast<LONG>(c.controlPointNodes.size());
        EXPECT_GT(anSimulated[0], 0);
        if (c.bNodesLeftOut)
            EXPECT_LT(anSimulated[0], nFreeNodes);
        else
            EXPECT_EQ(anSimulated[0], nFreeNodes);
        EXPECT_EQ(std::set<LONG>(anSimulated.begin(), anSimulated.end()).size(), 1u);
        EXPECT_EQ(run.generator, GeneratorPastDraws(c.nNodes, anSimulated));
    }
}

// Escape while the nodes that draw are counted, while the realizations' starts
// are found and while the threads simulate the realizations: the run stops with
// its realization files gone, and the output, the statistics text and the
// done flag stay those of the former run.
TEST(SimulationThreads, EscapeBeforeTheMergeStopsEveryThreadAndKeepsTheFormerOutput)
{
    const char* const aszSteps[] = {"Initializing Simulation Grid", "Initializing Simulation 2/",
                                    "Simulation 1/"};
    for (const char* pszStep : aszSteps)
    {
        SCOPED_TRACE(pszStep);
        ResetTestGlobals();
        SimulationTestProject project;
        project.Settings().m_nNumSimulations = kRealizations;
        kCases[0].setUp(project);
        const RunResult former = RunOnThreads(project, 8);

        project.Settings().m_nSeed = 12345;
        WorkerThreadsForTest threads(8);
        WatchedInteraction& script =
            WatchStep(pszStep, [](WatchedInteraction& self) { EXPECT_TRUE(self.PressEscape()); });
        project.Run();

        EXPECT_TRUE(g_simulationWrapper.isSimulationDone());
        EXPECT_EQ(TempDir::Read(project.OutputPath()), former.strOutput);
        EXPECT_EQ(g_simulationWrapper.getStatisticsText().str(), former.strStatistics);
        EXPECT_EQ(project.Dir().Entries(), std::vector<std::string>{"output.csv"});
        EXPECT_EQ(script.StatusTexts(),
                  std::vector<CString>{"Simulation cancelled: " + project.OutputPath().str() +
                                       " was left as it was."});
        EXPECT_TRUE(script.Messages().empty());
    }
}

// Simulation > Simulate killed at any moment of its realizations and of their
// merge, as by a power cut, kill -9 or a crash elsewhere in the program: nothing
// of the run outlives the process. The working directory holds what it held
// before, the former output whole among it.
#include "simulation/CSimulationWrapper.h"
#include "support/TestGlobals.h"
#include "support/core/SimulationTestProject.h"
#include "support/platform/KilledProcess.h"
#include "support/platform/ScriptedInteraction.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

TEST(KilledSimulation, LeavesTheWorkingDirectoryAsItWasWithTheFormerOutputWhole)
{
#if defined(__SANITIZE_THREAD__)
    GTEST_SKIP() << "ThreadSanitizer runs no threads in a child forked from a process with threads";
#endif
    SimulationTestProject project;
    CSimulationSettings& s = project.Settings();
    // Many realizations of cheap nodes: their files are large beside the
    // kriging, so that the merge takes a fair share of the run.
    SetNodeGrid(s.m_simulationGrid, 80, 60, 1, 1.0);
    SetSearch(s, 3.0, 2, 3);
    s.m_nMinControlPoints = 0;
    s.m_nNumSimulations = 30;
    AddComposite(g_compositeSet, 2.0, 3.0, 0.0, 1.5);
    AddComposite(g_compositeSet, 70.0, 60.0, 0.0, 4.0);
    const std::string former = "the former output\n";
    const std::string users = "the user's own file\n";
    project.Dir().Write("output.csv", former);
    project.Dir().Write("Simulation_1.csv", users);
    const std::vector<std::string> before = project.Dir().Entries();

    // What a run that is not killed writes, and how long it takes: the kills
    // are spread over that time.
    const auto start = std::chrono::steady_clock::now();
    project.Run();
    const auto runTime =
        std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - start);
    ASSERT_TRUE(g_simulationWrapper.isSimulationDone());
    const std::string whole = TempDir::Read(project.OutputPath());
    ASSERT_NE(whole, former);
    project.Dir().Write("output.csv", former);

    const auto runWithoutMessage = [&]
    {
        project.Run();
        return ScriptedInteraction::Installed().Messages().empty();
    };
    for (KillMoments moment(30, runTime, std::chrono::seconds(30)); moment.Next();)
    {
        SCOPED_TRACE(moment.Describe());
        ASSERT_TRUE(RunKilledAfter(runWithoutMessage, moment.Delay()));
        ASSERT_EQ(project.Dir().Entries(), before);
        ASSERT_EQ(TempDir::Read(project.Dir().File("Simulation_1.csv")), users);
        const std::string after = TempDir::Read(project.OutputPath());
        if (after == whole) // the run ended before the kill
            project.Dir().Write("output.csv", former);
        else
            ASSERT_EQ(after, former);
    }
}

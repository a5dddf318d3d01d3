// How a simulation run ends and what it leaves. Only a completed run replaces
// the output file, the statistics text and the done flag; a run cancelled,
// failed or unwound by an exception leaves each of them as the last completed
// run left it, and takes its own realization files with it. The status
// bar says how the run ended.
#include "simulation/CSimulationWrapper.h"
#include "support/FileSizeLimit.h"
#include "support/TestGlobals.h"
#include "support/core/RunRealizationFiles.h"
#include "support/core/SimulationTestProject.h"
#include "support/platform/ScriptedInteraction.h"
#include "support/platform/WatchedInteraction.h"

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <unistd.h>
#include <vector>

namespace
{
// An output of a run, as a text that changes whenever the output does.
struct RunOutput
{
    const char* pszName;
    std::function<std::string(const SimulationTestProject&)> state;
};

const RunOutput kRunOutputs[] = {
    {"merged output",
     [](const SimulationTestProject& project) { return TempDir::Read(project.OutputPath()); }},
    {"statistics text",
     [](const SimulationTestProject&)
     {
         return g_simulationWrapper.getStatisticsText().str() +
                (g_simulationWrapper.isSimulationDone() ? "\n(done)" : "\n(not done)");
     }},
    // The working directory holds the output and nothing else: no realization
    // file or folder, no temporary of the output.
    {"working directory",
     [](const SimulationTestProject& project)
     {
         std::string strNames;
         for (const std::string& strName : project.Dir().Entries())
             strNames += strName + "\n";
         return strNames;
     }},
};

// Throws at the nth pump, as a failure deep in the run would.
class ThrowingInteraction : public ScriptedInteraction
{
public:
    explicit ThrowingInteraction(int nPump) : m_nPump(nPump) {}
    void PumpEvents() override
    {
        ScriptedInteraction::PumpEvents();
        if (PumpCount() == m_nPump)
            throw std::runtime_error("thrown at a pump");
    }

private:
    int m_nPump;
};

// The pumps of a run of the project as it is set: a count to press Escape or
// throw half way at.
int PumpsOfACompleteRun(SimulationTestProject& project)
{
    ScriptedInteraction& counter = ScriptedInteraction::Install();
    project.Run();
    return counter.PumpCount();
}

// A second run that does not complete, and how the program tells of its end.
struct Ending
{
    const char* pszName;
    std::function<void(SimulationTestProject&, int nRunPumps, size_t nOutputBytes)> run;
    const char* pszStatus;       // the word of the status line
    const char* pszMessageStart; // the start of the one message shown, or null for none
    bool bOutputNamed;           // the message names the output
};

const Ending kEndings[] = {
    {"Escape half way",
     [](SimulationTestProject& project, int nRunPumps, size_t)
     {
         ScriptedInteraction::Install().PressEscapeAtPump(nRunPumps / 2);
         project.Run();
     },
     "cancelled", nullptr, false},
    {"a realization that cannot be written",
     [](SimulationTestProject& project, int, size_t)
     {
         ScriptedInteraction::Install();
         const FileSizeLimit limit(100);
         project.Run();
     },
     "failed", "Error Writing File ", false},
    {"an output that cannot be written",
     [](SimulationTestProject& project, int, size_t nOutputBytes)
     {
         ScriptedInteraction::Install();
         // Room for the realizations (about 25 bytes a node), not for the output.
         const FileSizeLimit limit(nOutputBytes / 2);
         project.Run();
     },
     "failed", "Error Writing File ", true},
    {"a realization that cannot be read back",
     [](SimulationTestProject& project, int, size_t)
     {
         WatchStep("Computing Statistics",
                   [](WatchedInteraction&)
                   {
                       const std::vector<OpenRealizationFile> files = OpenRealizationFiles();
                       ASSERT_EQ(files.size(), 3u);
                       ASSERT_EQ(::ftruncate(files[1].fd, 0), 0);
                   });
         project.Run();
     },
     "failed", "Error Reading File ", false},
    {"a working directory that is gone",
     [](SimulationTestProject& project, int, size_t)
     {
         ScriptedInteraction::Install();
         g_projectSettings.m_strWorkingDirectory = project.Dir().File("gone");
         project.Run();
     },
     "failed", "Error Creating Folder ", false},
    {"an exception half way",
     [](SimulationTestProject& project, int nRunPumps, size_t)
     {
         InstallUserInteraction(std::make_unique<ThrowingInteraction>(nRunPumps / 2));
         EXPECT_THROW(project.Run(), std::runtime_error);
     },
     "failed", nullptr, false},
};
} // namespace

TEST(SimulationRunEnd, ARunThatDoesNotCompleteLeavesEveryOutputOfTheLastCompletedOne)
{
    for (const Ending& ending : kEndings)
    {
        SCOPED_TRACE(ending.pszName);
        ResetTestGlobals();
        SimulationTestProject project;
        project.Settings().m_nNumSimulations = 2;
        AddComposite(g_compositeSet, 2.0, 3.0, 0.0, 1.5);
        AddComposite(g_compositeSet, 7.0, 7.0, 0.0, 4.0);
        const int nRunPumps = PumpsOfACompleteRun(project);
        ASSERT_TRUE(g_simulationWrapper.isSimulationDone());
        const CString strOutput = project.OutputPath();
        std::vector<std::string> former;
        for (const RunOutput& output : kRunOutputs)
            former.push_back(output.state(project));

        // Had it completed, the second run would have changed every output.
        project.Settings().m_nSeed = 12345;
        project.Settings().m_nNumSimulations = 3;
        ending.run(project, nRunPumps, former[0].size());

        for (size_t i = 0; i < std::size(kRunOutputs); ++i)
            EXPECT_EQ(kRunOutputs[i].state(project), former[i]) << kRunOutputs[i].pszName;
        const ScriptedInteraction& script = ScriptedInteraction::Installed();
        EXPECT_EQ(script.StatusTexts(),
                  std::vector<CString>{"Simulation " + std::string(ending.pszStatus) + ": " +
                                       strOutput.str() + " was left as it was."});
        EXPECT_TRUE(script.ShellOpens().empty());
        ASSERT_EQ(script.Messages().size(), ending.pszMessageStart ? 1u : 0u);
        if (!ending.pszMessageStart)
            continue;
        const std::string strMessage = script.Messages()[0].strText.str();
        EXPECT_TRUE(strMessage.starts_with(ending.pszMessageStart)) << strMessage;
        EXPECT_EQ(strMessage.find(strOutput.str()) != std::string::npos, ending.bOutputNamed) << strMessage;
    }
}

TEST(SimulationRunEnd, ACompletedRunReplacesTheOutputSaysSoAndShowsIt)
{
    SimulationTestProject project;
    project.Settings().m_nNumSimulations = 2;
    AddComposite(g_compositeSet, 2.0, 3.0, 0.0, 1.5);
    AddComposite(g_compositeSet, 7.0, 7.0, 0.0, 4.0);
    project.Dir().Write("output.csv", "the former output\n");
    project.Run();
    ASSERT_TRUE(g_simulationWrapper.isSimulationDone());
    EXPECT_EQ(ReadSimulationOutput(project.OutputPath()).rows.size(), 100u);
    EXPECT_EQ(project.Dir().Entries(), std::vector<std::string>{"output.csv"});
    const ScriptedInteraction& script = ScriptedInteraction::Installed();
    EXPECT_EQ(script.StatusTexts(),
              std::vector<CString>{"Simulation finished: 2 realizations of 100 nodes written to " +
                                   project.OutputPath().str()});
    EXPECT_EQ(script.ShellOpens(), std::vector<CString>{project.OutputPath()});
    EXPECT_TRUE(script.Messages().empty());
}

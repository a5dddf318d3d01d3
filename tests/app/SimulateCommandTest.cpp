// Simulation > Simulate through the document's command: the status bar says how
// the run ended, and an output that no program takes is not lost without a word.
#include "app/CVeltrixDoc.h"
#include "platform/core/GroupedNumber.h"
#include "platform/core/MessageBox.h"
#include "simulation/CSimulationWrapper.h"
#include "support/FileMode.h"
#include "support/TestGlobals.h"
#include "support/core/SimulationTestProject.h"
#include "support/platform/FakeDesktopOpener.h"
#include "support/platform/ScriptedInteraction.h"
#include "support/platform/WatchedInteraction.h"

#include <QTest>

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <sys/stat.h>
#include <utility>
#include <vector>

namespace
{
// A project of 40 x 30 nodes, with two composites on nodes that every node finds.
void UseProjectOf1200Nodes(const SimulationTestProject& project)
{
    SetNodeGrid(project.Settings().m_simulationGrid, 40, 30, 1, 1.0);
    SetSearch(project.Settings(), 60.0, 8, 8);
    AddComposite(g_compositeSet, 2.0, 3.0, 0.0, 1.5);
    AddComposite(g_compositeSet, 27.0, 17.0, 0.0, 4.0);
}
} // namespace

using namespace std::chrono_literals;

TEST(SimulateCommand, TheStatusBarSaysHowTheRunEnded)
{
    struct Case
    {
        const char* pszName;
        LONG nRealizations;
        std::function<void(const SimulationTestProject&)> prepare;
        const char* pszStatus; // %s: the output
    };
    const Case cases[] = {
        {"finished, one realization", 1, [](const SimulationTestProject&) {},
         "Simulation finished: 1 realization of 1,200 nodes written to %s"},
        {"finished, two realizations", 2, [](const SimulationTestProject&) {},
         "Simulation finished: 2 realizations of 1,200 nodes written to %s"},
        {"cancelled", 2,
         [](const SimulationTestProject&)
         { WatchStep("Simulation 1/2 - computing", [](WatchedInteraction& self) { self.PressEscape(); }); },
         "Simulation cancelled: no file was written to %s."},
        {"failed", 2,
         [](const SimulationTestProject& project)
         { g_projectSettings.m_strWorkingDirectory = project.Dir().File("gone"); },
         "Simulation failed: no file was written to %s."},
        {"not run: No to going on without the limits envelope", 2,
         [](const SimulationTestProject& project)
         {
             project.Settings().m_nLimitsType = CSimulationSettings::SourceL3DFile;
             project.Settings().m_strLimitsL3DFile = project.Dir().File("gone.L3D");
             ScriptedInteraction::Installed().QueueAnswer(IDNO);
         },
         "Simulation not run: no file was written to %s."},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.pszName);
        ResetTestGlobals();
        SimulationTestProject project;
        UseProjectOf1200Nodes(project);
        project.Settings().m_nNumSimulations = c.nRealizations;
        c.prepare(project);
        ScriptedFlatFileDialogs::Installed().ChooseFile(project.OutputPath().str());
        CVeltrixDoc doc;
        doc.OnSimulationRun();
        CString strStatus;
        strStatus.Format(c.pszStatus, project.OutputPath().GetString());
        EXPECT_EQ(ScriptedInteraction::Installed().StatusTexts(), std::vector<CString>{strStatus});
    }
}

// Nodes beyond the reach of every control point get no value: the status says
// how many and why, and a run in which none got one failed; the Simulation page
// shows no placeholder as a figure.
TEST(SimulateCommand, TheStatusCountsTheNodesWithoutAValueAndARunWithNoneFails)
{
    for (const bool bAllAway : {false, true})
    {
        SCOPED_TRACE(bAllAway);
        ResetTestGlobals();
        SimulationTestProject project;
        UseProjectOf1200Nodes(project);
        project.Settings().m_nNumSimulations = 2;
        project.Settings().m_nMinControlPoints = 1;
        SetSearch(project.Settings(), 10.0, 8, 8);
        if (bAllAway)
            for (Composite& composite : g_compositeSet.m_aComposites)
                composite.m_pos.m_dX += 3000.0;
        ScriptedFlatFileDialogs::Installed().ChooseFile(project.OutputPath().str());
        CVeltrixDoc doc;
        doc.OnSimulationRun();

        const std::vector<CString>& texts = ScriptedInteraction::Installed().StatusTexts();
        ASSERT_EQ(texts.size(), 1u);
        const SimulationOutput output = ReadSimulationOutput(project.OutputPath());
        const auto nWritten = static_cast<LONG>(output.rows.size());
        CString strStatus;
        if (bAllAway)
        {
            EXPECT_EQ(nWritten, 0);
            strStatus.Format(
                "Simulation failed: none of the 1,200 nodes was simulated in every realization (too "
                "few control points); %s holds no simulated node.",
                project.OutputPath().GetString());
        }
        else
        {
            ASSERT_GT(nWritten, 0);
            ASSERT_LT(nWritten, 1200);
            strStatus.Format("Simulation finished: 2 realizations of %s nodes written to %s; %s nodes not "
                             "simulated in every realization (too few control points)",
                             GroupedNumber(nWritten).GetString(), project.OutputPath().GetString(),
                             GroupedNumber(1200 - nWritten).GetString());
        }
        EXPECT_EQ(texts[0], strStatus);
        const std::string strPage = g_simulationWrapper.getStatisticsText().str();
        EXPECT_EQ(strPage.find("999999999"), std::string::npos) << strPage;
    }
}

TEST(SimulateCommand, WithoutAProgramForTheOutputAMessageSaysWhereItIs)
{
    SimulationTestProject project;
    UseProjectOf1200Nodes(project);
    ScriptedInteraction& script = ScriptedInteraction::Installed();
    script.QueueShellResult(ShellOpenResult::NoAssociation);
    ScriptedFlatFileDialogs::Installed().ChooseFile(project.OutputPath().str());
    CVeltrixDoc doc;
    doc.OnSimulationRun();

    ASSERT_EQ(script.Messages().size(), 1u);
    EXPECT_EQ(script.Messages()[0].strText,
              "No program is associated with this kind of file. The simulation was written to " +
                  project.OutputPath().str() + ".");
    EXPECT_EQ(script.Messages()[0].nType, MB_OK | MB_ICONINFORMATION);
    EXPECT_EQ(script.ShellOpens(), std::vector<CString>{project.OutputPath()});
    EXPECT_EQ(script.StatusTexts().size(), 1u);
    EXPECT_EQ(ReadSimulationOutput(project.OutputPath()).rows.size(), 1200u);
}

// The output goes to the desktop's opener once the progress window is gone: a
// failure within the wait is told before the command ends, with no window of
// the run open; one past it is never told.
TEST(SimulateCommand, TheOpenerRunsAfterTheProgressWindowAndOnlyItsAnswerWithinTheWaitIsTold)
{
    const CString strFailed = "The program associated with this kind of file could not open it. "
                              "The simulation was written to ";
    struct Case
    {
        const char* pszSeconds;
        std::chrono::milliseconds bound;
        bool bTold;
    };
    for (const Case& c : {Case{"0.5", DesktopOpener::kAnswerBound, true}, Case{"1", 300ms, false}})
    {
        SCOPED_TRACE(c.pszSeconds);
        ResetTestGlobals();
        SimulationTestProject project;
        UseProjectOf1200Nodes(project);
        auto pInteraction = std::make_unique<DesktopOpenerInteraction>(c.bound);
        const DesktopOpenerInteraction& interaction = *pInteraction;
        InstallUserInteraction(std::move(pInteraction));
        const FakeDesktopOpener opener(1, c.pszSeconds);
        ScriptedFlatFileDialogs::Installed().ChooseFile(project.OutputPath().str());
        CVeltrixDoc doc;
        doc.OnSimulationRun();

        const std::vector<ScriptedInteraction::MessageRecord> messages = interaction.Messages();
        ASSERT_TRUE(WaitForTheLateOpeners());
        EXPECT_EQ(interaction.Messages().size(), messages.size());
        EXPECT_FALSE(interaction.ProgressOpenAtOpen());
        EXPECT_FALSE(interaction.ProgressOpenAtBox());
        ASSERT_GE(interaction.ProgressWindowCount(), 1u);
        ASSERT_EQ(messages.size(), c.bTold ? 1u : 0u);
        if (c.bTold)
        {
            EXPECT_EQ(messages[0].strText, strFailed + project.OutputPath() + ".");
        }
        EXPECT_EQ(opener.AskedFile(), project.OutputPath().str());
        EXPECT_EQ(ReadSimulationOutput(project.OutputPath()).rows.size(), 1200u);
    }
}

// A simulation run again keeps the permissions of the output it replaces; an
// output its owner may not write is not replaced, and no run is made.
TEST(SimulateCommand, TheOutputKeepsItsPermissionsAndOneItsOwnerMayNotWriteIsKeptAndNamed)
{
    const UmaskScope umask(0); // a replaced file would show it
    ResetTestGlobals();
    SimulationTestProject project;
    UseProjectOf1200Nodes(project);
    project.Settings().m_nNumSimulations = 1;
    CVeltrixDoc doc;
    ScriptedInteraction& ui = ScriptedInteraction::Installed();
    const CString strOutput = project.OutputPath();
    const auto simulate = [&]
    {
        ScriptedFlatFileDialogs::Installed().ChooseFile(strOutput.str());
        doc.OnSimulationRun();
    };
    simulate();
    ASSERT_EQ(ui.StatusTexts().size(), 1u);
    ASSERT_EQ(::chmod(strOutput.GetString(), 0640), 0);
    simulate();
    EXPECT_EQ(ui.StatusTexts().size(), 2u);
    EXPECT_EQ(PermissionsOf(strOutput), 0640u);

    ASSERT_EQ(::chmod(strOutput.GetString(), 0444), 0);
    const std::string former = TempDir::Read(strOutput);
    const size_t nMessages = ui.Messages().size();
    simulate();
    ASSERT_EQ(ui.StatusTexts().size(), 3u);
    EXPECT_EQ(ui.StatusTexts().back(), "Simulation not run: " + strOutput + " was left as it was.");
    ASSERT_EQ(ui.Messages().size(), nMessages + 1);
    EXPECT_EQ(ui.Messages().back().strText, "Error Opening File " + strOutput.str());
    EXPECT_EQ(TempDir::Read(strOutput), former);
    EXPECT_EQ(PermissionsOf(strOutput), 0444u);
}

// The node limits may reach beyond the values of the distribution data, never
// stop inside them: a run widens stored limits that the data outgrew, and says
// so once, naming the assay and the new limits.
TEST(SimulateCommand, NodeLimitsInsideTheDataAreWidenedToTheDataAndTold)
{
    struct Case
    {
        const char* pszName;
        double dMin, dMax;            // stored
        std::vector<double> external; // the external distribution's Cu, none: the loaded data
        double dHeldMin, dHeldMax;    // after the run
        const char* pszMessage;       // none: the limits stood
    };
    // The loaded Cu: 1.5 and 4.0.
    const Case cases[] = {
        {"inside at both ends",
         2.0,
         3.0,
         {},
         1.5,
         4.0,
         "The values of Cu reach beyond the limits for simulated nodes: the limits are widened to 1.5 and "
         "4."},
        {"inside at the top",
         -5.0,
         3.25,
         {},
         -5.0,
         4.0,
         "The values of Cu reach beyond the limits for simulated nodes: the limits are widened to -5 and 4."},
        {"beyond the data", -5.0, 5.0, {}, -5.0, 5.0, nullptr},
        {"on the data", 1.5, 4.0, {}, 1.5, 4.0, nullptr},
        {"the external distribution's data",
         -5.0,
         5.0,
         {0.25, 14.4172},
         -5.0,
         14.4172,
         "The values of Cu reach beyond the limits for simulated nodes: the limits are widened to -5 and "
         "14.4172."},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.pszName);
        ResetTestGlobals();
        SimulationTestProject project;
        UseProjectOf1200Nodes(project);
        CSimulationSettings& settings = project.Settings();
        settings.m_dMinValue = c.dMin;
        settings.m_dMaxValue = c.dMax;
        if (!c.external.empty())
        {
            settings.m_bDistributionFromLoadedData = 0;
            for (const double dValue : c.external)
                AddComposite(*g_simulationWrapper.m_pDistributionComposites, 5.0, 5.0, 0.0, dValue);
        }
        ScriptedFlatFileDialogs::Installed().ChooseFile(project.OutputPath().str());
        CVeltrixDoc doc;
        doc.OnSimulationRun();

        EXPECT_EQ(settings.m_dMinValue, c.dHeldMin);
        EXPECT_EQ(settings.m_dMaxValue, c.dHeldMax);
        const auto& messages = ScriptedInteraction::Installed().Messages();
        if (c.pszMessage)
        {
            ASSERT_EQ(messages.size(), 1u);
            EXPECT_EQ(messages[0].strText, c.pszMessage);
            EXPECT_EQ(messages[0].nType, static_cast<UINT>(MB_OK | MB_ICONINFORMATION));
        }
        else
            EXPECT_TRUE(messages.empty());
        EXPECT_EQ(ReadSimulationOutput(project.OutputPath()).rows.size(), 1200u);
    }
}

// Limits left behind by former data simulate what the data's own limits do.
TEST(SimulateCommand, LimitsLeftInsideNewDataSimulateAsTheDataLimits)
{
    std::vector<SimulationOutput> outputs;
    for (const auto& [dMin, dMax] : {std::pair{2.0, 3.0}, std::pair{1.5, 4.0}})
    {
        ResetTestGlobals();
        SimulationTestProject project;
        UseProjectOf1200Nodes(project);
        project.Settings().m_dMinValue = dMin;
        project.Settings().m_dMaxValue = dMax;
        project.Run();
        outputs.push_back(ReadSimulationOutput(project.OutputPath()));
    }
    ASSERT_EQ(outputs[0].rows.size(), 1200u);
    EXPECT_EQ(outputs[0].rows, outputs[1].rows);
}

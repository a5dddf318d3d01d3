// The demo project that `make run` opens, as a newcomer finds it: its
// variograms calculate whole, and the kriging and the simulation of the
// README's first project run on it at once with the models it shows. That the
// demo is the project the README's steps make, the first-project walk checks.
#include "app/Resource.h"
#include "data/CompositeSet.h"
#include "data/KrigeSettings.h"
#include "data/ProjectSettings.h"
#include "simulation/CSimulationWrapper.h"
#include "support/app/EstimationSheetUser.h"
#include "support/app/RunningMainWindow.h"
#include "support/core/SimulationTestProject.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
class DemoProject : public RunningMainWindow
{
protected:
    void SetUp() override
    {
        RunningMainWindow::SetUp();
        ASSERT_NE(
            theApp.OpenDocumentFile(CString(std::string(VELTRIX_FIXTURES) + "/../../examples/demo.vtd")),
            nullptr);
        ASSERT_EQ(g_compositeSet.m_nNbComposites, 2880);
    }

    static std::string LastStatus()
    {
        const std::vector<CString>& texts = ScriptedInteraction::Installed().StatusTexts();
        return texts.empty() ? std::string() : texts.back().str();
    }
};
} // namespace

TEST_F(DemoProject, EveryLagWithPairsHasRelativePairs)
{
    ASSERT_TRUE(Command(ID_VARIOGRAMS_CREATEPAIRS));
    const ProjectSettings& settings = g_projectSettings;
    ASSERT_EQ(settings.m_aDirections.GetSize(), 3);
    int nLags = 0;
    for (const Direction& direction : settings.m_aDirections)
        for (int a = 0; a < settings.m_nNbAssays; ++a)
        {
            ASSERT_EQ(settings.m_aAssays[a].m_bRelativeVariogram, 1) << a;
            for (INT_PTR lag = 0; lag < direction.m_aNbPairs.GetSize(); ++lag)
                if (direction.m_aNbPairs[lag][a] > 0)
                {
                    ++nLags;
                    EXPECT_GT(direction.m_aNbRelPairs[lag][a], 0)
                        << direction.m_strName.str() << " lag " << lag << " assay " << a;
                }
        }
    // At least the vertical direction's lags, for both assays.
    EXPECT_GE(nLags, 2 * 15);
}

// The runs use the models the settings windows show: as the demo opens, Krige
// and Simulate write the same values, block for block and node for node, as
// after each model is loaded again from the library through its Variograms
// page, as a user would load it.
TEST_F(DemoProject, KrigesAndSimulatesWithTheModelsItShows)
{
    std::vector<CString> names;
    for (const Variogram& model : g_projectSettings.m_aSavedVariograms)
        names.push_back(model.m_strName);
    EXPECT_EQ(names, (std::vector<CString>{"Cu spherical", "Cu normal scores"}));

    // The output names are bare, written where the program runs; here into the test's folder.
    EXPECT_EQ(g_krigeSettings.m_strOutputBlockFile, "cu.blk");
    g_krigeSettings.m_strOutputBlockFile = m_dir.File("cu.blk");
    ASSERT_TRUE(Enabled(ID_KRIGE_RUN));
    ASSERT_TRUE(Command(ID_KRIGE_RUN));
    EXPECT_EQ(LastStatus().rfind("Kriging finished: 1,440 blocks written to ", 0), 0u) << LastStatus();
    ASSERT_TRUE(Enabled(ID_SIMULATION_RUN));
    ScriptedFlatFileDialogs::Installed().ChooseFile(m_dir.File("cu-sim.csv").str());
    ASSERT_TRUE(Command(ID_SIMULATION_RUN));
    ASSERT_TRUE(g_simulationWrapper.isSimulationDone());
    EXPECT_EQ(LastStatus().rfind("Simulation finished: 2 realizations of 72 nodes written to ", 0), 0u)
        << LastStatus();

    {
        ModalDriver driver;
        driver.Then<CKrigingPropertySheet>(
            [](CKrigingPropertySheet& sheet)
            {
                KrigingSheetUser user(sheet);
                ASSERT_TRUE(ShowPage(user, sheet.m_variogramsPage));
                user.ClickAfterStep(CVariogramsPage::IDC_LOAD);
            });
        LoadStoredModel(driver, "Cu spherical");
        driver.Then<CKrigingPropertySheet>([](CKrigingPropertySheet& sheet)
                                           { KrigingSheetUser(sheet).Press(IDOK); });
        ASSERT_TRUE(Command(ID_KRIGE_SETTINGS));
        ASSERT_TRUE(driver.AllStepsRan());
    }
    g_krigeSettings.m_strOutputBlockFile = m_dir.File("cu-loaded.blk");
    ASSERT_TRUE(Command(ID_KRIGE_RUN));
    const std::vector<std::vector<double>> blocks = NumberLines(m_dir.File("cu.blk"));
    EXPECT_EQ(blocks.size(), 12u * 12u * 10u);
    EXPECT_EQ(NumberLines(m_dir.File("cu-loaded.blk")), blocks);

    {
        ModalDriver driver;
        driver.Then<CSimulationPropertySheet>(
            [](CSimulationPropertySheet& sheet)
            {
                SheetUser user(sheet);
                ShowTab(sheet, "Variograms");
                QMetaObject::invokeMethod(&user.Find<QAbstractButton>(CVariogramsPage::IDC_LOAD),
                                          &QAbstractButton::click, Qt::QueuedConnection);
            });
        LoadStoredModel(driver, "Cu normal scores");
        driver.Then<CSimulationPropertySheet>([](CSimulationPropertySheet& sheet)
                                              { SheetUser(sheet).Press(IDOK); });
        ASSERT_TRUE(Command(ID_SIMULATION_SETTINGS));
        ASSERT_TRUE(driver.AllStepsRan());
    }
    ScriptedFlatFileDialogs::Installed().ChooseFile(m_dir.File("cu-sim-loaded.csv").str());
    ASSERT_TRUE(Command(ID_SIMULATION_RUN));
    const SimulationOutput nodes = ReadSimulationOutput(m_dir.File("cu-sim.csv"));
    EXPECT_EQ(nodes.rows.size(), 6u * 6u * 2u);
    EXPECT_EQ(ReadSimulationOutput(m_dir.File("cu-sim-loaded.csv")).rows, nodes.rows);
}

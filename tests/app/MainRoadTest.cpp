// A geologist's main road through the main window: a new project, composites
// imported, variograms set and calculated, kriging and simulation set through
// their sheets' pages and run, the project saved and opened again.
#include "app/Resource.h"
#include "data/CompositeSet.h"
#include "data/KrigeSettings.h"
#include "data/ProjectSettings.h"
#include "dialogs/analysis/CGraphModellingDialog.h"
#include "dialogs/analysis/CInfoEntryDialog.h"
#include "dialogs/analysis/CSettingsAssayPage.h"
#include "dialogs/analysis/CSettingsDirectionPage.h"
#include "dialogs/analysis/CSettingsPropertySheet.h"
#include "dialogs/analysis/CSettingsSampleScreeningPage.h"
#include "dialogs/analysis/CVariogramRestoreDialog.h"
#include "dialogs/analysis/CVariogramsPage.h"
#include "dialogs/estimation/CGridExtentsPage.h"
#include "dialogs/estimation/CKrigingPropertySheet.h"
#include "dialogs/estimation/CSimulationEllipsoidPage.h"
#include "dialogs/estimation/CSimulationGeneralSettingsPage.h"
#include "dialogs/estimation/CSimulationPropertySheet.h"
#include "dialogs/estimation/CSimulationVariablePage.h"
#include "dialogs/estimation/KrigingSheetUser.h"
#include "dialogs/project/CInformationPage.h"
#include "simulation/CSimulationSettings.h"
#include "simulation/CSimulationWrapper.h"
#include "support/DialogUser.h"
#include "support/ModalDriver.h"
#include "support/PressLater.h"
#include "support/app/EstimationSheetUser.h"
#include "support/app/RunningMainWindow.h"
#include "support/base/ScriptedFlatFileDialogs.h"
#include "support/core/ArchiveTestHelpers.h"
#include "support/core/SimulationTestProject.h"
#include "support/platform/ScriptedInteraction.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QTabBar>
#include <QTableWidget>

#include <algorithm>
#include <array>
#include <cmath>
#include <fstream>
#include <functional>
#include <initializer_list>
#include <numeric>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace
{
struct Sample
{
    double x, y, z, cu;
};
// Twelve composites inside the block grid below, none at a block centre.
const Sample kSamples[] = {
    {3, 4, 2, 0.5},   {14, 27, 8, 1.2}, {26, 12, 3, 0.8}, {37, 33, 6, 2.0},
    {8, 36, 1, 0.3},  {33, 6, 9, 1.6},  {22, 22, 4, 1.1}, {17, 3, 7, 0.9},
    {41, 19, 2, 1.4}, {6, 18, 4, 0.7},  {28, 41, 3, 1.8}, {12, 13, 6, 0.6},
};
constexpr int kSampleCount = static_cast<int>(std::size(kSamples));
// Blocks of 10 centred from 0 to 40 in X and Y and at 0 and 10 in Z.
constexpr int kBlocksX = 5, kBlocksY = 5, kBlocksZ = 2;
constexpr double kNugget = 0.5;
constexpr int kRealizations = 3;
// The largest value the variograms take.
constexpr double kVariogramMaxValue = 1.9;

std::string CompositeTable()
{
    std::ostringstream table;
    table << "Name,X,Y,Z,Cu\n";
    int i = 0;
    for (const Sample& s : kSamples)
        table << "DH" << ++i << "," << s.x << "," << s.y << "," << s.z << "," << s.cu << "\n";
    return table.str();
}

std::vector<BYTE> FileBytes(const CString& strPath)
{
    std::ifstream in(strPath.GetString(), std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class MainRoad : public RunningMainWindow
{
protected:
    void ImportComposites() const { RunningMainWindow::ImportComposites(CompositeTable()); }

    // Variogram Settings: one horizontal direction typed on the Directions page, then OK.
    void DefineVariograms() const
    {
        using enum CSettingsDirectionPage::ControlID;
        ModalDriver driver;
        driver.Then<CSettingsPropertySheet>(
            [](CSettingsPropertySheet& sheet)
            {
                SheetUser user(sheet);
                // The richest composite screened out of the variograms.
                ShowTab(sheet, "Assays");
                user.Find<QComboBox>(CSettingsAssayPage::IDC_ASSAY_COMBO).setCurrentIndex(0);
                user.Type(CSettingsAssayPage::IDC_MIN_EDIT, "0");
                user.Type(CSettingsAssayPage::IDC_MAX_EDIT, "1.9");
                ShowTab(sheet, "Directions");
                user.Type(IDC_AZIMUTH_EDIT, "90");
                user.Type(IDC_DIP_EDIT, "0");
                user.Type(IDC_TOLERANCE_EDIT, "90");
                user.Type(IDC_LAG_EDIT, "10");
                user.Type(IDC_NBLAGS_EDIT, "5");
                user.TypeInCombo(IDC_NAME_COMBO, "EW");
                user.Click(IDC_ADD_BUTTON);
                user.Press(IDOK);
            });
        ASSERT_TRUE(Command(ID_SETTINGS_PROJECT));
        ASSERT_TRUE(driver.AllStepsRan());
    }

    // The model fitted in the modelling window: one nugget structure, stored
    // in the project's library as "CuNugget".
    void FitAndStoreModel() const
    {
        ASSERT_TRUE(Enabled(ID_VIEW_MODELLING));
        ASSERT_TRUE(Command(ID_VIEW_MODELLING));
        CGraphModellingDialog& window = View().m_dlgModelling;
        ASSERT_TRUE(window.isVisible());
        ControlOf<QComboBox>(window, CGraphModellingDialog::IDC_TYPE).setCurrentIndex(0);
        ControlOf<QLineEdit>(window, CGraphModellingDialog::IDC_SILL).setText("0.5");

        StoreModelAs(window, "CuNugget");
        ASSERT_TRUE(Command(ID_VIEW_MODELLING));
    }

    // Kriging Settings: ordinary kriging of Cu with the stored nugget model,
    // the grid above, a search reaching every composite from every block, and
    // the block file chosen on the Output page; ended with nButton.
    void SetKriging(int nButton) const
    {
        m_dir.Write("blocks.blk", "");
        ScriptedInteraction::Installed().QueueFileName(BlockFile());
        ModalDriver driver;
        driver
            .Then<CKrigingPropertySheet>(
                [](CKrigingPropertySheet& sheet)
                {
                    KrigingSheetUser user(sheet);
                    user.Click(CKrigeKrigingPage::IDC_ORDINARY_RADIO);

                    ChooseKrigedAssay(user, sheet, 0);
                    user.TypeAndLeave(CKrigeVariablePage::IDC_KRIGE_DEFAULT_EDIT, "-1");

                    using Grid = CKrigeBlockGridPage;
                    TypeBlockGrid(user, sheet, {"0", "0", "0"}, {"10", "10", "10"}, {"1", "1", "1"},
                                  {"0", "0", "0"}, {"40", "40", "10"});
                    EXPECT_EQ(user.Text(Grid::IDC_END_INDEXX), "5");
                    EXPECT_EQ(user.Text(Grid::IDC_END_INDEXZ), "2");

                    // Leaving the limits page, without limits, counts the block model as set up.
                    ASSERT_TRUE(ShowPage(user, sheet.m_limitsPage));
                    ASSERT_TRUE(ShowPage(user, sheet.m_variogramsPage));
                    ASSERT_TRUE(user.IsEnabled(CVariogramsPage::IDC_LOAD));
                    user.ClickAfterStep(CVariogramsPage::IDC_LOAD);
                })
            .Then<CVariogramRestoreDialog>(
                [](CVariogramRestoreDialog& library)
                {
                    ControlOf<QTableWidget>(library, CVariogramRestoreDialog::IDC_VARIOGRAM_LIST)
                        .selectRow(0);
                    PressLater(library, CVariogramRestoreDialog::IDC_LOADSAVE);
                })
            .Then<CKrigingPropertySheet>(
                [nButton, strBlockFile = BlockFile().str()](CKrigingPropertySheet& sheet)
                {
                    KrigingSheetUser user(sheet);
                    TypeKrigingSearch(user, sheet, {{"100", "100", "100"}, "20", "1"});

                    ASSERT_TRUE(ShowPage(user, sheet.m_outputPage));
                    user.Click(CKrigeOutputPage::IDC_BROWSE_BUTTON);
                    EXPECT_EQ(user.Text(CKrigeOutputPage::IDC_FILENAME_EDIT).toStdString(), strBlockFile);
                    user.Press(nButton);
                });
        ASSERT_TRUE(Command(ID_KRIGE_SETTINGS));
        ASSERT_TRUE(driver.AllStepsRan());
    }

    // Simulation Settings: three sequential Gaussian realizations of Cu on
    // nodes at the block centres, a spherical model and a wide search.
    void SetSimulation() const
    {
        ModalDriver driver;
        driver.Then<CSimulationPropertySheet>(
            [](CSimulationPropertySheet& sheet)
            {
                SheetUser user(sheet);
                using General = CSimulationGeneralSettingsPage;
                TypeSimulationRun(user, sheet, "69069", "3");
                user.Type(General::IDC_MIN_VALUE_EDIT, "0");
                user.Type(General::IDC_MAX_VALUE_EDIT, "3");
                TypeSimulationGrid(sheet, {"0", "0", "0"}, {"10", "10", "10"}, {"0", "0", "0"},
                                   {"40", "40", "10"});
                AddStructure(user, ShowTab(sheet, "Variograms"), {2, "1", {"30", "30", "30"}});
                TypeSimulationSearch(user, sheet, {{"100", "100", "100"}, "8", "1"}, "8");
                user.Press(IDOK);
            });
        ASSERT_TRUE(Command(ID_SIMULATION_SETTINGS));
        ASSERT_TRUE(driver.AllStepsRan());
    }

    // Kriging > Kriging Settings: the pages typed by typePages, then the block
    // file strBlocks chosen on the Output page, and OK.
    void
    SetKrigingTo(const CString& strBlocks,
                 const std::function<void(const KrigingSheetUser&, CKrigingPropertySheet&)>& typePages) const
    {
        ScriptedInteraction::Installed().QueueFileName(strBlocks);
        ModalDriver driver;
        driver.Then<CKrigingPropertySheet>(
            [&](CKrigingPropertySheet& sheet)
            {
                KrigingSheetUser user(sheet);
                typePages(user, sheet);
                ASSERT_TRUE(ShowPage(user, sheet.m_outputPage));
                user.Click(CKrigeOutputPage::IDC_BROWSE_BUTTON);
                user.Press(IDOK);
            });
        ASSERT_TRUE(Command(ID_KRIGE_SETTINGS));
        ASSERT_TRUE(driver.AllStepsRan());
    }

    // Runs a command that has nothing to tell the user.
    void RunWithoutMessage(UINT nID) const
    {
        const ScriptedInteraction& ui = ScriptedInteraction::Installed();
        const size_t nBefore = ui.Messages().size();
        ASSERT_TRUE(Command(nID));
        for (size_t m = nBefore; m < ui.Messages().size(); ++m)
            ADD_FAILURE() << ui.Messages()[m].strText;
    }

    void OpenDemoProject() const
    {
        ASSERT_NE(
            theApp.OpenDocumentFile(CString(std::string(VELTRIX_FIXTURES) + "/../../examples/demo.vtd")),
            nullptr);
    }

    CString BlockFile() const { return m_dir.File("blocks.blk"); }
    CString SimulationFile() const { return m_dir.File("simulations.csv"); }
};
} // namespace

TEST_F(MainRoad, FromANewProjectThroughKrigingAndSimulationToTheReopenedProject)
{
    ScriptedInteraction& ui = ScriptedInteraction::Installed();
    NewProject({"Cu"});
    ImportComposites();
    ASSERT_EQ(g_compositeSet.m_nNbComposites, kSampleCount);
    EXPECT_TRUE(Enabled(ID_SETTINGS_PROJECT));
    EXPECT_FALSE(Enabled(ID_VARIOGRAMS_CREATEPAIRS));
    for (UINT nID :
         {ID_VARIOGRAMS_EXPORTMOD, ID_VARIOGRAMS_REPORT_MODELLED, ID_VIEW_MODELLING, ID_INFORMATION_DIALOG})
        EXPECT_FALSE(Enabled(nID)) << nID;

    DefineVariograms();
    ASSERT_TRUE(Enabled(ID_VARIOGRAMS_CREATEPAIRS));
    ASSERT_TRUE(Command(ID_VARIOGRAMS_CREATEPAIRS));
    EXPECT_EQ(g_projectSettings.m_bVariogramsCalculated, 1);
    Draw();
    FitAndStoreModel();
    ASSERT_EQ(g_projectSettings.m_aSavedVariograms.GetSize(), 1);
    EXPECT_EQ(g_projectSettings.m_aSavedVariograms[0].m_strName, "CuNugget");

    // Krige waits for the kriging settings to be accepted.
    EXPECT_TRUE(Enabled(ID_KRIGE_SETTINGS));
    EXPECT_FALSE(Enabled(ID_KRIGE_RUN));
    SetKriging(IDCANCEL);
    EXPECT_FALSE(Enabled(ID_KRIGE_RUN));
    EXPECT_EQ(g_krigeSettings.m_bBlockModelDefined, 0);
    SetKriging(IDOK);
    ASSERT_TRUE(Enabled(ID_KRIGE_RUN));
    EXPECT_EQ(g_krigeSettings.m_bBlockModelDefined, 1);
    EXPECT_TRUE(View().GetDocument()->IsModified());
    ASSERT_EQ(g_krigeSettings.m_strOutputBlockFile, BlockFile());

    RunWithoutMessage(ID_KRIGE_RUN);
    EXPECT_EQ(g_krigeSettings.m_bKrigingDone, 1);

    // Ordinary kriging with a pure nugget weighs the samples alike: every block
    // gets their mean, with the variance nugget * (1 + 1/n) of a block centre
    // apart from every sample.
    double dSum = 0.0;
    for (const Sample& s : kSamples)
        dSum += s.cu;
    const double dMean = dSum / kSampleCount;
    const double dError = std::sqrt(kNugget * (1.0 + 1.0 / kSampleCount));
    const std::vector<std::vector<double>> blocks = NumberLines(BlockFile());
    ASSERT_EQ(blocks.size(), static_cast<size_t>(kBlocksX * kBlocksY * kBlocksZ));
    std::vector<int> seen(kBlocksX * kBlocksY * kBlocksZ, 0);
    for (const std::vector<double>& block : blocks)
    {
        ASSERT_EQ(block.size(), 6u);
        const int ix = static_cast<int>(block[0]) - 1, iy = static_cast<int>(block[1]) - 1,
                  iz = static_cast<int>(block[2]) - 1;
        ASSERT_TRUE(ix >= 0 && ix < kBlocksX && iy >= 0 && iy < kBlocksY && iz >= 0 && iz < kBlocksZ);
        ++seen[(iz * kBlocksY + iy) * kBlocksX + ix];
        EXPECT_EQ(block[3], kSampleCount);
        EXPECT_NEAR(block[4], dMean, 1e-4);
        EXPECT_NEAR(block[5], dError, 1e-4);
    }
    EXPECT_EQ(std::count(seen.begin(), seen.end(), 1), kBlocksX * kBlocksY * kBlocksZ);

    EXPECT_TRUE(Enabled(ID_SIMULATION_SETTINGS));
    // Simulate asks only for composites: its own checks refuse settings not made.
    EXPECT_TRUE(Enabled(ID_SIMULATION_RUN));
    SetSimulation();
    ASSERT_TRUE(Enabled(ID_SIMULATION_RUN));
    ScriptedFlatFileDialogs::Installed().ChooseFile(SimulationFile().str());
    RunWithoutMessage(ID_SIMULATION_RUN);
    ASSERT_TRUE(g_simulationWrapper.isSimulationDone());
    const SimulationOutput output = ReadSimulationOutput(SimulationFile());
    ASSERT_EQ(output.rows.size(), static_cast<size_t>(kBlocksX * kBlocksY * kBlocksZ));
    const int nFirst = output.Column("X") + 3;
    ASSERT_GE(static_cast<int>(output.header.size()), nFirst + kRealizations);
    int nDiffering = 0;
    for (const std::vector<double>& row : output.rows)
    {
        nDiffering += row[nFirst] != row[nFirst + 1] ? 1 : 0;
        for (int c = output.Column("X"); c < output.Column("X") + 3; ++c)
            EXPECT_EQ(std::fmod(row[c], 10.0), 0.0) << "a node off the grid";
        for (int r = 0; r < kRealizations; ++r)
        {
            // Back-transformed through the loaded composites' distribution.
            EXPECT_GE(row[nFirst + r], 0.0);
            EXPECT_LE(row[nFirst + r], 3.0);
        }
    }
    EXPECT_GT(nDiffering, 0) << "two realizations alike";

    // The reports: the statistics sheet with a page per result, the model
    // exported as a ".mod" file and the modelled-variogram report.
    std::vector<std::pair<QString, CString>> pages;
    {
        ModalDriver driver;
        driver.Then<CPropertySheet>(
            [&pages](CPropertySheet& sheet)
            {
                for (int i = 0; i < sheet.GetPageCount(); ++i)
                    pages.emplace_back(QString::fromUtf8(sheet.GetPage(i)->GetCaption().GetString()),
                                       static_cast<CInformationPage*>(sheet.GetPage(i))->m_strText);
                sheet.EndDialog(IDOK);
            });
        ASSERT_TRUE(Enabled(ID_INFORMATION_DIALOG));
        ASSERT_TRUE(Command(ID_INFORMATION_DIALOG));
        ASSERT_TRUE(driver.AllStepsRan());
    }
    ui.QueueFileName(m_dir.File("model.mod"));
    EXPECT_TRUE(Enabled(ID_VARIOGRAMS_EXPORTMOD));
    EXPECT_TRUE(Enabled(ID_VARIOGRAMS_REPORT_MODELLED));
    ASSERT_TRUE(Command(ID_VARIOGRAMS_EXPORTMOD));
    ui.QueueFileName(m_dir.File("model.txt"));
    ASSERT_TRUE(Command(ID_VARIOGRAMS_REPORT_MODELLED));
    std::vector<QString> captions;
    for (const auto& page : pages)
        captions.push_back(page.first);
    ASSERT_EQ(captions, (std::vector<QString>{"Database Status", "Variogram", "Kriging", "Simulation"}));
    CString strLine;
    int nScreened = 0;
    double dScreenedSum = 0.0;
    for (const Sample& s : kSamples)
        if (s.cu <= kVariogramMaxValue)
        {
            ++nScreened;
            dScreenedSum += s.cu;
        }
    strLine.Format("  #Samples      %d\n  Mean          %.4f\n", nScreened, dScreenedSum / nScreened);
    EXPECT_NE(pages[1].second.str().find(strLine.str()), std::string::npos) << pages[1].second;
    for (const char* pszLine : {"Total Number of Blocks        50", "Number of Kriged Blocks       50",
                                "Number of Samples Used        12"})
        EXPECT_NE(pages[2].second.str().find(pszLine), std::string::npos) << pszLine;
    strLine.Format("Mean Block Value              %.4f", dMean);
    EXPECT_NE(pages[2].second.str().find(strLine.str()), std::string::npos) << strLine;
    EXPECT_NE(pages[3].second.str().find(" #Blocks in Grid  \t\t50 "), std::string::npos);
    for (int r = 0; r < kRealizations; ++r)
    {
        double dRealizationSum = 0.0;
        for (const std::vector<double>& row : output.rows)
            dRealizationSum += row[nFirst + r];
        const std::string strText = pages[3].second.str();
        strLine.Format("STATISTICS FOR SIMULATION %d\n", r + 1);
        const size_t nSection = strText.find(strLine.str());
        ASSERT_NE(nSection, std::string::npos) << strLine;
        strLine.Format(" Average \t\t\t%.4f ", dRealizationSum / static_cast<double>(output.rows.size()));
        EXPECT_NE(strText.find(strLine.str(), nSection), std::string::npos) << strLine;
    }

    // The .mod file's absolute variogram of Cu, lag by lag, against the pairs
    // counted here: within 45 degrees of east-west, lags of 10.
    std::vector<std::vector<double>> lags(5, std::vector<double>(3, 0.0)); // pairs, distance, gamma
    for (int i = 0; i < kSampleCount; ++i)
        for (int j = i + 1; j < kSampleCount; ++j)
        {
            const Sample &a = kSamples[i], &b = kSamples[j];
            if (a.cu > kVariogramMaxValue || b.cu > kVariogramMaxValue)
                continue;
            const double dx = b.x - a.x, dy = b.y - a.y, dz = b.z - a.z;
            const double h = std::sqrt(dx * dx + dy * dy + dz * dz);
            if (std::fabs(dx) / h < std::cos(std::acos(-1.0) / 4.0) || h >= 50.0)
                continue;
            std::vector<double>& lag = lags[static_cast<size_t>(h / 10.0)];
            lag[0] += 1.0;
            lag[1] += h;
            lag[2] += 0.5 * (b.cu - a.cu) * (b.cu - a.cu);
        }
    std::vector<std::vector<double>> exported;
    for (const std::vector<double>& line : NumberLines(m_dir.File("model.mod")))
        if (line.size() == 4 && line[0] == 2.0 && exported.size() < lags.size())
            exported.push_back(line);
    ASSERT_EQ(exported.size(), lags.size());
    for (size_t l = 0; l < lags.size(); ++l)
    {
        ASSERT_GT(lags[l][0], 0.0);
        EXPECT_NEAR(exported[l][1], lags[l][1] / lags[l][0], 1e-4) << l;
        EXPECT_EQ(exported[l][2], lags[l][0]) << l;
        EXPECT_NEAR(exported[l][3], lags[l][2] / lags[l][0], 1e-4) << l;
    }
    EXPECT_NE(TempDir::Read(m_dir.File("model.txt")).find("Cu Gamma = Nugget(0.5000)"), std::string::npos);

    // Saved, opened again: the same settings (the run no longer counts as done),
    // Krige writes the same block file, and the project saved again has the
    // bytes of the first save.
    const std::vector<BYTE> kriging = KrigingBytes();
    const std::vector<BYTE> simulation = SimulationBytes();
    const std::string strBlocks = TempDir::Read(BlockFile());
    const CString strProject = m_dir.File("road.vtd");
    ui.QueueFileName(strProject);
    ASSERT_TRUE(Command(ID_FILE_SAVE_AS));
    ASSERT_NE(theApp.OpenDocumentFile(strProject), nullptr);
    EXPECT_FALSE(View().GetDocument()->IsModified());
    EXPECT_EQ(g_krigeSettings.m_bKrigingDone, 0);
    EXPECT_EQ(SimulationBytes(), simulation);
    EXPECT_TRUE(Enabled(ID_KRIGE_RUN));
    std::filesystem::remove(BlockFile().GetString());
    ASSERT_TRUE(Command(ID_KRIGE_RUN));
    EXPECT_EQ(TempDir::Read(BlockFile()), strBlocks);
    EXPECT_EQ(KrigingBytes(), kriging);

    // Every page of both sheets shown and left, then OK: nothing changes, and
    // the same seed simulates the same realizations.
    {
        ModalDriver driver;
        driver.Then<CKrigingPropertySheet>(
            [](CKrigingPropertySheet& sheet)
            {
                for (int i = 0; i < sheet.GetPageCount(); ++i)
                    EXPECT_TRUE(ShowPage(KrigingSheetUser(sheet), *sheet.GetPage(i))) << i;
                KrigingSheetUser(sheet).Press(IDOK);
            });
        ASSERT_TRUE(Command(ID_KRIGE_SETTINGS));
        ASSERT_TRUE(driver.AllStepsRan());
    }
    EXPECT_EQ(KrigingBytes(), kriging);
    {
        ModalDriver driver;
        driver.Then<CSimulationPropertySheet>(
            [](CSimulationPropertySheet& sheet)
            {
                for (int i = 0; i < sheet.GetPageCount(); ++i)
                {
                    EXPECT_TRUE(sheet.SetActivePage(i)) << i;
                    QCoreApplication::processEvents();
                }
                SheetUser(sheet).Press(IDOK);
            });
        ASSERT_TRUE(Command(ID_SIMULATION_SETTINGS));
        ASSERT_TRUE(driver.AllStepsRan());
    }
    EXPECT_EQ(SimulationBytes(), simulation);
    const std::string strRealizations = TempDir::Read(SimulationFile());
    std::filesystem::remove(SimulationFile().GetString());
    ScriptedFlatFileDialogs::Installed().ChooseFile(SimulationFile().str());
    ASSERT_TRUE(Command(ID_SIMULATION_RUN));
    EXPECT_EQ(TempDir::Read(SimulationFile()), strRealizations);

    const CString strAgain = m_dir.File("again.vtd");
    ui.QueueFileName(strAgain);
    ASSERT_TRUE(Command(ID_FILE_SAVE_AS));
    EXPECT_EQ(FileBytes(strAgain), FileBytes(strProject));
}

// One block kriged from two composites with an anisotropic spherical model
// typed on the Variograms page, its range of 40 east-west and 20 across: the
// estimate and error of the ordinary kriging system of two samples, solved here.
TEST_F(MainRoad, SphericalModelTypedOnThePageKrigesAsTheSystemSolvedByHand)
{
    NewProject({"Cu"});
    RunningMainWindow::ImportComposites("Name,X,Y,Z,Cu\nEast,10,0,0,1\nNorth,0,10,0,3\n", "two.csv");
    ASSERT_EQ(g_compositeSet.m_nNbComposites, 2);
    const CString strBlocks = m_dir.Write("one.blk", "");
    SetKrigingTo(strBlocks,
                 [](const KrigingSheetUser& user, CKrigingPropertySheet& sheet)
                 {
                     user.Click(CKrigeKrigingPage::IDC_ORDINARY_RADIO);
                     ChooseKrigedAssay(user, sheet, 0);
                     TypeBlockGrid(user, sheet, {"0", "0", "0"}, {"10", "10", "10"}, {"1", "1", "1"},
                                   {"0", "0", "0"}, {"0", "0", "0"});
                     ASSERT_TRUE(ShowPage(user, sheet.m_variogramsPage));
                     AddStructure(user, sheet.m_variogramsPage, {2, "1", {"40", "20", "20"}, "90"});
                     TypeKrigingSearch(user, sheet, {{"100", "100", "100"}, "2", "1"});
                 });
    RunWithoutMessage(ID_KRIGE_RUN);

    // Covariances 1 - spherical of the anisotropic distance: the east sample is
    // a quarter of the range from the block, the north one half of it.
    const auto covariance = [](double dx, double dy)
    {
        const double r = std::min(std::hypot(dx / 40.0, dy / 20.0), 1.0);
        return 1.0 - (1.5 * r - 0.5 * r * r * r);
    };
    const double c11 = covariance(0, 0), c12 = covariance(10, -10);
    const double c1 = covariance(10, 0), c2 = covariance(0, 10);
    const double w1 = 0.5 + (c1 - c2) / (2.0 * (c11 - c12)), w2 = 1.0 - w1;
    const double mu = c1 - w1 * c11 - w2 * c12;
    const double dVariance = c11 - w1 * c1 - w2 * c2 - mu;
    const std::vector<std::vector<double>> blocks = NumberLines(strBlocks);
    ASSERT_EQ(blocks.size(), 1u);
    ASSERT_EQ(blocks[0].size(), 6u);
    EXPECT_EQ(blocks[0][3], 2);
    EXPECT_NEAR(blocks[0][4], w1 * 1.0 + w2 * 3.0, 1e-4);
    EXPECT_NEAR(blocks[0][5], std::sqrt(dVariance), 1e-4);
}

// Simple kriging about a fixed mean typed on the Kriging page, with a pure
// nugget: no composite is correlated with a block, so every block gets the
// mean itself, with the error of the nugget alone.
TEST_F(MainRoad, SimpleKrigingAboutAFixedMeanWithANuggetGivesTheMeanEverywhere)
{
    NewProject({"Cu"});
    ImportComposites();
    const CString strBlocks = m_dir.Write("simple.blk", "");
    SetKrigingTo(strBlocks,
                 [this](const KrigingSheetUser& user, CKrigingPropertySheet& sheet)
                 {
                     using KrigingPage = CKrigeKrigingPage;
                     user.Click(KrigingPage::IDC_SIMPLE_RADIO);
                     ASSERT_TRUE(user.IsEnabled(KrigingPage::IDC_LOCAL_MEAN_FIXED_RADIO));
                     user.Click(KrigingPage::IDC_LOCAL_MEAN_FIXED_RADIO);
                     user.TypeAndLeave(KrigingPage::IDC_LOCAL_MEAN_EDIT, "1.25");
                     ChooseKrigedAssay(user, sheet, 0);
                     TypeBlockGrid(user, sheet, {"0", "0", "0"}, {"10", "10", "10"}, {"1", "1", "1"},
                                   {"0", "0", "0"}, {"40", "40", "10"});
                     // The run asks for a block file by name, though the fixed mean needs none.
                     ASSERT_TRUE(ShowPage(user, sheet.m_limitsPage));
                     user.TypeAndLeave(CSettingsSampleScreeningPage::IDC_BLOCK_FILENAME_EDIT,
                                       m_dir.Write("means.blk", "").GetString());
                     ASSERT_TRUE(ShowPage(user, sheet.m_variogramsPage));
                     AddStructure(user, sheet.m_variogramsPage, {0, "0.5"});
                     TypeKrigingSearch(user, sheet, {{"100", "100", "100"}, "20", "1"});
                 });
    EXPECT_EQ(g_krigeSettings.m_bSimpleKriging, 1);
    EXPECT_EQ(g_krigeSettings.m_bConstantMean, 1);
    RunWithoutMessage(ID_KRIGE_RUN);

    const std::vector<std::vector<double>> blocks = NumberLines(strBlocks);
    ASSERT_EQ(blocks.size(), static_cast<size_t>(kBlocksX * kBlocksY * kBlocksZ));
    for (const std::vector<double>& block : blocks)
    {
        ASSERT_EQ(block.size(), 6u);
        EXPECT_NEAR(block[4], 1.25, 1e-4);
        EXPECT_NEAR(block[5], std::sqrt(kNugget), 1e-4);
    }
}

// The full grid kriged with a nugget and a search of 6.2: a block gets the
// mean of the composites within that distance of its centre, with the error
// nugget * (1 + 1/n), and a block without one the default typed on the
// Variable page, as the full-grid box of the Kriging page asks.
TEST_F(MainRoad, FullGridKrigedWithAShortSearchGivesEachBlockTheMeanOfItsNeighbours)
{
    NewProject({"Cu"});
    ImportComposites();
    const CString strBlocks = m_dir.Write("full.blk", "");
    SetKrigingTo(strBlocks,
                 [](const KrigingSheetUser& user, CKrigingPropertySheet& sheet)
                 {
                     user.Click(CKrigeKrigingPage::IDC_ORDINARY_RADIO);
                     ASSERT_FALSE(user.IsChecked(CKrigeKrigingPage::IDC_FULL_GRID_CHECK));
                     user.Click(CKrigeKrigingPage::IDC_FULL_GRID_CHECK);
                     ChooseKrigedAssay(user, sheet, 0);
                     user.TypeAndLeave(CKrigeVariablePage::IDC_KRIGE_DEFAULT_EDIT, "-1");
                     TypeBlockGrid(user, sheet, {"0", "0", "0"}, {"10", "10", "10"}, {"1", "1", "1"},
                                   {"0", "0", "0"}, {"40", "40", "10"});
                     ASSERT_TRUE(ShowPage(user, sheet.m_variogramsPage));
                     AddStructure(user, sheet.m_variogramsPage, {0, "0.5"});
                     TypeKrigingSearch(user, sheet, {{"6.2", "6.2", "6.2"}, "20", "1"});
                 });
    RunWithoutMessage(ID_KRIGE_RUN);

    const std::vector<std::vector<double>> blocks = NumberLines(strBlocks);
    ASSERT_EQ(blocks.size(), static_cast<size_t>(kBlocksX * kBlocksY * kBlocksZ));
    int nKriged = 0;
    for (const std::vector<double>& block : blocks)
    {
        ASSERT_EQ(block.size(), 6u);
        const double x = 10.0 * (block[0] - 1), y = 10.0 * (block[1] - 1), z = 10.0 * (block[2] - 1);
        int n = 0;
        double dSum = 0.0;
        for (const Sample& s : kSamples)
            if (std::hypot(s.x - x, s.y - y, s.z - z) < 6.2)
            {
                ++n;
                dSum += s.cu;
            }
        SCOPED_TRACE(testing::Message() << x << " " << y << " " << z);
        EXPECT_EQ(block[3], n);
        EXPECT_NEAR(block[4], n > 0 ? dSum / n : -1.0, 1e-4);
        EXPECT_NEAR(block[5], n > 0 ? std::sqrt(kNugget * (1.0 + 1.0 / n)) : 0.0, 1e-4);
        nKriged += n > 0 ? 1 : 0;
    }
    EXPECT_GT(nKriged, 0);
    EXPECT_LT(nKriged, kBlocksX * kBlocksY * kBlocksZ);
}

namespace
{
// The demo composites' Au values, read from the demo's own table.
std::vector<double> DemoAuValues()
{
    std::vector<double> values;
    std::ifstream in(std::string(VELTRIX_FIXTURES) + "/../../examples/composites.csv");
    std::string strLine;
    std::getline(in, strLine);
    while (std::getline(in, strLine))
        values.push_back(std::stod(strLine.substr(strLine.rfind(',') + 1)));
    return values;
}
} // namespace

// The demo project kriged for Au through the sheet with a typed anisotropic
// model: one line per block of the grid, each estimate, a weighted mean of
// Au values without negative weights, within the range of those values.
TEST_F(MainRoad, DemoProjectKrigesItsSecondAssayWithinItsRange)
{
    OpenDemoProject();
    ASSERT_EQ(g_compositeSet.m_nNbComposites, 2880);
    // The demo holds the README's kriging of Cu; this one types a model of its own.
    EXPECT_TRUE(Enabled(ID_KRIGE_RUN));
    for (KrigeSettings::Model& model : g_krigeSettings.m_aVariograms)
        model.RemoveAll();
    const CString strBlocks = m_dir.Write("demo.blk", "");
    SetKrigingTo(strBlocks,
                 [](const KrigingSheetUser& user, CKrigingPropertySheet& sheet)
                 {
                     user.Click(CKrigeKrigingPage::IDC_ORDINARY_RADIO);
                     EXPECT_TRUE(user.IsChecked(CKrigeKrigingPage::IDC_REMOVE_NEGATIVE_CHECK));

                     ChooseKrigedAssay(user, sheet, 1);
                     ASSERT_EQ(user.Find<QComboBox>(CKrigeVariablePage::IDC_KRIGE_ASSAY_COMBO).currentText(),
                               "Au");

                     TypeBlockGrid(user, sheet, {"1000", "2000", "305"}, {"50", "50", "10"}, {"2", "2", "2"},
                                   {"1000", "2000", "305"}, {"1550", "2550", "395"});
                     ASSERT_TRUE(ShowPage(user, sheet.m_variogramsPage));
                     AddStructure(user, sheet.m_variogramsPage, {0, "0.02"});
                     AddStructure(user, sheet.m_variogramsPage, {2, "0.08", {"150", "75", "75"}, "30"});
                     TypeKrigingSearch(user, sheet, {{"200", "200", "50"}, "16", "4"});
                 });
    ASSERT_EQ(g_krigeSettings.m_aVariograms[0].GetSize(), 2);
    ASSERT_TRUE(Enabled(ID_KRIGE_RUN));
    ScriptedInteraction& ui = ScriptedInteraction::Installed();
    RunWithoutMessage(ID_KRIGE_RUN);

    const std::vector<double> au = DemoAuValues();
    ASSERT_EQ(au.size(), 2880u);
    const auto [itLowest, itHighest] = std::minmax_element(au.begin(), au.end());
    const std::vector<std::vector<double>> blocks = NumberLines(strBlocks);
    ASSERT_EQ(blocks.size(), 12u * 12u * 10u);
    double dEstimates = 0.0;
    for (const std::vector<double>& block : blocks)
    {
        ASSERT_EQ(block.size(), 6u);
        EXPECT_GE(block[3], 4);
        EXPECT_LE(block[3], 16);
        EXPECT_GE(block[4], *itLowest);
        EXPECT_LE(block[4], *itHighest);
        EXPECT_GT(block[5], 0.0);
        dEstimates += block[4];
    }
    const double dMeanAu = std::accumulate(au.begin(), au.end(), 0.0) / static_cast<double>(au.size());
    EXPECT_NEAR(dEstimates / static_cast<double>(blocks.size()), dMeanAu, 0.25 * dMeanAu);

    // A new project starts without kriging settings.
    ui.QueueAnswer(IDNO);  // the changes not saved
    ui.QueueAnswer(IDYES); // the project cleared
    NewProject({"Zn"});
    EXPECT_FALSE(Enabled(ID_KRIGE_RUN));
    EXPECT_EQ(g_krigeSettings.m_bSettingsDefined, 0);
    EXPECT_EQ(g_krigeSettings.m_aVariograms[0].GetSize(), 0);
}

// The demo project simulated for Au: the variable chosen on its page, the node
// limits reset on the first page to the range of the Au values, and every
// realization's value within that range.
TEST_F(MainRoad, DemoProjectSimulatesItsSecondAssayWithinItsRange)
{
    OpenDemoProject();
    const std::vector<double> au = DemoAuValues();
    const auto [itLowest, itHighest] = std::minmax_element(au.begin(), au.end());
    QString strShownMin, strShownMax;
    ModalDriver driver;
    driver.Then<CSimulationPropertySheet>(
        [&](CSimulationPropertySheet& sheet)
        {
            SheetUser user(sheet);
            ShowTab(sheet, "Variable");
            ASSERT_EQ(user.Find<QComboBox>(CSimulationVariablePage::IDC_VARIABLE_COMBO).itemText(1), "Au");
            user.Find<QComboBox>(CSimulationVariablePage::IDC_VARIABLE_COMBO).setCurrentIndex(1);

            TypeSimulationRun(user, sheet, "12345", "2");
            using General = CSimulationGeneralSettingsPage;
            user.Click(General::IDC_RESET_BUTTON);
            strShownMin = user.Find<QLineEdit>(General::IDC_MIN_VALUE_EDIT).text();
            strShownMax = user.Find<QLineEdit>(General::IDC_MAX_VALUE_EDIT).text();
            TypeSimulationGrid(sheet, {"1000", "2000", "305"}, {"50", "50", "10"}, {"1000", "2000", "305"},
                               {"1250", "2250", "315"});
            AddStructure(user, ShowTab(sheet, "Variograms"), {2, "1", {"150", "150", "50"}});
            TypeSimulationSearch(user, sheet, {{"200", "200", "50"}, "16", "1"}, "8");
            user.Press(IDOK);
        });
    ASSERT_TRUE(Command(ID_SIMULATION_SETTINGS));
    ASSERT_TRUE(driver.AllStepsRan());
    EXPECT_DOUBLE_EQ(strShownMin.toDouble(), *itLowest);
    EXPECT_DOUBLE_EQ(strShownMax.toDouble(), *itHighest);

    const CString strOutput = m_dir.File("demo-simulations.csv");
    ScriptedFlatFileDialogs::Installed().ChooseFile(strOutput.str());
    RunWithoutMessage(ID_SIMULATION_RUN);
    ASSERT_TRUE(g_simulationWrapper.isSimulationDone());
    const SimulationOutput output = ReadSimulationOutput(strOutput);
    ASSERT_EQ(output.rows.size(), 6u * 6u * 2u);
    const int nFirst = output.Column("Z") + 1;
    for (const std::vector<double>& row : output.rows)
        for (int r = 0; r < 2; ++r)
        {
            EXPECT_GE(row[nFirst + r], *itLowest);
            EXPECT_LE(row[nFirst + r], *itHighest);
        }
}

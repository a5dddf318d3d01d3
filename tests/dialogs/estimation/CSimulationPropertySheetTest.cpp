#include "dialogs/estimation/CSimulationPropertySheet.h"

#include "app/SettingsSheets.h"
#include "data/base_classes/VelUserFlatFile.h"
#include "dialogs/analysis/CVariogramsPage.h"
#include "dialogs/estimation/CFormatInputDialog.h"
#include "dialogs/estimation/CSimulationEllipsoidPage.h"
#include "dialogs/estimation/CSimulationGeneralSettingsPage.h"
#include "dialogs/estimation/CSimulationGridPage.h"
#include "dialogs/estimation/CSimulationPostProcessingPage.h"
#include "dialogs/estimation/CSimulationVariablePage.h"
#include "platform/core/MessageBox.h"
#include "platform/qt/DialogControls.h"
#include "simulation/SimulationValues.h"
#include "support/ModalDriver.h"
#include "support/TempDir.h"
#include "support/TestGlobals.h"
#include "support/app/DistributionFileProject.h"
#include "support/app/RichProject.h"
#include "support/base/ScriptedFlatFileDialogs.h"
#include "support/core/SimulationTestProject.h"
#include "support/platform/ScriptedInteraction.h"

#include <gtest/gtest.h>

#include <QCoreApplication>

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

#include <fstream>
#include <map>
#include <sstream>

namespace
{
using Sheet = CSimulationPropertySheet;
using General = CSimulationGeneralSettingsPage;
using Grid = CGridExtentsPage;

// Tab positions of the pages.
constexpr int kGeneralTab = 0;
constexpr int kGridTab = 2;
constexpr int kVariogramsTab = 3;
constexpr int kSearchTab = 5;
constexpr int kPostProcessingTab = 6;

template <class Control = QWidget> Control& Find(CDataDialog& dialog, int nID)
{
    auto* pControl = qobject_cast<Control*>(dialog.GetDlgItem(nID));
    EXPECT_NE(pControl, nullptr) << nID;
    return *pControl;
}

QString Text(CDataDialog& dialog, int nID)
{
    return Find<QLineEdit>(dialog, nID).text();
}

void Type(CDataDialog& dialog, int nID, const char* pszText)
{
    Find<QLineEdit>(dialog, nID).setText(QString::fromUtf8(pszText));
}

// Types into an edit and leaves it, as the focus moving on does.
void TypeAndLeave(CDataDialog& dialog, int nID, const char* pszText)
{
    Type(dialog, nID, pszText);
    emit Find<QLineEdit>(dialog, nID).editingFinished();
}

void Click(CDataDialog& dialog, int nID)
{
    Find<QAbstractButton>(dialog, nID).click();
}

void PressSheetButton(CPropertySheet& sheet, int nID)
{
    sheet.findChild<QPushButton*>(ControlName(nID))->click();
}

CPropertyPage& Tab(Sheet& sheet, int nTab)
{
    EXPECT_TRUE(sheet.SetActivePage(nTab));
    // A page built on its first showing has its controls shown by the event loop.
    QCoreApplication::processEvents();
    return *sheet.GetPage(nTab);
}

// Runs Simulation > Simulation Settings with the steps acting on the open sheet.
bool RunSheet(std::function<void(Sheet&)> steps)
{
    ModalDriver driver;
    driver.Then<Sheet>(std::move(steps));
    const bool bResult = RunSimulationSettingsSheet();
    EXPECT_TRUE(driver.AllStepsRan());
    return bResult;
}

// The one assay "Cu" with missing value -999.
void UseCopperProject()
{
    UseProject(0, {{"Cu", -999.0}});
}

CSimulationSettings& Settings()
{
    return *g_simulationWrapper.m_pSettings;
}

std::vector<CString> Messages()
{
    std::vector<CString> texts;
    for (const auto& message : ScriptedInteraction::Installed().Messages())
        texts.push_back(message.strText);
    return texts;
}
} // namespace

TEST(SimulationSheet, UnsetNodeLimitsTakeTheLoadedRangeWithoutMissingValuesAndKeepItOnCancel)
{
    struct Case
    {
        std::vector<double> values;
        double dMin, dMax;
    };
    // No composites loaded: nothing to take the limits from, so they stay unset.
    const Case cases[] = {{{}, kNotSimulated, kNotSimulated}, {{1.0, 0.2, -999.0, 3.5}, 0.2, 3.5}};
    for (const Case& c : cases)
    {
        g_simulationWrapper.ResetProjectPart();
        g_compositeSet = CompositeSet();
        UseCopperProject();
        for (double dValue : c.values)
            AddComposite(g_compositeSet, 0.0, 0.0, 0.0, dValue);
        QString shownMin, shownMax;
        EXPECT_FALSE(RunSheet(
            [&](Sheet& shown)
            {
                shownMin = Text(*shown.m_pGeneralPage, General::IDC_MIN_VALUE_EDIT);
                shownMax = Text(*shown.m_pGeneralPage, General::IDC_MAX_VALUE_EDIT);
                PressSheetButton(shown, IDCANCEL);
            }));
        EXPECT_EQ(shownMin.toDouble(), c.dMin);
        EXPECT_EQ(shownMax.toDouble(), c.dMax);
        EXPECT_EQ(Settings().m_dMinValue, c.dMin);
        EXPECT_EQ(Settings().m_dMaxValue, c.dMax);
    }
}

TEST(SimulationSheet, ComponentCountIsTheModelSizeAfterCancelAndAfterOk)
{
    for (const int nButton : {IDCANCEL, IDOK})
    {
        g_simulationWrapper.ResetProjectPart();
        UseCopperProject();
        // A stale count: the run would read one structure of the two.
        SetModel(Settings(), {KrigingStructure(0, 0.2, 0.0), KrigingStructure(2, 0.8, 50.0)});
        Settings().m_nNumVariogramComponents = 1;
        const bool bResult = RunSheet(
            [&](Sheet& shown)
            {
                auto& page = static_cast<CVariogramsPage&>(Tab(shown, kVariogramsTab));
                qobject_cast<QComboBox*>(page.GetDlgItem(CVariogramsPage::IDC_TYPE))->setCurrentIndex(3);
                Type(page, CVariogramsPage::IDC_SILL, "0.5");
                Type(page, CVariogramsPage::IDC_LONGEST, "80");
                Type(page, CVariogramsPage::IDC_INTERMEDIATE, "80");
                Type(page, CVariogramsPage::IDC_SHORTEST, "80");
                Click(page, CVariogramsPage::IDC_ADD);
                Tab(shown, kGeneralTab);
                PressSheetButton(shown, nButton);
            });
        EXPECT_EQ(bResult, nButton == IDOK);
        ASSERT_EQ(Settings().m_aVariograms[0].GetSize(), 3) << nButton;
        EXPECT_EQ(Settings().m_nNumVariogramComponents, 3) << nButton;
    }
}

TEST(SimulationSheet, ZeroSpacingsOutOfRangeIndicesAndRealizationsAreRefusedOnOk)
{
    const CString strSpacing = "Please enter a node spacing other than 0.";
    const CString strGridIndex = "Please enter an integer between 1 and 1000000.";
    const CString strReblockIndex = "Please enter an integer between 1 and 2147483647.";
    struct Case
    {
        int nTab;
        int nID;
        const char* pszText;
        CString strRefusal; // empty: accepted
    };
    const Case cases[] = {
        {kGridTab, Grid::IDC_SPACING_X, "0", strSpacing},
        {kGridTab, Grid::IDC_SPACING_X + 2, "0", strSpacing},
        {kGridTab, Grid::IDC_START_INDEX_X + 2, "0", strGridIndex},
        {kGridTab, Grid::IDC_END_INDEX_X, "1000001", strGridIndex},
        {kGridTab, Grid::IDC_END_INDEX_X, "1000000", ""},
        {kPostProcessingTab, Grid::IDC_SPACING_X + 1, "0", strSpacing},
        {kPostProcessingTab, Grid::IDC_START_INDEX_X, "0", strReblockIndex},
        {kPostProcessingTab, Grid::IDC_END_INDEX_X + 2, "-3", strReblockIndex},
        {kPostProcessingTab, Grid::IDC_END_INDEX_X + 2, "5000000", ""},
        {kGeneralTab, General::IDC_NUM_SIMULATIONS_EDIT, "1001",
         "Please enter an integer between 1 and 1000."},
        {kGeneralTab, General::IDC_NUM_SIMULATIONS_EDIT, "0", "Please enter an integer between 1 and 1000."},
        {kGeneralTab, General::IDC_NUM_SIMULATIONS_EDIT, "1000", ""},
    };
    for (const Case& c : cases)
    {
        g_simulationWrapper.ResetProjectPart();
        UseCopperProject();
        ScriptedInteraction::Install();
        const CSimulationSettings before = Settings();
        bool bStillOpen = false;
        std::vector<CString> onOk;
        const bool bResult = RunSheet(
            [&](Sheet& shown)
            {
                Type(Tab(shown, c.nTab), c.nID, c.pszText);
                PressSheetButton(shown, IDOK);
                onOk = Messages();
                bStillOpen = shown.isVisible();
                if (bStillOpen)
                    PressSheetButton(shown, IDCANCEL);
            });
        const bool bAccepted = c.strRefusal.IsEmpty();
        EXPECT_EQ(bResult, bAccepted) << c.nID << " " << c.pszText;
        EXPECT_EQ(bStillOpen, !bAccepted) << c.nID << " " << c.pszText;
        EXPECT_EQ(onOk, bAccepted ? std::vector<CString>{} : std::vector<CString>{c.strRefusal})
            << c.nID << " " << c.pszText;
        // Cancel may leave the refused edit, which checks the page again.
        for (const CString& strMessage : Messages())
            EXPECT_EQ(strMessage, c.strRefusal);
        if (!bAccepted)
        {
            EXPECT_EQ(Settings().m_simulationGrid.getStream(), before.m_simulationGrid.getStream());
            EXPECT_EQ(Settings().m_reblockGrid.getStream(), before.m_reblockGrid.getStream());
            EXPECT_EQ(Settings().m_nNumSimulations, before.m_nNumSimulations);
        }
    }
    EXPECT_EQ(Settings().m_nNumSimulations, 1000);
}

TEST(SimulationSheet, BothGridPagesKeepCoordinatesAndIndicesInStep)
{
    struct Step
    {
        int nID;
        const char* pszText;
    };
    struct Expected
    {
        int nID;
        double dValue;
    };
    struct Case
    {
        const char* pszName;
        std::vector<Step> steps;
        std::vector<Expected> shown;
    };
    // Grid: origin 100, 100, 500; spacing 10, 10, -5; nodes 1..5 along each axis.
    const Case cases[] = {
        {"a starting X of 125 is index ceil(2.5) + 1",
         {{Grid::IDC_START_X, "125"}},
         {{Grid::IDC_START_INDEX_X, 4}, {Grid::IDC_START_X, 125}}},
        {"index 4 is X 130", {{Grid::IDC_START_INDEX_X, "4"}}, {{Grid::IDC_START_X, 130}}},
        {"an ending index below the starting one is raised to it",
         {{Grid::IDC_START_INDEX_X + 1, "3"}, {Grid::IDC_END_INDEX_X + 1, "2"}},
         {{Grid::IDC_END_INDEX_X + 1, 3}, {Grid::IDC_END_X + 1, 120}}},
        {"downward Z: 480 and 490 give 5 and 5, the ending Z lowered to 480",
         {{Grid::IDC_START_X + 2, "480"}, {Grid::IDC_END_X + 2, "490"}},
         {{Grid::IDC_END_X + 2, 480}, {Grid::IDC_START_INDEX_X + 2, 5}, {Grid::IDC_END_INDEX_X + 2, 5}}},
        {"an origin above the starting X moves it, and an ending X below it",
         {{Grid::IDC_ORIGIN_X, "150"}},
         {{Grid::IDC_START_X, 150},
          {Grid::IDC_END_X, 150},
          {Grid::IDC_START_INDEX_X, 1},
          {Grid::IDC_END_INDEX_X, 1}}},
        {"downward Z: an origin below the starting Z moves it down",
         {{Grid::IDC_ORIGIN_X + 2, "490"}},
         {{Grid::IDC_START_X + 2, 490},
          {Grid::IDC_END_X + 2, 480},
          {Grid::IDC_START_INDEX_X + 2, 1},
          {Grid::IDC_END_INDEX_X + 2, 3}}},
    };
    for (const int nTab : {kGridTab, kPostProcessingTab})
        for (const Case& c : cases)
        {
            g_simulationWrapper.ResetProjectPart();
            UseCopperProject();
            CSimulationSettings& s = Settings();
            for (VelBlocksGrid* pGrid : {&s.m_simulationGrid, &s.m_reblockGrid})
                pGrid->setGridA(10.0, 10.0, -5.0, 100.0, 100.0, 500.0, 1, 1, 1, 5, 5, 5);
            s.m_bReblock = 1;
            std::vector<double> shown;
            EXPECT_TRUE(RunSheet(
                [&](Sheet& sheet)
                {
                    CPropertyPage& page = Tab(sheet, nTab);
                    for (const Step& step : c.steps)
                        TypeAndLeave(page, step.nID, step.pszText);
                    for (const Expected& expected : c.shown)
                        shown.push_back(Text(page, expected.nID).toDouble());
                    PressSheetButton(sheet, IDOK);
                }))
                << c.pszName;
            ASSERT_EQ(shown.size(), c.shown.size());
            for (size_t i = 0; i < shown.size(); ++i)
                EXPECT_EQ(shown[i], c.shown[i].dValue) << c.pszName << " on tab " << nTab << ", " << i;
        }
    // The last case as stored: 1-based 1 and 3 are the 0-based 0 and 2.
    const VelBlocksGrid& stored = Settings().m_reblockGrid;
    EXPECT_EQ(stored.m_nMinIndexZ, 0);
    EXPECT_EQ(stored.m_nMaxIndexZ, 2);
    EXPECT_EQ(stored.m_dMinCentreZ, 490.0);
}

namespace
{
std::string FileText(const CString& strPath)
{
    std::ifstream file(strPath.GetString());
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}
} // namespace

TEST(SimulationSheet, SettingsMadeThroughTheSheetSimulateAsTheSameSettingsSetDirectly)
{
    const auto AddComposites = []
    {
        AddComposite(g_compositeSet, 2.0, 3.0, 0.0, 1.5);
        AddComposite(g_compositeSet, 7.0, 7.0, 0.0, 4.0);
        AddComposite(g_compositeSet, 4.0, 8.0, 0.0, 2.5);
    };
    std::string strDirect;
    {
        // The records set directly: two realizations of simple kriging.
        SimulationTestProject project;
        AddComposites();
        SimulationTestProject::Settings().m_nNumSimulations = 2;
        SimulationTestProject::Settings().m_nKrigingType = CSimulationSettings::SimpleKriging;
        project.Run();
        ASSERT_TRUE(g_simulationWrapper.isSimulationDone());
        strDirect = FileText(project.OutputPath());
    }
    ASSERT_FALSE(strDirect.empty());

    g_compositeSet = CompositeSet();
    SimulationTestProject project;
    g_simulationWrapper.ResetProjectPart();
    AddComposites();
    CSimulationSettings& s = SimulationTestProject::Settings();
    ASSERT_TRUE(s.m_aVariograms[0].IsEmpty());
    EXPECT_TRUE(RunSheet(
        [&](Sheet& shown)
        {
            CPropertyPage& general = Tab(shown, kGeneralTab);
            Click(general, General::IDC_SPECIFIC_SEED_RADIO);
            Type(general, General::IDC_SEED_EDIT, "69069");
            Type(general, General::IDC_NUM_SIMULATIONS_EDIT, "2");
            Click(general, General::IDC_SIMPLE_KRIGING_RADIO);
            TypeAndLeave(general, General::IDC_MIN_VALUE_EDIT, "-5");
            TypeAndLeave(general, General::IDC_MAX_VALUE_EDIT, "5");

            CPropertyPage& grid = Tab(shown, kGridTab);
            TypeAndLeave(grid, Grid::IDC_END_INDEX_X, "10");
            TypeAndLeave(grid, Grid::IDC_END_INDEX_X + 1, "10");

            auto& variograms = static_cast<CVariogramsPage&>(Tab(shown, kVariogramsTab));
            qobject_cast<QComboBox*>(variograms.GetDlgItem(CVariogramsPage::IDC_TYPE))->setCurrentIndex(2);
            Type(variograms, CVariogramsPage::IDC_SILL, "1");
            Type(variograms, CVariogramsPage::IDC_LONGEST, "10");
            Type(variograms, CVariogramsPage::IDC_INTERMEDIATE, "10");
            Type(variograms, CVariogramsPage::IDC_SHORTEST, "10");
            Type(variograms, CVariogramsPage::IDC_AZIMUTH, "90");
            Type(variograms, CVariogramsPage::IDC_DIP, "0");
            Type(variograms, CVariogramsPage::IDC_SPIN, "0");
            Click(variograms, CVariogramsPage::IDC_ADD);

            CPropertyPage& search = Tab(shown, kSearchTab);
            using Search = CSimulationEllipsoidPage;
            for (const int nID :
                 {Search::IDC_MAJOR_AXIS, Search::IDC_INTERMEDIATE_AXIS, Search::IDC_MINOR_AXIS})
                Type(search, nID, "10");
            Type(search, Search::IDC_MAX_CONTROL_POINTS, "8");
            Type(search, Search::IDC_MAX_SIMULATED_NODES, "8");
            PressSheetButton(shown, IDOK);
        }));
    // The grid of nodes 1..10 is stored 0-based.
    EXPECT_EQ(s.m_simulationGrid.m_nMinIndexX, 0);
    EXPECT_EQ(s.m_simulationGrid.m_nMaxIndexX, 9);
    EXPECT_EQ(s.m_simulationGrid.m_dMaxCentreX, 9.0);
    EXPECT_EQ(s.m_nNumVariogramComponents, 1);

    project.Run();
    ASSERT_TRUE(g_simulationWrapper.isSimulationDone());
    EXPECT_EQ(FileText(project.OutputPath()), strDirect);
}

TEST(SimulationSheet, VariableIsChosenByItsLastNameAndStoredByName)
{
    struct Case
    {
        const char* pszStored;
        int nShown;
        int nChosen; // -1: the one shown
        const char* pszStoredAfterOk;
    };
    const Case cases[] = {{"Cu", 2, -1, "Cu"}, {"Zn", 0, -1, "Cu"}, {"Cu", 2, 1, "Au"}};
    for (const Case& c : cases)
    {
        g_simulationWrapper.ResetProjectPart();
        UseProject(0, {{"Cu", -999.0}, {"Au", -999.0}, {"Ag", -999.0}});
        g_projectSettings.m_aAssays[2].m_strName = "Cu";
        Settings().m_strVariable = c.pszStored;
        int nShown = -1;
        EXPECT_TRUE(RunSheet(
            [&](Sheet& shown)
            {
                CPropertyPage& page = Tab(shown, 1);
                auto& combo = Find<QComboBox>(page, CSimulationVariablePage::IDC_VARIABLE_COMBO);
                nShown = combo.currentIndex();
                if (c.nChosen >= 0)
                    combo.setCurrentIndex(c.nChosen);
                PressSheetButton(shown, IDOK);
            }));
        EXPECT_EQ(nShown, c.nShown) << c.pszStored;
        EXPECT_EQ(Settings().m_strVariable, c.pszStoredAfterOk) << c.pszStored;
    }
}

TEST(SimulationSheet, EnvelopePagesReachTheSettingsOnlyOnOkAndShareOneLayout)
{
    using Screening = CSettingsSampleScreeningPage;
    TempDir dir;
    const CString strDigFile = dir.Write("limits.dig", "1 100.00   200.00\n2 110.50   210.25\n");
    UseCopperProject();
    CSimulationSettings& s = Settings();
    s.m_nScreeningType = CSimulationSettings::SourceDigFile;
    const CSimulationSettings before = s;

    std::map<int, bool> onOpen, afterNone, afterNodeRadio, afterNodeName;
    EXPECT_FALSE(RunSheet(
        [&](Sheet& shown)
        {
            CPropertyPage& variable = Tab(shown, 1);
            const auto Enabled = [&variable]
            {
                std::map<int, bool> enabled;
                for (int nID : {Screening::IDC_DIG_FILENAME_EDIT, Screening::IDC_FORMATDIG_BUTTON,
                                Screening::IDC_FORMATBLOCK_BUTTON, Screening::IDC_METHOD_CHECK})
                    enabled[nID] = variable.GetDlgItem(nID)->isEnabled();
                return enabled;
            };
            onOpen = Enabled();
            Click(variable, Screening::IDC_METHOD_CHECK);
            Click(variable, Screening::IDC_NONE_RADIO);
            afterNone = Enabled();
            Click(variable, Screening::IDC_BLOCK_RADIO);
            afterNodeRadio = Enabled();
            Type(variable, Screening::IDC_BLOCK_FILENAME_EDIT, "/some/nodes.blk");
            afterNodeName = Enabled();
            CPropertyPage& limits = Tab(shown, 4);
            Click(limits, Screening::IDC_L3D_RADIO);
            Type(limits, Screening::IDC_L3D_FILENAME_EDIT, "/some/limits.L3D");
            Tab(shown, 0);
            PressSheetButton(shown, IDCANCEL);
        }));
    using enum CSettingsSampleScreeningPage::ControlID;
    // A ".dig" method without a name: its edit, no "Format...".
    EXPECT_EQ(onOpen, (std::map<int, bool>{{IDC_DIG_FILENAME_EDIT, true},
                                           {IDC_FORMATDIG_BUTTON, false},
                                           {IDC_FORMATBLOCK_BUTTON, false},
                                           {IDC_METHOD_CHECK, true}}));
    EXPECT_FALSE(afterNone.at(IDC_METHOD_CHECK));
    EXPECT_TRUE(afterNodeRadio.at(IDC_METHOD_CHECK));
    EXPECT_FALSE(afterNodeRadio.at(IDC_FORMATBLOCK_BUTTON));
    EXPECT_TRUE(afterNodeName.at(IDC_FORMATBLOCK_BUTTON));
    EXPECT_EQ(s.m_nScreeningType, before.m_nScreeningType);
    EXPECT_EQ(s.m_strScreeningNodeFile, before.m_strScreeningNodeFile);
    EXPECT_EQ(s.m_bScreenControlPoints, 0);
    EXPECT_EQ(s.m_nLimitsType, before.m_nLimitsType);
    EXPECT_EQ(s.m_strLimitsL3DFile, before.m_strLimitsL3DFile);

    // The ".dig" layout edited, then seen again through the node file's button.
    bool bRotateShown = true;
    QString nodePosition;
    CPropertyPage* pLimits = nullptr;
    ModalDriver driver;
    driver
        .Then<Sheet>(
            [&](Sheet& shown)
            {
                CPropertyPage& variable = Tab(shown, 1);
                Click(variable, Screening::IDC_METHOD_CHECK);
                Click(variable, Screening::IDC_NONE_RADIO);
                pLimits = &Tab(shown, 4);
                Type(*pLimits, Screening::IDC_DIG_FILENAME_EDIT, strDigFile.GetString());
                Type(*pLimits, Screening::IDC_BLOCK_FILENAME_EDIT, strDigFile.GetString());
                Click(*pLimits, Screening::IDC_DIG_RADIO);
                QMetaObject::invokeMethod(&Find<QAbstractButton>(*pLimits, Screening::IDC_FORMATDIG_BUTTON),
                                          &QAbstractButton::click, Qt::QueuedConnection);
            })
        .Then<CFormatInputDialog>(
            [&](CFormatInputDialog& layout)
            {
                bRotateShown = !Find(layout, CFormatInputDialog::IDC_ROTATE_CHECK).isHidden();
                TypeAndLeave(layout, CFormatInputDialog::IDC_POSITION_EDIT, "3");
                QMetaObject::invokeMethod(&Find<QAbstractButton>(layout, IDOK), &QAbstractButton::click,
                                          Qt::QueuedConnection);
            })
        .Then<Sheet>(
            [&](Sheet&)
            {
                Click(*pLimits, Screening::IDC_BLOCK_RADIO);
                QMetaObject::invokeMethod(&Find<QAbstractButton>(*pLimits, Screening::IDC_FORMATBLOCK_BUTTON),
                                          &QAbstractButton::click, Qt::QueuedConnection);
            })
        .Then<CFormatInputDialog>(
            [&](CFormatInputDialog& layout)
            {
                nodePosition = Text(layout, CFormatInputDialog::IDC_POSITION_EDIT);
                QMetaObject::invokeMethod(&Find<QAbstractButton>(layout, IDCANCEL), &QAbstractButton::click,
                                          Qt::QueuedConnection);
            })
        .Then<Sheet>([&](Sheet& shown) { PressSheetButton(shown, IDOK); });
    EXPECT_TRUE(RunSimulationSettingsSheet());
    EXPECT_FALSE(bRotateShown);
    EXPECT_EQ(nodePosition, "3");
    EXPECT_EQ(s.m_nScreeningType, CSimulationSettings::SourceNone);
    EXPECT_EQ(s.m_bScreenControlPoints, 1); // kept, though None disables the box
    EXPECT_EQ(s.m_nLimitsType, CSimulationSettings::SourceNodeFile);
    EXPECT_EQ(s.m_strLimitsDigFile, strDigFile);
    EXPECT_EQ(s.m_strLimitsNodeFile, strDigFile);
    EXPECT_EQ(s.m_anLimitsDigColumns, (std::array<LONG, 6>{3, 12, 22, 10, 10, 10}));
    EXPECT_EQ(s.m_anScreeningDigColumns, before.m_anScreeningDigColumns);
}

TEST(SimulationSheet, DistributionSourceCountsAndNodeLimitsFollowTheData)
{
    UseCopperProject();
    for (int i = 0; i < 25; ++i)
        AddComposite(g_compositeSet, i, 0.0, 0.0, 0.2 + 0.1 * i);
    CompositeSet& external = *g_simulationWrapper.m_pDistributionComposites;
    for (int i = 0; i < 4; ++i)
        AddComposite(external, i, 0.0, 0.0, 10.0 + i);
    Settings().m_bDistributionFromLoadedData = 0;
    Settings().m_dMinValue = 1.0;
    Settings().m_dMaxValue = 2.0;

    QString onOpen, afterLoaded, afterExternal, minAfterFive, minAfterMinusTen, maxAfterReset;
    bool bBrowseOnOpen = false, bBrowseAfterLoaded = true;
    EXPECT_FALSE(RunSheet(
        [&](Sheet& shown)
        {
            CPropertyPage& page = *shown.m_pGeneralPage;
            onOpen = Text(page, General::IDC_DISTRIBUTION_TEXT);
            bBrowseOnOpen = page.GetDlgItem(General::IDC_BROWSE_BUTTON)->isEnabled();
            // The external set: values 10 to 13.
            TypeAndLeave(page, General::IDC_MIN_VALUE_EDIT, "12");
            minAfterFive = Text(page, General::IDC_MIN_VALUE_EDIT);
            Click(page, General::IDC_LOADED_DATA_RADIO);
            afterLoaded = Text(page, General::IDC_DISTRIBUTION_TEXT);
            bBrowseAfterLoaded = page.GetDlgItem(General::IDC_BROWSE_BUTTON)->isEnabled();
            TypeAndLeave(page, General::IDC_MIN_VALUE_EDIT, "-10");
            minAfterMinusTen = Text(page, General::IDC_MIN_VALUE_EDIT);
            Click(page, General::IDC_RESET_BUTTON);
            maxAfterReset = Text(page, General::IDC_MAX_VALUE_EDIT);
            Click(page, General::IDC_EXTERNAL_DATA_RADIO);
            afterExternal = Text(page, General::IDC_DISTRIBUTION_TEXT);
            PressSheetButton(shown, IDCANCEL);
        }));
    EXPECT_EQ(onOpen, "4 Composites for Distribution Loaded");
    EXPECT_TRUE(bBrowseOnOpen);
    EXPECT_EQ(minAfterFive.toDouble(), 10.0);
    EXPECT_EQ(afterLoaded, "25 Composites for Distribution Loaded");
    EXPECT_FALSE(bBrowseAfterLoaded);
    EXPECT_EQ(minAfterMinusTen.toDouble(), -10.0);
    EXPECT_NEAR(maxAfterReset.toDouble(), 2.6, 1e-12);
    EXPECT_EQ(afterExternal, "0 Composites for Distribution Loaded");
    // Emptied at once, whatever the sheet ended with; the choice itself waits for OK.
    EXPECT_EQ(external.m_nNbComposites, 0);
    EXPECT_EQ(Settings().m_bDistributionFromLoadedData, 0);
    EXPECT_EQ(Settings().m_dMinValue, 1.0);
}

TEST(SimulationSheet, MethodologyShowsTheGaussianMethodTickedAndCannotBeChanged)
{
    UseCopperProject();
    bool bGaussian = false, bIndicator = true, bGaussianEnabled = true, bIndicatorEnabled = true;
    EXPECT_FALSE(RunSheet(
        [&](Sheet& shown)
        {
            CPropertyPage& page = Tab(shown, kGeneralTab);
            bGaussian = Find<QAbstractButton>(page, General::IDC_SGS_RADIO).isChecked();
            bIndicator = Find<QAbstractButton>(page, General::IDC_SIS_RADIO).isChecked();
            bGaussianEnabled = Find<QAbstractButton>(page, General::IDC_SGS_RADIO).isEnabled();
            bIndicatorEnabled = Find<QAbstractButton>(page, General::IDC_SIS_RADIO).isEnabled();
            PressSheetButton(shown, IDCANCEL);
        }));
    EXPECT_TRUE(bGaussian);
    EXPECT_FALSE(bIndicator);
    EXPECT_FALSE(bGaussianEnabled);
    EXPECT_FALSE(bIndicatorEnabled);
}

TEST(SimulationSheet, SearchPageRangesAndOctantFieldsStoredWhileDisabled)
{
    using Search = CSimulationEllipsoidPage;
    struct Case
    {
        int nID;
        const char* pszText;
        const char* pszRefusal; // null: accepted
    };
    const Case cases[] = {
        {Search::IDC_AZIMUTH, "-10", "Please enter a number between 0 and 360."},
        {Search::IDC_SPIN, "-10", nullptr},
        {Search::IDC_MAJOR_AXIS, "0", "Please enter a number between 0.0001 and 1e+37."},
        {Search::IDC_MINOR_AXIS, "0.0001", nullptr},
        {Search::IDC_MIN_OCTANTS, "9", "Please enter an integer between 0 and 8."},
        {Search::IDC_MIN_OCTANTS, "0", nullptr},
    };
    for (const Case& c : cases)
    {
        g_simulationWrapper.ResetProjectPart();
        UseCopperProject();
        ScriptedInteraction::Install();
        bool bOctantEnabled = true;
        const bool bResult = RunSheet(
            [&](Sheet& shown)
            {
                CPropertyPage& page = Tab(shown, kSearchTab);
                bOctantEnabled = page.GetDlgItem(Search::IDC_MAX_NODES_PER_OCTANT)->isEnabled();
                Type(page, Search::IDC_MAX_NODES_PER_OCTANT, "7");
                Type(page, c.nID, c.pszText);
                PressSheetButton(shown, IDOK);
                if (shown.isVisible())
                    PressSheetButton(shown, IDCANCEL);
            });
        EXPECT_FALSE(bOctantEnabled);
        EXPECT_EQ(bResult, c.pszRefusal == nullptr) << c.nID << " " << c.pszText;
        const std::vector<CString> messages = Messages();
        if (c.pszRefusal)
        {
            ASSERT_FALSE(messages.empty());
            EXPECT_EQ(messages.front(), c.pszRefusal);
            EXPECT_EQ(Settings().m_nMaxNodesPerOctant, 10);
        }
        else
        {
            EXPECT_TRUE(messages.empty());
            EXPECT_EQ(Settings().m_nMaxNodesPerOctant, 7);
        }
    }
    EXPECT_EQ(Settings().m_nMinOctants, 0);
}

TEST(SimulationSheet, BrowseLoadsTheExternalSetAndAsksBeforeReplacingIt)
{
    UseProject(0, {{"Cu", -999.0}});
    AddComposite(g_compositeSet, 1.0, 1.0, 0.0, 0.5);
    TempDir dir;
    const CString file =
        dir.Write("holes.csv", "Name,X,Y,Z,Cu\nA,110,200,5,1\nB,100,230,-7,2\nC,97,196,0,3\n");
    ScriptedFlatFileDialogs::Install().ChooseFile(file.str());
    ScriptedInteraction& scripted = ScriptedInteraction::Installed();
    scripted.QueueAnswer(IDNO); // no rotation of the coordinates
    scripted.QueueAnswer(IDNO); // keep the loaded set
    QString afterLoad, afterRefusal;
    EXPECT_FALSE(RunSheet(
        [&](Sheet& shown)
        {
            CPropertyPage& page = *shown.m_pGeneralPage;
            Click(page, General::IDC_EXTERNAL_DATA_RADIO);
            Click(page, General::IDC_BROWSE_BUTTON);
            afterLoad = Text(page, General::IDC_DISTRIBUTION_TEXT);
            Click(page, General::IDC_BROWSE_BUTTON);
            afterRefusal = Text(page, General::IDC_DISTRIBUTION_TEXT);
            PressSheetButton(shown, IDCANCEL);
        }));
    const std::vector<CString> messages = Messages();
    ASSERT_EQ(messages.size(), 3u);
    EXPECT_EQ(messages[1], "3 Composites Loaded");
    EXPECT_EQ(messages[2], "This will remove all existing Distribution Composites. Continue?");
    EXPECT_EQ(ScriptedFlatFileDialogs::Installed().Requests().size(), 1u);
    EXPECT_EQ(afterLoad, "3 Composites for Distribution Loaded");
    EXPECT_EQ(afterRefusal, afterLoad);
    // Loaded at once; the choice of the external set waits for OK.
    EXPECT_EQ(g_simulationWrapper.m_pDistributionComposites->m_nNbComposites, 3);
    EXPECT_EQ(Settings().m_bDistributionFromLoadedData, 1);
    EXPECT_EQ(g_compositeSet.m_nNbComposites, 1);
}

TEST(SimulationSheet, ReblockingGridIsShownFromOneDisabledWithoutReblockingAndStoredOnOk)
{
    UseCopperProject();
    CSimulationSettings& s = Settings();
    s.m_reblockGrid.setGridA(5.0, 5.0, 2.0, 0.0, 0.0, 0.0, 1, 1, 1, 10, 10, 4);
    s.m_bReblock = 1;
    s.m_nMinReblockValues = 3;
    QString shownFirst, shownLast;
    bool bGridEnabled = true, bMinimumEnabled = true, bDefaultEnabled = true;
    EXPECT_TRUE(RunSheet(
        [&](Sheet& shown)
        {
            using Post = CSimulationPostProcessingPage;
            CPropertyPage& page = Tab(shown, kPostProcessingTab);
            shownFirst = Text(page, Grid::IDC_START_INDEX_X);
            shownLast = Text(page, Grid::IDC_END_INDEX_X);
            Type(page, Post::IDC_MIN_REBLOCK_EDIT, "6");
            Click(page, Post::IDC_REBLOCK_CHECK);
            bGridEnabled = page.GetDlgItem(Grid::IDC_END_INDEX_X + 2)->isEnabled();
            bMinimumEnabled = page.GetDlgItem(Post::IDC_MIN_REBLOCK_EDIT)->isEnabled();
            bDefaultEnabled = page.GetDlgItem(Post::IDC_DEFAULT_VALUE_EDIT)->isEnabled();
            PressSheetButton(shown, IDOK);
        }));
    EXPECT_EQ(shownFirst, "1");
    EXPECT_EQ(shownLast, "10");
    EXPECT_FALSE(bGridEnabled);
    EXPECT_FALSE(bMinimumEnabled);
    EXPECT_FALSE(bDefaultEnabled);
    EXPECT_EQ(s.m_bReblock, 0);
    EXPECT_EQ(s.m_nMinReblockValues, 6);
    EXPECT_EQ(s.m_reblockGrid.m_nMinIndexX, 0);
    EXPECT_EQ(s.m_reblockGrid.m_nMaxIndexX, 9);
    EXPECT_EQ(s.m_reblockGrid.m_nMaxIndexZ, 3);
    EXPECT_EQ(s.m_reblockGrid.m_dMaxCentreX, 45.0);
}

// A distribution file changes the distribution set and nothing else: Cu's
// limits and the composites-loaded flag stay the project's, and with the set
// and the choice put back the project's document is the one saved before.
TEST(SimulationSheet, ADistributionFileChangesNothingOfTheProjectButTheDistribution)
{
    for (const int nButton : {IDOK, IDCANCEL})
    {
        SCOPED_TRACE(nButton);
        ResetTestGlobals();
        const DistributionFileProject project;
        // A first OK settles what opening and applying the sheet set of their own.
        EXPECT_TRUE(RunSheet([](Sheet& shown) { PressSheetButton(shown, IDOK); }));
        const std::vector<BYTE> before = ProjectImage();
        CompositeSet& distribution = *g_simulationWrapper.m_pDistributionComposites;
        // A copy of a set leaves out its file description, which the load replaces.
        const CompositeSet distributionBefore = distribution;
        const VelUserFlatFile descriptionBefore = *distribution.m_pFlatFile;
        const BOOL bFromLoadedBefore = Settings().m_bDistributionFromLoadedData;

        project.ChooseFileNext();
        EXPECT_EQ(RunSheet(
                      [&](Sheet& shown)
                      {
                          CPropertyPage& page = *shown.m_pGeneralPage;
                          Click(page, General::IDC_EXTERNAL_DATA_RADIO);
                          Click(page, General::IDC_BROWSE_BUTTON);
                          PressSheetButton(shown, nButton);
                      }),
                  nButton == IDOK);
        EXPECT_EQ(distribution.m_nNbComposites, 3);
        EXPECT_EQ(Settings().m_bDistributionFromLoadedData, nButton == IDOK ? 0 : 1);
        EXPECT_EQ(DistributionFileProject::CopperLimits(), DistributionFileProject::kProjectLimits);
        EXPECT_EQ(g_projectSettings.m_bCompositesLoaded, 1);

        distribution = distributionBefore;
        distribution.m_pFlatFile = std::make_unique<VelUserFlatFile>(descriptionBefore);
        Settings().m_bDistributionFromLoadedData = bFromLoadedBefore;
        EXPECT_EQ(ProjectImage(), before);
    }
}

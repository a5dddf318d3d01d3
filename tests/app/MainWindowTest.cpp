#include "app/CMainFrame.h"
#include "app/CVeltrixApp.h"
#include "app/CVeltrixDoc.h"
#include "app/Resource.h"
#include "data/CompositeSet.h"
#include "data/KrigeSettings.h"
#include "data/ProjectSettings.h"
#include "data/VariogramStructure.h"
#include "dialogs/project/CNewProjectPropertySheet.h"
#include "platform/core/CDC.h"
#include "platform/core/ExceptionHandler.h"
#include "platform/core/MessageBox.h"
#include "platform/core/RecordingBackend.h"
#include "platform/qt/CSingleDocTemplate.h"
#include "platform/qt/FrameworkIds.h"
#include "statistics/CorrelationSettings.h"
#include "statistics/HistogramSettings.h"
#include "support/ModalDriver.h"
#include "support/TempDir.h"
#include "support/TestGlobals.h"
#include "support/app/RunningMainWindow.h"
#include "support/base/ScriptedFlatFileDialogs.h"
#include "support/core/ScattergramTestProject.h"
#include "support/core/VariogramTestProject.h"
#include "support/platform/ScriptedInteraction.h"
#include "view/CVeltrixView.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QSettings>
#include <QStatusBar>
#include <QToolBar>

#include <algorithm>
#include <cmath>
#include <map>
#include <sstream>

namespace
{
// Composites on a 12 x 12 grid, 10 apart: Cu grows along X, so that its
// variogram rises with distance, Au is a lognormal-looking function of both.
std::string CompositeTable()
{
    std::ostringstream table;
    table << "Name,X,Y,Z,Cu,Au\n";
    for (int i = 0; i < 12; ++i)
        for (int j = 0; j < 12; ++j)
            table << "S" << i << "_" << j << "," << 10 * i << "," << 10 * j << ",0,"
                  << 1.0 + 0.1 * i + 0.02 * j << "," << std::exp(0.3 * std::sin(i * 1.7 + j)) << "\n";
    return table.str();
}

std::vector<std::string> TextsOf(const RecordingBackend& backend)
{
    std::vector<std::string> texts;
    for (const DrawOp& op : backend.OpsOfKind(DrawOpKind::Text))
        texts.push_back(op.strText);
    return texts;
}

bool Contains(const std::vector<std::string>& texts, const std::string& text)
{
    return std::find(texts.begin(), texts.end(), text) != texts.end();
}

QStringList Entries(const QComboBox& combo)
{
    QStringList entries;
    for (int i = 0; i < combo.count(); ++i)
        entries << combo.itemText(i);
    return entries;
}

// Shown for every assay with a line and markers, as the directions page would set it.
void ShowWithMarkers(Direction& direction)
{
    for (INT_PTR a = 0; a < direction.m_aVisible.GetSize(); ++a)
    {
        direction.m_aVisible[a] = TRUE;
        direction.m_aMarkerType[a] = 1;
        direction.m_aMarkerSize[a] = 80;
        direction.m_aLineType[a] = PS_SOLID;
    }
}

class MainWindow : public RunningMainWindow
{
protected:
    void NewProject() const { RunningMainWindow::NewProject({"Cu", "Au"}); }
    void ImportComposites() const { RunningMainWindow::ImportComposites(CompositeTable()); }
};
} // namespace

TEST_F(MainWindow, MainRoadFromANewProjectToEveryGraph)
{
    EXPECT_FALSE(Enabled(ID_IMPORT_COMPOSITES));
    NewProject();
    EXPECT_TRUE(Enabled(ID_IMPORT_COMPOSITES));
    EXPECT_FALSE(Enabled(ID_EXPORT_COMPOSITES));

    ImportComposites();
    ScriptedInteraction& ui = ScriptedInteraction::Installed();
    ASSERT_FALSE(ui.Messages().empty());
    EXPECT_EQ(ui.Messages().back().strText, "144 Composites Loaded");
    EXPECT_EQ(g_compositeSet.m_nNbComposites, 144);
    EXPECT_TRUE(Enabled(ID_EXPORT_COMPOSITES));
    EXPECT_TRUE(Enabled(ID_SETTINGS_PROJECT));
    // Nothing calculated: the view draws nothing at all and keeps the context's font.
    g_defaultLogFont.lfHeight = 12345;
    EXPECT_TRUE(Draw().Ops().empty());
    {
        RecordingBackend backend;
        const CDC dc(backend);
        ASSERT_NE(dc.GetCurrentFont(), nullptr);
        EXPECT_EQ(g_defaultLogFont.lfHeight, dc.GetCurrentFont()->GetLogFont().lfHeight);
        EXPECT_STREQ(g_defaultLogFont.lfFaceName, dc.GetCurrentFont()->GetLogFont().lfFaceName);
    }

    // The settings sheet would define the settings and directions.
    EXPECT_FALSE(Enabled(ID_VARIOGRAMS_CREATEPAIRS));
    g_projectSettings.m_bSettingsDefined = 1;
    OpenDataLimits(g_projectSettings);
    ShowWithMarkers(AddTestDirection(g_projectSettings, "EW", 8, 90.0, 0.0, 22.5, 10.0));
    ShowWithMarkers(AddTestDirection(g_projectSettings, "NS", 8, 0.0, 0.0, 22.5, 10.0));
    ASSERT_TRUE(Enabled(ID_VARIOGRAMS_CREATEPAIRS));
    ASSERT_TRUE(Command(ID_VARIOGRAMS_CREATEPAIRS));
    ASSERT_EQ(g_projectSettings.m_bVariogramsCalculated, 1);
    EXPECT_EQ(g_projectSettings.m_nGraphKind, 0);
    EXPECT_EQ(Entries(*Frame().m_pGraphCombo), (QStringList{"Variogram", "None"}));
    EXPECT_EQ(Frame().m_pGraphCombo->currentText(), "Variogram");
    EXPECT_EQ(Entries(*Frame().m_pAssayCombo), (QStringList{"Cu", "Au"}));
    EXPECT_EQ(Entries(*Frame().m_pDisplayCombo), (QStringList{"Absolute", "Logarithmic", "Relative"}));

    RecordingBackend variogram = Draw();
    std::vector<std::string> texts = TextsOf(variogram);
    EXPECT_TRUE(Contains(texts, "ABS,Cu"));
    EXPECT_TRUE(Contains(texts, "Distance"));
    EXPECT_FALSE(variogram.OpsOfKind(DrawOpKind::Marker).empty());
    EXPECT_EQ(g_projectSettings.m_bZoomExtentsValid, 1);
    EXPECT_TRUE(Frame().m_pFitEdit->isEnabled());
    EXPECT_TRUE(Enabled(ID_VIEW_DIRECTIONS));

    // The assay combo picks Au.
    Frame().m_pAssayCombo->setCurrentIndex(1);
    Frame().OnSelchangeAssayCombo();
    EXPECT_EQ(g_projectSettings.m_nActiveItem, 1);
    EXPECT_TRUE(Contains(TextsOf(Draw()), "ABS,Au"));

    g_histogramSettings.m_bSettingsDefined = 1;
    ASSERT_TRUE(Command(ID_HISTOGRAMS_CALCULATE));
    EXPECT_EQ(Entries(*Frame().m_pGraphCombo), (QStringList{"Variogram", "Histogram", "None"}));
    EXPECT_EQ(Frame().m_pGraphCombo->currentText(), "Histogram");
    EXPECT_EQ(Entries(*Frame().m_pAssayCombo),
              (QStringList{"Cu", "Cumulative Freq. Cu", "Au", "Cumulative Freq. Au"}));
    EXPECT_TRUE(Contains(TextsOf(Draw()), "Relative Freq"));
    Frame().m_pAssayCombo->setCurrentIndex(1);
    Frame().OnSelchangeAssayCombo();
    EXPECT_TRUE(Contains(TextsOf(Draw()), "Cumulative Freq [%]"));

    AddScattergram(0, 1);
    g_correlationSettings.m_bSettingsDefined = 1;
    ASSERT_TRUE(Enabled(ID_CORRELOGRAMS_CALCULATE));
    ASSERT_TRUE(Command(ID_CORRELOGRAMS_CALCULATE));
    EXPECT_EQ(Frame().m_pGraphCombo->currentText(), "Scattergram");
    EXPECT_EQ(Entries(*Frame().m_pAssayCombo),
              (QStringList{"Cu <=> Au", "Cu <=> Log[Au]", "Log[Cu] <=> Au", "Log[Cu] <=> Log[Au]"}));
    EXPECT_FALSE(Frame().m_pDisplayCombo->isEnabled());
    RecordingBackend scattergram = Draw();
    EXPECT_TRUE(Contains(TextsOf(scattergram), "Au"));
    EXPECT_FALSE(scattergram.OpsOfKind(DrawOpKind::Marker).empty());

    // Back to the variogram: the last item and kind come back.
    Frame().m_pGraphCombo->setCurrentIndex(Frame().m_pGraphCombo->findText("Variogram"));
    Frame().OnSelchangeTypeCombo();
    EXPECT_EQ(g_projectSettings.m_nGraphKind, 0);
    EXPECT_EQ(g_projectSettings.m_nActiveItem, 1);
    EXPECT_TRUE(Contains(TextsOf(Draw()), "ABS,Au"));
}

TEST_F(MainWindow, HeaderBoxListsTheDirectionsAndAtMostSixModelTerms)
{
    NewProject();
    ImportComposites();
    g_projectSettings.m_bSettingsDefined = 1;
    OpenDataLimits(g_projectSettings);
    ShowWithMarkers(AddTestDirection(g_projectSettings, "EastWest", 8, 90.0, 0.0, 22.5, 10.0));
    ASSERT_TRUE(Command(ID_VARIOGRAMS_CREATEPAIRS));
    g_projectSettings.m_bLegend = 1;
    g_projectSettings.m_strGraphTitle = "Deposit";
    Variogram& model = g_projectSettings.m_aModelVariograms[0][0];
    model.m_aComponents.RemoveAll();
    VariogramComponent nugget;
    nugget.m_dSill = 0.5;
    model.m_aComponents.Add(nugget);
    VariogramComponent spherical;
    spherical.m_nType = VariogramStructure::Spherical;
    spherical.m_dSill = 1.0;
    spherical.m_dRangeMax = 100.0;
    spherical.m_dRangeInt = 50.0;
    spherical.m_dRangeMin = 25.0;
    spherical.m_dAzimuth = 30.0;
    for (int i = 0; i < 6; ++i)
        model.m_aComponents.Add(spherical);

    const std::vector<std::string> texts = TextsOf(Draw());
    const std::string sphericalTerm = "S(1.0000, 100.0/50.0/25.0, 30.0/0.0/0.0) ";
    EXPECT_TRUE(Contains(texts, "Gamma = N(0.5000) + " + sphericalTerm + "+ " + sphericalTerm));
    EXPECT_TRUE(Contains(texts, "      " + sphericalTerm + "+ " + sphericalTerm + "+ " + sphericalTerm));
    EXPECT_TRUE(Contains(texts, "EastWest"));
    EXPECT_TRUE(Contains(texts, "Deposit"));
    EXPECT_TRUE(Contains(texts, "   90.00"));
    EXPECT_TRUE(Contains(texts, "Lag Dist  :"));
    EXPECT_EQ(View().m_nOriginY, 21000);
}

TEST_F(MainWindow, TinyWindowsAndItemsOutsideTheListsDrawSafely)
{
    NewProject();
    ImportComposites();
    g_histogramSettings.m_bSettingsDefined = 1;
    ASSERT_TRUE(Command(ID_HISTOGRAMS_CALCULATE));
    EXPECT_TRUE(Draw(1, 400).Ops().empty());
    // Scattergram kind without scattergrams: the white background alone.
    g_projectSettings.m_nGraphKind = 2;
    g_projectSettings.m_nActiveItem = 9;
    const RecordingBackend white = Draw();
    ASSERT_EQ(white.Ops().size(), 1u);
    EXPECT_EQ(white.Ops()[0].kind, DrawOpKind::FillRect);
    // A stored window without width falls back to the zoomed-out window.
    g_projectSettings.m_nGraphKind = 1;
    g_projectSettings.m_nActiveItem = 0;
    g_projectSettings.m_nHistogramScale = 0;
    AssayInfo& cu = g_projectSettings.m_aAssays[0];
    cu.m_dHistGraphMinX[0] = cu.m_dHistGraphMaxX[0] = 3.0;
    g_projectSettings.m_bUpdateZoomLevel = 1;
    Draw();
    EXPECT_GT(View().m_dMaxViewX - View().m_dMinViewX, 0.0);
    EXPECT_TRUE(std::isfinite(View().m_dScaleX));
    EXPECT_TRUE(std::isfinite(View().m_dScaleY));
}

TEST_F(MainWindow, ChosenItemGetsItsStoredWindowAtLeastOneMillionthWide)
{
    NewProject();
    ImportComposites();
    g_histogramSettings.m_bSettingsDefined = 1;
    ASSERT_TRUE(Command(ID_HISTOGRAMS_CALCULATE));
    const struct
    {
        double dStoredMin, dStoredMax, dShownMin, dShownMax;
    } cases[] = {
        {1.0, 5.0, 1.0, 5.0},
        {3.0, 3.0, 3.0, 3.0 + 1e-6},
        {4.0, 2.0, 2.0 + 1e-6, 2.0 + 2e-6},
    };
    for (const auto& c : cases)
    {
        AssayInfo& au = g_projectSettings.m_aAssays[1];
        au.m_dHistGraphMinX[0] = c.dStoredMin;
        au.m_dHistGraphMaxX[0] = c.dStoredMax;
        Frame().m_pAssayCombo->setCurrentIndex(2);
        Frame().OnSelchangeAssayCombo();
        EXPECT_EQ(g_projectSettings.m_nActiveItem, 2);
        EXPECT_DOUBLE_EQ(g_projectSettings.m_dZoomMinX, c.dShownMin) << c.dStoredMin << " " << c.dStoredMax;
        EXPECT_DOUBLE_EQ(g_projectSettings.m_dZoomMaxX, c.dShownMax) << c.dStoredMin << " " << c.dStoredMax;
        EXPECT_EQ(g_projectSettings.m_bZoomExtentsValid, 0);
        EXPECT_EQ(g_projectSettings.m_bUpdateZoomLevel, 1);
    }
}

TEST_F(MainWindow, ImportAsksOnlyOverLoadedCompositesAndACancelChangesNothing)
{
    NewProject();
    ScriptedInteraction& ui = ScriptedInteraction::Installed();
    const size_t nBefore = ui.Messages().size();
    ScriptedFlatFileDialogs::Install().Cancel();
    ASSERT_TRUE(Command(ID_IMPORT_COMPOSITES));
    EXPECT_EQ(ui.Messages().size(), nBefore);
    EXPECT_EQ(g_compositeSet.m_nNbComposites, 0);

    ImportComposites();
    ui.QueueAnswer(IDNO);
    ASSERT_TRUE(Command(ID_IMPORT_COMPOSITES));
    EXPECT_EQ(ui.Messages().back().strText,
              "This will remove all existing Composites and Statistical Data. Continue?");
    EXPECT_EQ(g_compositeSet.m_nNbComposites, 144);
}

// Yes to replacing the composites, then Cancel in the file window: the status
// bar says the import stopped, as after Escape in the loading window.
TEST_F(MainWindow, ImportCancelledAtTheFileWindowSaysSoInTheStatusBar)
{
    NewProject();
    ImportComposites();
    ScriptedInteraction& ui = ScriptedInteraction::Installed();
    const size_t nStatusTexts = ui.StatusTexts().size();
    ui.QueueAnswer(IDYES);
    ScriptedFlatFileDialogs::Install().Cancel();
    ASSERT_TRUE(Command(ID_IMPORT_COMPOSITES));
    ASSERT_EQ(ui.StatusTexts().size(), nStatusTexts + 1);
    EXPECT_EQ(ui.StatusTexts().back(), "Composite import stopped: the composites were left as they were.");
    EXPECT_EQ(g_compositeSet.m_nNbComposites, 144);
}

TEST_F(MainWindow, CalculationBringsBackTheHiddenViewToolbar)
{
    NewProject();
    ImportComposites();
    ASSERT_TRUE(Frame().m_pViewToolBar->isVisible());
    ASSERT_TRUE(Command(ID_VIEW_VIEW_TOOLBAR));
    EXPECT_FALSE(Frame().m_pViewToolBar->isVisible());
    EXPECT_EQ(g_projectSettings.m_bViewToolbarVisible, 0);
    EXPECT_FALSE(Frame().m_pViewToolBar->isVisible());

    g_histogramSettings.m_bSettingsDefined = 1;
    ASSERT_TRUE(Command(ID_HISTOGRAMS_CALCULATE));
    EXPECT_TRUE(Frame().m_pViewToolBar->isVisible());
}

TEST_F(MainWindow, MenuAndBarsComeFromTheResources)
{
    QStringList menus;
    for (const QAction* pMenu : Frame().menuBar()->actions())
        menus << pMenu->text();
    EXPECT_EQ(menus, (QStringList{"&File", "&Edit", "&View", "&Composites", "V&ariograms", "Histo&grams",
                                  "&Scattergrams", "&Kriging", "S&imulation", "&Options", "&Help"}));
    const QAction* pCalculate = Frame().FindCommandAction(ID_CORRELOGRAMS_CALCULATE);
    ASSERT_NE(pCalculate, nullptr);
    EXPECT_EQ(pCalculate->text(), "&Calculate  Scattergrams");
    EXPECT_EQ(pCalculate->statusTip(), "Screen the Composites and Calculate Scattergrams");
    const QAction* pZoomAll = Frame().FindCommandAction(ID_ZOOM_ALL);
    ASSERT_NE(pZoomAll, nullptr);
    EXPECT_EQ(pZoomAll->toolTip(), "Zoom All");
    EXPECT_TRUE(Frame().m_pGraphToolBar->actions().contains(pZoomAll));
    EXPECT_EQ(Frame().FindCommandAction(ID_VIEW_REFRESH)->shortcut(), QKeySequence(Qt::Key_F5));
    EXPECT_EQ(Frame().m_pFitLabel->text(), "Fit: ");
}

TEST_F(MainWindow, EnablingFollowsTheProjectState)
{
    struct Case
    {
        UINT nID;
        bool bBeforeProject, bAfterProject, bAfterImport;
    };
    const Case cases[] = {
        {ID_FILE_CLEARPROJECT, false, true, true},
        {ID_IMPORT_COMPOSITES, false, true, true},
        {ID_EXPORT_COMPOSITES, false, false, true},
        {ID_VIEW_EDIT_COMPOSITES, false, true, true},
        {ID_SETTINGS_PROJECT, false, false, true},
        {ID_SETTINGS_HISTOGRAM, false, true, true},
        {ID_SETTINGS_CORRELOGRAM, false, true, true},
        {ID_KRIGE_SETTINGS, false, true, true},
        {ID_KRIGE_RUN, false, false, false},
        {ID_SIMULATION_RUN, false, false, true},
        {ID_EDIT_COPY, false, false, false},
        {ID_VIEW_REFRESH, true, true, true},
        {ID_INFORMATION_DIALOG, false, false, false},
        {ID_OPTIONS_EDITVARIABLES, false, true, true},
        {ID_VARIOGRAMS_EXPORTMOD, false, false, false},
        {ID_VIEW_OPENLOG, false, false, false},
    };
    const auto check = [&](const char* pszState, bool Case::*pExpected)
    {
        for (const Case& c : cases)
            EXPECT_EQ(Enabled(c.nID), c.*pExpected) << pszState << " " << c.nID;
    };
    check("before a project", &Case::bBeforeProject);
    NewProject();
    check("new project", &Case::bAfterProject);
    ImportComposites();
    check("composites imported", &Case::bAfterImport);
}

namespace
{
// The letter after the single "&" of a menu text, upper-cased; 0 for none.
QChar Mnemonic(const QString& text)
{
    for (qsizetype i = 0; i + 1 < text.size(); ++i)
        if (text[i] == QLatin1Char('&'))
        {
            if (text[i + 1] != QLatin1Char('&'))
                return text[i + 1].toUpper();
            ++i;
        }
    return QChar();
}

// Texts of the actions that share a mnemonic letter with an earlier one.
QStringList SharedMnemonics(const QList<QAction*>& actions)
{
    QStringList shared;
    std::map<QChar, QString> taken;
    for (const QAction* pAction : actions)
    {
        const QChar letter = Mnemonic(pAction->text());
        if (letter.isNull())
            continue;
        if (const auto [found, bNew] = taken.emplace(letter, pAction->text()); !bNew)
            shared << found->second + " / " + pAction->text();
    }
    return shared;
}
} // namespace

TEST_F(MainWindow, EveryMenuAndItemHasAMnemonicOfItsOwn)
{
    const QList<QAction*> menus = Frame().menuBar()->actions();
    EXPECT_EQ(SharedMnemonics(menus), QStringList());
    for (const QAction* pMenu : menus)
    {
        ASSERT_NE(pMenu->menu(), nullptr);
        EXPECT_FALSE(Mnemonic(pMenu->text()).isNull()) << pMenu->text().toStdString();
        EXPECT_EQ(SharedMnemonics(pMenu->menu()->actions()), QStringList()) << pMenu->text().toStdString();
    }
    // A shared letter is found.
    QAction first(QStringLiteral("&Histograms"));
    QAction second(QStringLiteral("&Help"));
    EXPECT_EQ(SharedMnemonics({&first, &second}), QStringList{"&Histograms / &Help"});
}

TEST_F(MainWindow, ViewMenuShowsAndHidesTheToolBarAndTheStatusBar)
{
    QMenu* pViewMenu = Frame().menuBar()->actions().at(2)->menu();
    ASSERT_NE(pViewMenu, nullptr);
    Frame().show();
    for (const auto& [nID, pBar] : {std::pair<UINT, QWidget*>{ID_VIEW_TOOLBAR, Frame().m_pToolBar},
                                    std::pair<UINT, QWidget*>{ID_VIEW_STATUS_BAR, Frame().statusBar()}})
    {
        QAction* pItem = Frame().FindCommandAction(nID);
        ASSERT_NE(pItem, nullptr);
        EXPECT_TRUE(pViewMenu->actions().contains(pItem)) << nID;
        EXPECT_TRUE(pBar->isVisible());
        Frame().UpdateCommandActions();
        EXPECT_TRUE(pItem->isCheckable());
        EXPECT_TRUE(pItem->isChecked());
        pItem->trigger();
        EXPECT_FALSE(pBar->isVisible()) << nID;
        Frame().UpdateCommandActions();
        EXPECT_FALSE(pItem->isChecked());
        pItem->trigger();
        EXPECT_TRUE(pBar->isVisible()) << nID;
    }
    EXPECT_EQ(Frame().FindCommandAction(ID_VIEW_TOOLBAR)->text(), "&Toolbar");
    EXPECT_EQ(Frame().FindCommandAction(ID_VIEW_STATUS_BAR)->text(), "&Status Bar");
}

TEST_F(MainWindow, TitleMarksUnsavedChanges)
{
    CDocument& document = *Frame().GetActiveDocument();
    EXPECT_FALSE(Frame().isWindowModified());
    EXPECT_TRUE(Frame().windowTitle().contains(QStringLiteral("[*]")));
    NewProject();
    EXPECT_TRUE(document.IsModified());
    EXPECT_TRUE(Frame().isWindowModified());
    const CString strPath = m_dir.File("marked.vtd");
    ASSERT_TRUE(document.DoSave(strPath.GetString()));
    EXPECT_FALSE(Frame().isWindowModified());
    EXPECT_EQ(Frame().windowTitle(), "marked.vtd[*] - Veltrix+");
    document.SetModifiedFlag();
    EXPECT_TRUE(Frame().isWindowModified());
}

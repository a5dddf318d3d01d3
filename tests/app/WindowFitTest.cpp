// Every window of the program on a 1280 x 720 screen: the main window with each
// graph, every dialog and sheet page the menus open, and the graph tool windows
// show all their controls and texts whole.
#include "app/Resource.h"
#include "data/ProjectSettings.h"
#include "platform/qt/FrameworkIds.h"
#include "statistics/CorrelationSettings.h"
#include "statistics/HistogramSettings.h"
#include "support/FitChecker.h"
#include "support/ModalDriver.h"
#include "support/app/RunningMainWindow.h"
#include "support/core/ScattergramTestProject.h"
#include "support/core/VariogramTestProject.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QDialog>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTableWidget>
#include <QToolBar>

#include <cmath>
#include <sstream>

namespace
{
const QRect kScreen(0, 0, 1280, 720);

std::string CompositeTable()
{
    std::ostringstream table;
    table << "Name,X,Y,Z,Copper Equivalent,Au\n";
    for (int i = 0; i < 10; ++i)
        for (int j = 0; j < 10; ++j)
            table << "S" << i << "_" << j << "," << 10 * i << "," << 10 * j << ",0,"
                  << 1.0 + 0.1 * i + 0.02 * j << "," << std::exp(0.3 * std::sin(i * 1.7 + j)) << "\n";
    return table.str();
}

std::string Lines(const std::vector<std::string>& faults)
{
    std::string text;
    for (const std::string& fault : faults)
        text += fault + "\n";
    return text;
}

// The faults of the dialog on each of its tabs, and whether it never shrank
// from one tab to the next (pages are built when first shown, so a larger page
// may still widen it once).
struct DialogLook
{
    std::vector<std::string> faults;
    bool bNeverShrank = true;
};

DialogLook LookAtEveryTab(QDialog& dialog)
{
    DialogLook look;
    FitChecker checker(kScreen);
    const auto check = [&](const QString& where)
    {
        for (const std::string& fault : checker.Check(dialog))
            look.faults.push_back(where.toStdString() + ": " + fault);
    };
    QTabBar* pTabs = dialog.findChild<QTabBar*>();
    if (!pTabs || !pTabs->isVisible())
    {
        check(dialog.windowTitle());
        return look;
    }
    QSize former = dialog.size();
    for (int i = 0; i < pTabs->count(); ++i)
    {
        pTabs->setCurrentIndex(i);
        check(dialog.windowTitle() + " / " + pTabs->tabText(i));
        const QSize size = dialog.size();
        look.bNeverShrank =
            look.bNeverShrank && size.width() >= former.width() && size.height() >= former.height();
        former = size;
    }
    return look;
}

void Close(QDialog& dialog)
{
    if (auto* pCancel = dialog.findChild<QPushButton*>(ControlName(IDCANCEL));
        pCancel && pCancel->isVisible())
        pCancel->click();
    else
        dialog.reject();
}

class WindowFit : public RunningMainWindow
{
protected:
    void SetUp() override
    {
        RunningMainWindow::SetUp();
        Frame().setGeometry(kScreen);
        Frame().show();
        NewProject({"Copper Equivalent", "Au"});
        ImportComposites(CompositeTable());
        g_projectSettings.m_bSettingsDefined = 1;
        OpenDataLimits(g_projectSettings);
        AddTestDirection(g_projectSettings, "EastWest", 8, 90.0, 0.0, 22.5, 10.0);
        ASSERT_TRUE(Command(ID_VARIOGRAMS_CREATEPAIRS));
        g_histogramSettings.m_bSettingsDefined = 1;
        ASSERT_TRUE(Command(ID_HISTOGRAMS_CALCULATE));
        AddScattergram(0, 1);
        g_correlationSettings.m_bSettingsDefined = 1;
        ASSERT_TRUE(Command(ID_CORRELOGRAMS_CALCULATE));
        ShowGraph("Variogram");
        // A first drawing makes the graph's window valid, which the tool windows need.
        Draw();
        Frame().OnProjectChanged();
    }

    void ShowGraph(const char* pszKind) const
    {
        Frame().OnProjectChanged();
        QComboBox& graphs = *Frame().m_pGraphCombo;
        graphs.setCurrentIndex(graphs.findText(QString::fromUtf8(pszKind)));
        Frame().OnSelchangeTypeCombo();
        Frame().OnProjectChanged();
    }
};
} // namespace

TEST(FitChecker, FindsControlsShrunkOnPurpose)
{
    QDialog dialog;
    auto* pLayout = new QGridLayout(&dialog);
    auto* pLabel = new QLabel(QStringLiteral("A label of some length"), &dialog);
    auto* pEdit = new QLineEdit(QStringLiteral("0.100624353300311"), &dialog);
    auto* pList = new QTableWidget(1, 1, &dialog);
    pList->setObjectName(QStringLiteral("list"));
    pList->setHorizontalHeaderLabels({QStringLiteral("Power - 2 Dispersion")});
    FitSectionsToTitles(*pList->horizontalHeader());
    pLayout->addWidget(pLabel, 0, 0);
    pLayout->addWidget(pEdit, 1, 0);
    pLayout->addWidget(pList, 2, 0);
    dialog.show();
    FitChecker checker(kScreen);
    EXPECT_EQ(Lines(checker.Check(dialog)), "");

    pLabel->setFixedWidth(20);
    pEdit->setFixedWidth(40);
    pList->setColumnWidth(0, 30);
    const std::vector<std::string> faults = checker.Check(dialog);
    ASSERT_EQ(faults.size(), 3u) << Lines(faults);
    EXPECT_NE(faults[0].find("A label of some length"), std::string::npos);
    EXPECT_NE(faults[1].find("QLineEdit"), std::string::npos);
    EXPECT_NE(faults[2].find("Power - 2 Dispersion"), std::string::npos);

    dialog.resize(2000, 300);
    EXPECT_NE(Lines(checker.Check(dialog)).find("larger than the screen"), std::string::npos);
}

TEST_F(WindowFit, MainWindowShowsEveryGraphWithItsToolBars)
{
    Frame().OnViewGraphToolbar();
    ASSERT_TRUE(Frame().m_pGraphToolBar->isVisible());
    for (const QRect& screen : {kScreen, QRect(0, 0, 1600, 1000)})
    {
        Frame().setGeometry(screen);
        for (const char* pszKind : {"Variogram", "Histogram", "Scattergram"})
        {
            ShowGraph(pszKind);
            EXPECT_EQ(Lines(FitChecker(screen).Check(Frame())), "") << pszKind << " at " << screen.width();
        }
    }
}

TEST_F(WindowFit, EveryDialogAndSheetPageShowsItsControlsWhole)
{
    const UINT commands[] = {ID_SETTINGS_PROJECT,
                             ID_SETTINGS_HISTOGRAM,
                             ID_SETTINGS_CORRELOGRAM,
                             ID_KRIGE_SETTINGS,
                             ID_SIMULATION_SETTINGS,
                             ID_EXPORT_COMPOSITES,
                             ID_OPTIONS_DEBUGLOGGING,
                             ID_INFORMATION_DIALOG,
                             ID_OPTIONS_EDITVARIABLES,
                             ID_APP_ABOUT,
                             ID_VARIOGRAMS_SAVE_EXPERIMENTAL,
                             ID_VARIOGRAMS_LOAD_EXPERIMENTAL};
    for (const UINT nID : commands)
    {
        DialogLook look;
        ModalDriver driver;
        driver.Then<QDialog>(
            [&look](QDialog& dialog)
            {
                look = LookAtEveryTab(dialog);
                Close(dialog);
            });
        Command(nID);
        EXPECT_TRUE(driver.AllStepsRan()) << nID;
        EXPECT_EQ(Lines(look.faults), "") << nID;
        EXPECT_TRUE(look.bNeverShrank) << nID;
    }
}

TEST_F(WindowFit, GraphToolWindowsShowTheirControlsWhole)
{
    for (const UINT nID : {ID_VIEW_EXTENTS, ID_VIEW_MODELLING, ID_VIEW_DIRECTIONS, ID_VIEW_GRAPH_PROPERTIES})
    {
        ASSERT_TRUE(Command(nID)) << nID;
        QApplication::processEvents();
    }
    int nWindows = 0;
    for (QWidget* pWindow : QApplication::topLevelWidgets())
        if (pWindow != &Frame() && pWindow->isVisible() && qobject_cast<QDialog*>(pWindow))
        {
            ++nWindows;
            EXPECT_EQ(Lines(FitChecker(kScreen).Check(*pWindow)), "") << pWindow->windowTitle().toStdString();
        }
    EXPECT_GE(nWindows, 4);
}

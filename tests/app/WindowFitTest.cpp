// Every window of the program on a 1280 x 720 screen: the main window with each
// graph, every dialog and sheet page the menus open, the file-format dialogs of
// the sheet pages, each step of the new-project wizard and the graph tool
// windows show all their controls and texts whole.
#include "app/Resource.h"
#include "data/ProjectSettings.h"
#include "dialogs/analysis/CSettingsSampleScreeningPage.h"
#include "dialogs/estimation/CKrigeOutputPage.h"
#include "dialogs/project/CNewProjectPropertySheet.h"
#include "platform/qt/CPropertySheet.h"
#include "platform/qt/DialogControls.h"
#include "platform/qt/FrameworkIds.h"
#include "statistics/CorrelationSettings.h"
#include "statistics/HistogramSettings.h"
#include "support/FitChecker.h"
#include "support/ModalDriver.h"
#include "support/app/RunningMainWindow.h"
#include "support/app/WizardUser.h"
#include "support/core/ScattergramTestProject.h"
#include "support/core/VariogramTestProject.h"
#include "support/platform/ScriptedInteraction.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QDialog>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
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

// The faults of the dialog on each of its tabs, and whether it kept the size
// it opened at on every tab.
struct DialogLook
{
    std::vector<std::string> faults;
    bool bKeptItsSize = true;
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
    const QSize opened = dialog.size();
    for (int i = 0; i < pTabs->count(); ++i)
    {
        pTabs->setCurrentIndex(i);
        check(dialog.windowTitle() + " / " + pTabs->tabText(i));
        if (dialog.size() != opened)
            look.bKeptItsSize = false;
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

// Shows the sheet's page that holds the button; nullptr when no page does.
QPushButton* ShowPageWithButton(CPropertySheet& sheet, int nID)
{
    for (int i = 0; i < sheet.GetPageCount(); ++i)
    {
        sheet.SetActivePage(i);
        if (auto* pButton = qobject_cast<QPushButton*>(FindControl(*sheet.GetActivePage(), nID)))
            return pButton;
    }
    return nullptr;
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
        // The export first asks whether to filter the data: Yes opens its sheet.
        if (nID == ID_EXPORT_COMPOSITES)
            ScriptedInteraction::Installed().QueueAnswer(IDYES);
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
        EXPECT_TRUE(look.bKeptItsSize) << nID;
    }
}

TEST_F(WindowFit, FileFormatDialogsOfTheSheetPagesShowTheirControlsWhole)
{
    using Screening = CSettingsSampleScreeningPage;
    const std::string strFile = m_dir.Write("zone.dig", "1 100.00   200.00    10.00\n").GetString();
    struct FormatButton
    {
        UINT nCommand;
        int nButtonID;
        int nRadioID; // the screening method whose file the button formats; 0: none to choose
        int nEditID;
    };
    const FormatButton buttons[] = {{ID_KRIGE_SETTINGS, Screening::IDC_FORMATDIG_BUTTON,
                                     Screening::IDC_DIG_RADIO, Screening::IDC_DIG_FILENAME_EDIT},
                                    {ID_KRIGE_SETTINGS, Screening::IDC_FORMATBLOCK_BUTTON,
                                     Screening::IDC_BLOCK_RADIO, Screening::IDC_BLOCK_FILENAME_EDIT},
                                    {ID_KRIGE_SETTINGS, CKrigeOutputPage::IDC_FORMAT_BUTTON, 0, 0},
                                    {ID_SIMULATION_SETTINGS, Screening::IDC_FORMATDIG_BUTTON,
                                     Screening::IDC_DIG_RADIO, Screening::IDC_DIG_FILENAME_EDIT},
                                    {ID_SIMULATION_SETTINGS, Screening::IDC_FORMATBLOCK_BUTTON,
                                     Screening::IDC_BLOCK_RADIO, Screening::IDC_BLOCK_FILENAME_EDIT}};
    for (const FormatButton& button : buttons)
    {
        const std::string where = std::to_string(button.nCommand) + " / " + std::to_string(button.nButtonID);
        DialogLook look;
        ModalDriver driver;
        driver
            .Then<CPropertySheet>(
                [&](CPropertySheet& sheet)
                {
                    QPushButton* pFormat = ShowPageWithButton(sheet, button.nButtonID);
                    ASSERT_TRUE(pFormat) << where;
                    if (button.nRadioID != 0)
                    {
                        CPropertyPage& page = *sheet.GetActivePage();
                        qobject_cast<QRadioButton*>(FindControl(page, button.nRadioID))->click();
                        qobject_cast<QLineEdit*>(FindControl(page, button.nEditID))
                            ->setText(QString::fromStdString(strFile));
                    }
                    ASSERT_TRUE(pFormat->isEnabled()) << where;
                    QMetaObject::invokeMethod(pFormat, &QAbstractButton::click, Qt::QueuedConnection);
                })
            .Then<QDialog>(
                [&look](QDialog& format)
                {
                    look = LookAtEveryTab(format);
                    Close(format);
                })
            .Then<CPropertySheet>([](CPropertySheet& sheet) { Close(sheet); });
        Command(button.nCommand);
        EXPECT_TRUE(driver.AllStepsRan()) << where;
        EXPECT_EQ(Lines(look.faults), "") << where;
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

namespace
{
class NewProjectWizardFit : public RunningMainWindow
{
protected:
    void SetUp() override
    {
        RunningMainWindow::SetUp();
        Frame().setGeometry(kScreen);
        Frame().show();
    }
};
} // namespace

TEST_F(NewProjectWizardFit, EveryStepShowsItsControlsWhole)
{
    std::vector<std::string> faults;
    ModalDriver driver;
    driver.Then<CNewProjectPropertySheet>(
        [&faults](CNewProjectPropertySheet& wizard)
        {
            const WizardUser user(wizard);
            const auto check = [&](const char* pszStep)
            {
                for (const std::string& fault : FitChecker(kScreen).Check(wizard))
                    faults.push_back(pszStep + (": " + fault));
            };
            check("names");
            user.EnterNames({"Copper Equivalent", "Au"});
            check("names entered");
            user.Press(ID_WIZNEXT);
            // The step's page is built when first shown; its controls show from the event loop.
            QApplication::processEvents();
            ASSERT_TRUE(user.Find<QRadioButton>(IDC_INPUT_3D).isVisible());
            check("kind of data");
            Close(wizard);
        });
    ASSERT_TRUE(Command(ID_FILE_NEW));
    EXPECT_TRUE(driver.AllStepsRan());
    EXPECT_EQ(Lines(faults), "");
}

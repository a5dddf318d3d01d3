// The README's first project walked through the main window as its reader
// does it, step by step and with the README's own values: each value typed is
// one the step gives, and each step ends as the step says, so that a step that
// can no longer be done as written fails here rather than leaving a newcomer
// stuck. And each text a step quotes is one its window shows.
#include "app/Resource.h"
#include "data/CompositeSet.h"
#include "data/KrigeSettings.h"
#include "data/ProjectSettings.h"
#include "dialogs/analysis/CCorrelogramCorrelationPage.h"
#include "dialogs/analysis/CCorrelogramPropertySheet.h"
#include "dialogs/analysis/CGraphPropertiesDialog.h"
#include "dialogs/analysis/CHistogramAssayPage.h"
#include "dialogs/analysis/CHistogramPropertySheet.h"
#include "dialogs/analysis/CSettingsAssayPage.h"
#include "dialogs/analysis/CSettingsDirectionPage.h"
#include "dialogs/analysis/CSettingsPropertySheet.h"
#include "dialogs/analysis/CSettingsSampleScreeningPage.h"
#include "dialogs/analysis/CSettingsVariogramPage.h"
#include "dialogs/estimation/CSimulationVariablePage.h"
#include "dialogs/project/CFlatFileDialog.h"
#include "dialogs/project/CInformationPage.h"
#include "support/ScopedWorkingDirectory.h"
#include "support/app/EstimationSheetUser.h"
#include "support/app/ReadmeText.h"
#include "support/app/RunningMainWindow.h"
#include "support/app/ShownTexts.h"
#include "support/core/SimulationTestProject.h"

#include <gtest/gtest.h>

#include <QTabBar>
#include <QTableWidget>
#include <QTest>
#include <QToolBar>

#include <cstdlib>
#include <filesystem>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace
{
// A value a step gives: the cell of a table's row and column, or a field's
// value written after its label ("Label `value`"), or a name written alone.
struct Given
{
    const char* pszRow;    // the row's first cell, or the label; null for a name
    const char* pszColumn; // null for a labelled or a named value
    const char* pszValue;
};

// The values of one README step, as the test types them.
class Step
{
public:
    Step(int nNumber, std::vector<Given> given) : m_nNumber(nNumber), m_given(std::move(given)) {}

    // The value in that row and column (or after that label).
    const char* operator()(const char* pszRow, const char* pszColumn = nullptr) const
    {
        for (const Given& given : m_given)
            if (given.pszRow && std::string(given.pszRow) == pszRow &&
                (given.pszColumn ? pszColumn && std::string(given.pszColumn) == pszColumn : !pszColumn))
                return given.pszValue;
        throw std::logic_error(std::string("no value for ") + pszRow);
    }
    // The nth name the step gives alone.
    const char* Named(size_t n) const
    {
        for (const Given& given : m_given)
            if (!given.pszRow && n-- == 0)
                return given.pszValue;
        throw std::logic_error("no such name");
    }
    // The row's values in the X, Y and Z columns.
    AxisTexts Axes(const char* pszRow) const
    {
        return {(*this)(pszRow, "X"), (*this)(pszRow, "Y"), (*this)(pszRow, "Z")};
    }

    // Every value is in the README's step as the step writes it.
    void ExpectInReadme() const
    {
        const QString strStep = NumberedStep(ReadmeSection(QStringLiteral("First project")), m_nNumber);
        ASSERT_FALSE(strStep.isEmpty()) << "the README has no step " << m_nNumber;
        const QString strProse = strStep.simplified();
        for (const Given& given : m_given)
        {
            const QString strValue = QString::fromUtf8(given.pszValue);
            if (given.pszColumn)
            {
                const QString strCell =
                    TableCell(strStep, QString::fromUtf8(given.pszRow), QString::fromUtf8(given.pszColumn));
                EXPECT_EQ(strCell.toStdString(), given.pszValue)
                    << "step " << m_nNumber << ", row " << given.pszRow << ", column " << given.pszColumn;
                continue;
            }
            QString strWritten = QLatin1Char('`') + strValue + QLatin1Char('`');
            if (given.pszRow)
                strWritten = QString::fromUtf8(given.pszRow) + QLatin1Char(' ') + strWritten;
            EXPECT_TRUE(strProse.contains(strWritten))
                << "step " << m_nNumber << " does not give " << strWritten.toStdString();
        }
    }

private:
    int m_nNumber;
    std::vector<Given> m_given;
};

// The twelve steps' values.
const Step kNewProject(1, {{nullptr, nullptr, "Cu"}, {nullptr, nullptr, "Au"}});
const Step kImport(2, {{nullptr, nullptr, "composites.csv"}});
const Step kDirections(3, {{"Major", "Azimuth", "30"},
                           {"Major", "Dip", "0"},
                           {"Major", "Tolerance", "30"},
                           {"Major", "Lag Distance", "25"},
                           {"Major", "Number of Steps", "12"},
                           {"Minor", "Azimuth", "120"},
                           {"Minor", "Dip", "0"},
                           {"Minor", "Tolerance", "30"},
                           {"Minor", "Lag Distance", "25"},
                           {"Minor", "Number of Steps", "12"},
                           {"Vertical", "Azimuth", "0"},
                           {"Vertical", "Dip", "90"},
                           {"Vertical", "Tolerance", "20"},
                           {"Vertical", "Lag Distance", "5"},
                           {"Vertical", "Number of Steps", "15"}});
const char* const kDirectionNames[] = {"Major", "Minor", "Vertical"};
const Step kModel(5, {{"1", "Type", "Nugget"},
                      {"1", "C", "0.1006"},
                      {"2", "Type", "Spherical"},
                      {"2", "C", "0.4025"},
                      {"2", "Max Range", "150"},
                      {"2", "Mid Range", "75"},
                      {"2", "Min Range", "75"},
                      {"2", "Azimuth", "30"},
                      {nullptr, nullptr, "Cu spherical"}});
const Step kHistograms(6, {{"Cu", "Min Value", "0"},
                           {"Cu", "Max Value", "7"},
                           {"Cu", "# of Classes", "28"},
                           {"Au", "Min Value", "0"},
                           {"Au", "Max Value", "2"},
                           {"Au", "# of Classes", "20"}});
const Step kScattergram(7, {{"Variable #1", nullptr, "Cu"}, {"Variable #2", nullptr, "Au"}});
const Step kKriging(8, {{"Variable To Krige", nullptr, "Cu"},
                        {"Minimum Value", nullptr, "0"},
                        {"Maximum Value", nullptr, "100"},
                        {"Block Model Origin", "X", "1000"},
                        {"Block Model Origin", "Y", "2000"},
                        {"Block Model Origin", "Z", "305"},
                        {"Block Size", "X", "50"},
                        {"Block Size", "Y", "50"},
                        {"Block Size", "Z", "10"},
                        {"Block Discretization", "X", "2"},
                        {"Block Discretization", "Y", "2"},
                        {"Block Discretization", "Z", "2"},
                        {"Starting Coordinates", "X", "1000"},
                        {"Starting Coordinates", "Y", "2000"},
                        {"Starting Coordinates", "Z", "305"},
                        {"Ending Coordinates", "X", "1550"},
                        {"Ending Coordinates", "Y", "2550"},
                        {"Ending Coordinates", "Z", "395"},
                        {"Major Axis", nullptr, "200"},
                        {"Intermediate Axis", nullptr, "200"},
                        {"Minor Axis", nullptr, "50"},
                        {"Maximum Samples per Estimated Block", nullptr, "16"},
                        {"Minimum Samples per Estimated Block", nullptr, "4"},
                        {nullptr, nullptr, "Cu spherical"},
                        {nullptr, nullptr, "cu.blk"}});
const Step kNormalScores(10,
                         {{"1", "Type", "Nugget"},
                          {"1", "C", "0.2"},
                          {"2", "Type", "Spherical"},
                          {"2", "C", "0.8"},
                          {"2", "Max Range", "150"},
                          {"2", "Mid Range", "75"},
                          {"2", "Min Range", "75"},
                          {"2", "Azimuth", "30"},
                          {nullptr, nullptr, "Cu normal scores"},
                          {"Use specific seed of value to reproduce previous simulations:", nullptr, "69069"},
                          {"Number of simulations to carry out:", nullptr, "2"},
                          {"Grid Origin", "X", "1000"},
                          {"Grid Origin", "Y", "2000"},
                          {"Grid Origin", "Z", "305"},
                          {"Node Spacing", "X", "50"},
                          {"Node Spacing", "Y", "50"},
                          {"Node Spacing", "Z", "10"},
                          {"Starting Coordinates", "X", "1000"},
                          {"Starting Coordinates", "Y", "2000"},
                          {"Starting Coordinates", "Z", "305"},
                          {"Ending Coordinates", "X", "1250"},
                          {"Ending Coordinates", "Y", "2250"},
                          {"Ending Coordinates", "Z", "315"},
                          {"Major Axis", nullptr, "200"},
                          {"Intermediate Axis", nullptr, "200"},
                          {"Minor Axis", nullptr, "50"},
                          {"Maximum Nb of Control points in Search Ellipsoid", nullptr, "16"},
                          {"Minimum Nb of Control Points in Search Ellipsoid", nullptr, "4"},
                          {"Maximum Nb of Simulated Nodes in Search Ellipsoid", nullptr, "8"}});
const Step kSimulate(11, {{nullptr, nullptr, "cu-sim.csv"}});
const Step kSaveAs(12, {{nullptr, nullptr, "first.vtd"}});

class FirstProjectWalk : public RunningMainWindow
{
protected:
    // What step n showed.
    ShownTexts& Shown(int nStep) { return m_shown[nStep]; }

    // Step n ends: the windows open now, and the messages, status texts and
    // file dialogs since the step before.
    void EndStep(int nStep)
    {
        const ScriptedInteraction& ui = ScriptedInteraction::Installed();
        ShownTexts& shown = Shown(nStep);
        shown.HarvestOpenWindows();
        for (; m_nMessagesSeen < ui.Messages().size(); ++m_nMessagesSeen)
            shown.Add(ui.Messages()[m_nMessagesSeen].strText);
        for (; m_nStatusSeen < ui.StatusTexts().size(); ++m_nStatusSeen)
            shown.Add(ui.StatusTexts()[m_nStatusSeen]);
        for (; m_nFileDialogsSeen < ui.FileDialogs().size(); ++m_nFileDialogsSeen)
        {
            shown.Add(ui.FileDialogs()[m_nFileDialogsSeen].request.strTitle);
            shown.AddFileTypes(ui.FileDialogs()[m_nFileDialogsSeen].request.strFilter);
        }
    }

    // A flat-file window of the program ("Composites File", "Simulations
    // File") as its user goes through it: Browse... to the file, then OK.
    void ChooseThroughFlatFileWindow(ModalDriver& driver, const CString& strPath, int nStep)
    {
        ScriptedInteraction::Installed().QueueFileName(strPath);
        driver.Then<CFlatFileDialog>(
            [this, nStep](CFlatFileDialog& window)
            {
                PressControl(window, CFlatFileDialog::IDC_FLAT_FILE_BROWSE);
                Shown(nStep).Harvest(window);
                PressControl(window, IDOK);
            });
    }

    std::map<int, ShownTexts> m_shown;
    size_t m_nMessagesSeen = 0;
    size_t m_nStatusSeen = 0;
    size_t m_nFileDialogsSeen = 0;

    CString Output(const char* pszName) const { return m_dir.File(pszName); }

    // The status-bar line shown last.
    static std::string LastStatus()
    {
        const std::vector<CString>& texts = ScriptedInteraction::Installed().StatusTexts();
        return texts.empty() ? std::string() : texts.back().str();
    }

    // The model of the shown variogram typed into the modelling window,
    // component by component, and stored under its name; the name window
    // comes with one filled in, which step nStep shows.
    void FitModel(const Step& step, const char* pszName, int nStep)
    {
        ASSERT_TRUE(Command(ID_VIEW_MODELLING));
        CGraphModellingDialog& window = View().m_dlgModelling;
        ASSERT_TRUE(window.isVisible());
        using Window = CGraphModellingDialog;
        for (const char* pszComponent : {"1", "2"})
        {
            if (std::string(pszComponent) != "1")
                PressControl(window, Window::IDC_ADD);
            const QString strType = QString::fromUtf8(step(pszComponent, "Type"));
            ControlOf<QComboBox>(window, Window::IDC_TYPE).setCurrentText(strType);
            ASSERT_EQ(ControlOf<QComboBox>(window, Window::IDC_TYPE).currentText(), strType);
            const std::pair<int, const char*> fields[] = {{Window::IDC_SILL, "C"},
                                                          {Window::IDC_MAX_RANGE, "Max Range"},
                                                          {Window::IDC_MID_RANGE, "Mid Range"},
                                                          {Window::IDC_MIN_RANGE, "Min Range"},
                                                          {Window::IDC_AZIMUTH, "Azimuth"}};
            for (const auto& [nID, pszColumn] : fields)
                if (strType != "Nugget" || nID == Window::IDC_SILL)
                    ControlOf<QLineEdit>(window, nID)
                        .setText(QString::fromUtf8(step(pszComponent, pszColumn)));
        }
        QString strOffered;
        StoreModelAs(window, pszName, &strOffered);
        EXPECT_EQ(strOffered, "New Vario");
        Shown(nStep).Add(strOffered);
        // The Modelling window closed.
        ASSERT_TRUE(Command(ID_VIEW_MODELLING));
    }

    // The page of Options > Statistics Dialog... of that caption.
    CString StatisticsPage(const char* pszCaption) const
    {
        CString strText;
        ModalDriver driver;
        driver.Then<CPropertySheet>(
            [&strText, pszCaption](CPropertySheet& sheet)
            {
                for (int i = 0; i < sheet.GetPageCount(); ++i)
                    if (sheet.GetPage(i)->GetCaption() == pszCaption)
                        strText = static_cast<CInformationPage*>(sheet.GetPage(i))->m_strText;
                sheet.EndDialog(IDOK);
            });
        EXPECT_TRUE(Command(ID_INFORMATION_DIALOG));
        EXPECT_TRUE(driver.AllStepsRan());
        return strText;
    }

    // The demo of examples/ is this project with its files named bare: the
    // composites by their place in the source tree, the outputs as written
    // where the program starts. With VELTRIX_WRITE_DEMO set to a path (make
    // example) the project is written there first. A fresh copy of the demo
    // then kriges and simulates, where it is started, to the walk's files.
    void ExpectTheDemoIsThisProject(const CString& strProject)
    {
        // Made through the windows, the project loads and is saved again byte
        // for byte (once loaded: loading clears the mark of a kriging done).
        const auto openAndSaveAs = [this](const CString& strFrom, const char* pszTo)
        {
            EXPECT_NE(theApp.OpenDocumentFile(strFrom), nullptr);
            ScriptedInteraction::Installed().QueueFileName(Output(pszTo));
            EXPECT_TRUE(Command(ID_FILE_SAVE_AS));
            return TempDir::Read(Output(pszTo));
        };
        const std::string again = openAndSaveAs(strProject, "again.vtd");
        EXPECT_TRUE(openAndSaveAs(Output("again.vtd"), "once-more.vtd") == again)
            << "saved again, the project changed";

        ASSERT_NE(theApp.OpenDocumentFile(strProject), nullptr);
        g_compositeSet.m_pFlatFile->setFullPath("examples/composites.csv");
        g_krigeSettings.m_strOutputBlockFile = "cu.blk";
        g_simulationWrapper.m_pOutputFile->setFullPath("cu-sim.csv");
        const CString strMade = Output("demo.vtd");
        ScriptedInteraction::Installed().QueueFileName(strMade);
        ASSERT_TRUE(Command(ID_FILE_SAVE_AS));
        const std::string made = TempDir::Read(strMade);
        const std::string strDemo = std::string(VELTRIX_FIXTURES) + "/../../examples/demo.vtd";
        if (const char* pszWrite = std::getenv("VELTRIX_WRITE_DEMO"))
            std::filesystem::copy_file(strMade.str(), pszWrite,
                                       std::filesystem::copy_options::overwrite_existing);
        else
            EXPECT_TRUE(made == TempDir::Read(CString(strDemo)))
                << "examples/demo.vtd is not the project the README's steps make: make example";

        const TempDir fresh;
        std::filesystem::copy_file(strMade.str(), fresh.Path() / "demo.vtd");
        {
            // The demo's outputs are named bare: they are written where the program starts.
            const ScopedWorkingDirectory startedIn(fresh.Path());
            ASSERT_NE(theApp.OpenDocumentFile(fresh.File("demo.vtd")), nullptr);
            ASSERT_TRUE(Command(ID_KRIGE_RUN));
            // Simulate asks for its output in the "Simulations File" window, the name filled in: OK.
            ModalDriver driver;
            driver.Then<CFlatFileDialog>(
                [](CFlatFileDialog& window)
                {
                    EXPECT_EQ(window.windowTitle(), "Simulations File");
                    PressControl(window, IDOK);
                });
            EXPECT_TRUE(Command(ID_SIMULATION_RUN));
            EXPECT_TRUE(driver.AllStepsRan());
        }
        const std::string blocks = TempDir::Read(fresh.File("cu.blk"));
        EXPECT_FALSE(blocks.empty());
        EXPECT_TRUE(blocks == TempDir::Read(Output("cu.blk")))
            << "the demo kriges other blocks than the steps";
        const std::string nodes = TempDir::Read(fresh.File("cu-sim.csv"));
        EXPECT_FALSE(nodes.empty());
        EXPECT_TRUE(nodes == TempDir::Read(Output("cu-sim.csv")))
            << "the demo simulates other nodes than the steps";
    }

    static std::vector<CString> StoredModelNames()
    {
        std::vector<CString> names;
        for (const Variogram& model : g_projectSettings.m_aSavedVariograms)
            names.push_back(model.m_strName);
        return names;
    }
};

// Chooses an entry of a list as its user does, by its shown text.
void Choose(QComboBox& list, const char* pszText)
{
    const int nIndex = list.findText(QString::fromUtf8(pszText));
    ASSERT_GE(nIndex, 0) << pszText;
    list.setCurrentIndex(nIndex);
    emit list.activated(nIndex);
}
} // namespace

TEST_F(FirstProjectWalk, TheReadmeStepsMakeAProjectThatOpensAgainWhole)
{
    for (const Step* pStep : {&kNewProject, &kImport, &kDirections, &kModel, &kHistograms, &kScattergram,
                              &kKriging, &kNormalScores, &kSimulate, &kSaveAs})
        pStep->ExpectInReadme();
    const ScriptedInteraction& ui = ScriptedInteraction::Installed();

    // 1. File > New: the assays, 3D.
    NewProject({kNewProject.Named(0), kNewProject.Named(1)});
    ASSERT_EQ(g_projectSettings.m_nNbAssays, 2);
    EndStep(1);

    // 2. Composites > Import...: the demo's composites, No to the rotation.
    const std::string strTable =
        TempDir::Read(CString(std::string(VELTRIX_FIXTURES) + "/../../examples/composites.csv"));
    // Through the program's own "Composites File" window.
    InstallFlatFileDialogHandler(std::make_unique<CFlatFileDialogHandler>());
    {
        ModalDriver driver;
        ChooseThroughFlatFileWindow(driver, m_dir.Write(kImport.Named(0), strTable), 2);
        ScriptedInteraction::Installed().QueueAnswer(IDNO);
        ASSERT_TRUE(Command(ID_IMPORT_COMPOSITES));
        ASSERT_TRUE(driver.AllStepsRan());
    }
    ASSERT_EQ(g_compositeSet.m_nNbComposites, 2880);
    ASSERT_FALSE(ui.Messages().empty());
    EXPECT_EQ(ui.Messages().back().strText, "2880 Composites Loaded");
    EndStep(2);

    // 3. Variograms > Variogram Settings...: the three directions, each added.
    {
        using enum CSettingsDirectionPage::ControlID;
        ModalDriver driver;
        driver.Then<CSettingsPropertySheet>(
            [](CSettingsPropertySheet& sheet)
            {
                SheetUser user(sheet);
                // The window opens on its Assays page; Directions is the second tab.
                EXPECT_EQ(sheet.GetActivePage()->GetCaption(), "Assays");
                EXPECT_EQ(sheet.findChild<QTabBar*>()->tabText(1), "Directions");
                ShowTab(sheet, "Directions");
                for (const char* pszName : kDirectionNames)
                {
                    user.TypeInCombo(IDC_NAME_COMBO, pszName);
                    user.Type(IDC_AZIMUTH_EDIT, kDirections(pszName, "Azimuth"));
                    user.Type(IDC_DIP_EDIT, kDirections(pszName, "Dip"));
                    user.Type(IDC_TOLERANCE_EDIT, kDirections(pszName, "Tolerance"));
                    user.Type(IDC_LAG_EDIT, kDirections(pszName, "Lag Distance"));
                    user.Type(IDC_NBLAGS_EDIT, kDirections(pszName, "Number of Steps"));
                    user.Click(IDC_ADD_BUTTON);
                }
                user.Press(IDOK);
            });
        ASSERT_TRUE(Command(ID_SETTINGS_PROJECT));
        ASSERT_TRUE(driver.AllStepsRan());
    }
    ASSERT_EQ(g_projectSettings.m_aDirections.GetSize(), 3);
    EndStep(3);

    // 4. Variograms > Calculate Variograms: the directions in black, red and
    // green; the legend's box on View > Graph Properties.
    ASSERT_TRUE(Command(ID_VARIOGRAMS_CREATEPAIRS));
    ASSERT_EQ(g_projectSettings.m_bVariogramsCalculated, 1);
    Draw();
    const COLORREF kDirectionColours[] = {RGB(0, 0, 0), RGB(255, 0, 0), RGB(0, 255, 0)};
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(g_projectSettings.m_aDirections[i].m_aColour[0], kDirectionColours[i]) << i;
    ASSERT_TRUE(Command(ID_VIEW_GRAPH_PROPERTIES));
    CGraphPropertiesDialog& properties = View().m_dlgProperties;
    PressControl(properties, CGraphPropertiesDialog::IDC_LEGEND);
    EXPECT_EQ(g_projectSettings.m_bLegend, 1);
    // The legend's header box changes the plot area, which the next painting works out.
    Draw();
    // The view tool bar's third list is the variogram type's.
    ASSERT_EQ(Frame().m_pDisplayCombo->parentWidget(), static_cast<QWidget*>(Frame().m_pViewToolBar));
    EndStep(4);
    // The window has no OK; Escape closes it.
    for (const QAbstractButton* pButton : properties.findChildren<QAbstractButton*>())
        EXPECT_NE(ShownText(pButton->text()), "OK");
    QTest::keyClick(&properties, Qt::Key_Escape);
    EXPECT_FALSE(properties.isVisible());

    // 5. View > Modelling Dialog: the Cu model, stored by name.
    FitModel(kModel, kModel.Named(0), 5);
    ASSERT_EQ(StoredModelNames(), std::vector<CString>{kModel.Named(0)});
    ASSERT_EQ(g_projectSettings.m_aSavedVariograms[0].m_aComponents.GetSize(), 2);
    EndStep(5);

    // 6. Histograms: each assay's range and classes; the cumulative frequency in the Assay list.
    {
        ModalDriver driver;
        driver.Then<CHistogramPropertySheet>(
            [](CHistogramPropertySheet& sheet)
            {
                SheetUser user(sheet);
                ShowTab(sheet, "Assays");
                for (const char* pszAssay : {"Cu", "Au"})
                {
                    Choose(user.Find<QComboBox>(CAssayListPage::IDC_ASSAY_COMBO), pszAssay);
                    user.Type(CAssayListPage::IDC_MIN_EDIT, kHistograms(pszAssay, "Min Value"));
                    user.Type(CAssayListPage::IDC_MAX_EDIT, kHistograms(pszAssay, "Max Value"));
                    user.Type(CHistogramAssayPage::IDC_CLASSES_EDIT, kHistograms(pszAssay, "# of Classes"));
                    EXPECT_TRUE(user.Find<QAbstractButton>(CHistogramAssayPage::IDC_CALC_CUMULATIVE_CHECK)
                                    .isChecked());
                }
                user.Press(IDOK);
            });
        ASSERT_TRUE(Command(ID_SETTINGS_HISTOGRAM));
        ASSERT_TRUE(driver.AllStepsRan());
    }
    ASSERT_TRUE(Command(ID_HISTOGRAMS_CALCULATE));
    EXPECT_EQ(g_projectSettings.m_aAssays[0].m_nNbClasses, 28);
    EXPECT_GE(Frame().m_pAssayCombo->findText("Cumulative Freq. Cu"), 0);
    EndStep(6);

    // 7. Scattergrams: Cu against Au, the correlation on the Statistics Dialog's Scattergram page.
    {
        ModalDriver driver;
        driver.Then<CCorrelogramPropertySheet>(
            [](CCorrelogramPropertySheet& sheet)
            {
                SheetUser user(sheet);
                ShowTab(sheet, "Correlations");
                Choose(user.Find<QComboBox>(CCorrelogramCorrelationPage::IDC_VARIABLE1_COMBO),
                       kScattergram("Variable #1"));
                Choose(user.Find<QComboBox>(CCorrelogramCorrelationPage::IDC_VARIABLE2_COMBO),
                       kScattergram("Variable #2"));
                user.Click(CCorrelogramCorrelationPage::IDC_ADD_BUTTON);
                user.Press(IDOK);
            });
        ASSERT_TRUE(Command(ID_SETTINGS_CORRELOGRAM));
        ASSERT_TRUE(driver.AllStepsRan());
    }
    ASSERT_TRUE(Command(ID_CORRELOGRAMS_CALCULATE));
    EXPECT_NE(StatisticsPage("Scattergram").str().find("Correlation Coefficient   0.69"), std::string::npos);
    EndStep(7);

    // 8. Kriging > Kriging Settings, page by page.
    {
        ScriptedInteraction::Installed().QueueFileName(Output(kKriging.Named(1)));
        ModalDriver driver;
        driver.Then<CKrigingPropertySheet>(
            [this](CKrigingPropertySheet& sheet)
            {
                KrigingSheetUser user(sheet);
                // Ordinary Kriging is chosen already, negative weights removed.
                Shown(8).Harvest(sheet);
                EXPECT_TRUE(user.Find<QAbstractButton>(CKrigeKrigingPage::IDC_ORDINARY_RADIO).isChecked());
                EXPECT_TRUE(
                    user.Find<QAbstractButton>(CKrigeKrigingPage::IDC_REMOVE_NEGATIVE_CHECK).isChecked());
                ASSERT_TRUE(ShowPage(user, sheet.m_variablePage));
                ASSERT_EQ(user.Find<QComboBox>(CKrigeVariablePage::IDC_KRIGE_ASSAY_COMBO).itemText(0),
                          kKriging("Variable To Krige"));
                user.Select(CKrigeVariablePage::IDC_KRIGE_ASSAY_COMBO, 0);
                // The limits are there already.
                EXPECT_EQ(user.Find<QLineEdit>(CKrigeVariablePage::IDC_KRIGE_MINVALUE_EDIT).text().toDouble(),
                          std::stod(kKriging("Minimum Value")));
                EXPECT_EQ(user.Find<QLineEdit>(CKrigeVariablePage::IDC_KRIGE_MAXVALUE_EDIT).text().toDouble(),
                          std::stod(kKriging("Maximum Value")));
                TypeBlockGrid(user, sheet, kKriging.Axes("Block Model Origin"), kKriging.Axes("Block Size"),
                              kKriging.Axes("Block Discretization"), kKriging.Axes("Starting Coordinates"),
                              kKriging.Axes("Ending Coordinates"));
                Shown(8).Harvest(sheet);
                // The block indices fill in from the coordinates: 12 x 12 x 10 blocks from the first.
                using Grid = CKrigeBlockGridPage;
                const std::pair<int, int> indices[] = {
                    {Grid::IDC_START_INDEXX, 1}, {Grid::IDC_START_INDEXY, 1}, {Grid::IDC_START_INDEXZ, 1},
                    {Grid::IDC_END_INDEXX, 12},  {Grid::IDC_END_INDEXY, 12},  {Grid::IDC_END_INDEXZ, 10}};
                for (const auto& [nID, nIndex] : indices)
                    EXPECT_EQ(user.Find<QLineEdit>(nID).text().toInt(), nIndex) << nID;
                ASSERT_TRUE(ShowPage(user, sheet.m_variogramsPage));
                user.ClickAfterStep(CVariogramsPage::IDC_LOAD);
            });
        LoadStoredModel(driver, kKriging.Named(0));
        driver.Then<CKrigingPropertySheet>(
            [](CKrigingPropertySheet& sheet)
            {
                KrigingSheetUser user(sheet);
                TypeKrigingSearch(
                    user, sheet,
                    {{kKriging("Major Axis"), kKriging("Intermediate Axis"), kKriging("Minor Axis")},
                     kKriging("Maximum Samples per Estimated Block"),
                     kKriging("Minimum Samples per Estimated Block")});
                // The angles of the search stay 0, and the Kriging Limits page None.
                for (int nID : {CKrigeEllipsoidPage::IDC_AZIMUTH_EDIT, CKrigeEllipsoidPage::IDC_DIP_EDIT,
                                CKrigeEllipsoidPage::IDC_SPIN_EDIT})
                    EXPECT_EQ(user.Find<QLineEdit>(nID).text().toDouble(), 0.0) << nID;
                ASSERT_TRUE(ShowPage(user, sheet.m_limitsPage));
                EXPECT_TRUE(
                    user.Find<QAbstractButton>(CSettingsSampleScreeningPage::IDC_NONE_RADIO).isChecked());
                ASSERT_TRUE(ShowPage(user, sheet.m_outputPage));
                user.Click(CKrigeOutputPage::IDC_BROWSE_BUTTON);
                user.Press(IDOK);
            });
        ASSERT_TRUE(Command(ID_KRIGE_SETTINGS));
        ASSERT_TRUE(driver.AllStepsRan());
    }
    ASSERT_EQ(g_krigeSettings.m_aVariograms[0].GetSize(), 2);
    ASSERT_TRUE(Enabled(ID_KRIGE_RUN));
    EndStep(8);

    // 9. Kriging > Krige: every block written, as the status bar and the Kriging page say.
    ASSERT_TRUE(Command(ID_KRIGE_RUN));
    EXPECT_EQ(NumberLines(Output(kKriging.Named(1))).size(), 1440u);
    EXPECT_EQ(LastStatus().rfind("Kriging finished: 1,440 blocks written to ", 0), 0u) << LastStatus();
    EXPECT_NE(StatisticsPage("Kriging").str().find("Number of Kriged Blocks       1440"), std::string::npos);
    EndStep(9);

    // 10. The normal scores' variogram and model, then the simulation settings.
    {
        ModalDriver driver;
        driver.Then<CSettingsPropertySheet>(
            [this](CSettingsPropertySheet& sheet)
            {
                SheetUser user(sheet);
                // The Advanced Parameters page is a tab from the start.
                QStringList tabs;
                for (int i = 0; i < sheet.findChild<QTabBar*>()->count(); ++i)
                    tabs << sheet.findChild<QTabBar*>()->tabText(i);
                EXPECT_TRUE(tabs.contains("Advanced Parameters")) << tabs.join(", ").toStdString();
                ShowTab(sheet, "Assays");
                Choose(user.Find<QComboBox>(CSettingsAssayPage::IDC_ASSAY_COMBO), "Cu");
                user.Click(CSettingsAssayPage::IDC_NORMALIZED_CHECK);
                ShowTab(sheet, "Advanced Parameters");
                Shown(10).Harvest(sheet);
                EXPECT_TRUE(user.Find<QAbstractButton>(CSettingsVariogramPage::IDC_LOADED_RADIO).isChecked());
                user.Press(IDOK);
            });
        ASSERT_TRUE(Command(ID_SETTINGS_PROJECT));
        ASSERT_TRUE(driver.AllStepsRan());
    }
    ASSERT_TRUE(Command(ID_VARIOGRAMS_CREATEPAIRS));
    Draw();
    Choose(*Frame().m_pDisplayCombo, "Normalized");
    Draw();
    FitModel(kNormalScores, kNormalScores.Named(0), 10);
    ASSERT_EQ(StoredModelNames(), (std::vector<CString>{kModel.Named(0), kNormalScores.Named(0)}));
    {
        ModalDriver driver;
        driver.Then<CSimulationPropertySheet>(
            [](CSimulationPropertySheet& sheet)
            {
                SheetUser user(sheet);
                TypeSimulationRun(
                    user, sheet,
                    kNormalScores("Use specific seed of value to reproduce previous simulations:"),
                    kNormalScores("Number of simulations to carry out:"));
                user.Click(CSimulationGeneralSettingsPage::IDC_RESET_BUTTON);
                // Sequential Gaussian Simulation is chosen in a greyed group that lists both methods.
                using General = CSimulationGeneralSettingsPage;
                EXPECT_TRUE(user.Find<QAbstractButton>(General::IDC_SGS_RADIO).isChecked());
                EXPECT_FALSE(user.Find<QAbstractButton>(General::IDC_SGS_RADIO).isEnabled());
                EXPECT_FALSE(user.Find<QAbstractButton>(General::IDC_SIS_RADIO).isEnabled());
                ShowTab(sheet, "Variable");
                EXPECT_EQ(user.Find<QComboBox>(CSimulationVariablePage::IDC_VARIABLE_COMBO).currentText(),
                          "Cu");
                TypeSimulationGrid(
                    sheet, kNormalScores.Axes("Grid Origin"), kNormalScores.Axes("Node Spacing"),
                    kNormalScores.Axes("Starting Coordinates"), kNormalScores.Axes("Ending Coordinates"));
                ShowTab(sheet, "Variograms");
                QMetaObject::invokeMethod(&user.Find<QAbstractButton>(CVariogramsPage::IDC_LOAD),
                                          &QAbstractButton::click, Qt::QueuedConnection);
            });
        LoadStoredModel(driver, kNormalScores.Named(0));
        driver.Then<CSimulationPropertySheet>(
            [](CSimulationPropertySheet& sheet)
            {
                SheetUser user(sheet);
                TypeSimulationSearch(user, sheet,
                                     {{kNormalScores("Major Axis"), kNormalScores("Intermediate Axis"),
                                       kNormalScores("Minor Axis")},
                                      kNormalScores("Maximum Nb of Control points in Search Ellipsoid"),
                                      kNormalScores("Minimum Nb of Control Points in Search Ellipsoid")},
                                     kNormalScores("Maximum Nb of Simulated Nodes in Search Ellipsoid"));
                user.Press(IDOK);
            });
        ASSERT_TRUE(Command(ID_SIMULATION_SETTINGS));
        ASSERT_TRUE(driver.AllStepsRan());
    }
    ASSERT_EQ(g_simulationWrapper.m_pSettings->m_aVariograms[0].GetSize(), 2);
    EndStep(10);

    // 11. Simulation > Simulate through the "Simulations File" window: the 72
    // nodes' realizations written, and their statistics; the file is handed
    // to the desktop's program for it, here none.
    {
        ScriptedInteraction::Installed().QueueShellResult(ShellOpenResult::NoAssociation);
        ModalDriver driver;
        ChooseThroughFlatFileWindow(driver, Output(kSimulate.Named(0)), 11);
        ASSERT_TRUE(Command(ID_SIMULATION_RUN));
        ASSERT_TRUE(driver.AllStepsRan());
        ASSERT_FALSE(ui.ShellOpens().empty());
        EXPECT_EQ(ui.ShellOpens().back(), Output(kSimulate.Named(0)));
    }
    ASSERT_TRUE(g_simulationWrapper.isSimulationDone());
    EXPECT_EQ(ReadSimulationOutput(Output(kSimulate.Named(0))).rows.size(), 72u);
    EXPECT_EQ(LastStatus().rfind("Simulation finished: 2 realizations of 72 nodes written to ", 0), 0u)
        << LastStatus();
    EXPECT_NE(StatisticsPage("Simulation").str().find("STATISTICS FOR SIMULATION 2"), std::string::npos);
    EndStep(11);

    // 12. File > Save As..., File > Open...: the project whole again.
    const std::vector<BYTE> kriging = KrigingBytes();
    const std::vector<BYTE> simulation = SimulationBytes();
    const CString strProject = Output(kSaveAs.Named(0));
    ScriptedInteraction::Installed().QueueFileName(strProject);
    ASSERT_TRUE(Command(ID_FILE_SAVE_AS));
    ASSERT_NE(theApp.OpenDocumentFile(strProject), nullptr);
    EXPECT_EQ(g_compositeSet.m_nNbComposites, 2880);
    ASSERT_EQ(g_projectSettings.m_aDirections.GetSize(), 3);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(g_projectSettings.m_aDirections[i].m_strName, kDirectionNames[i]);
    EXPECT_EQ(g_projectSettings.m_bVariogramsCalculated, 1);
    EXPECT_EQ(StoredModelNames(), (std::vector<CString>{kModel.Named(0), kNormalScores.Named(0)}));
    EXPECT_EQ(SimulationBytes(), simulation);
    // The reopened settings krige again, to the same blocks.
    EXPECT_EQ(g_krigeSettings.m_bKrigingDone, 0);
    ASSERT_TRUE(Command(ID_KRIGE_RUN));
    EXPECT_EQ(KrigingBytes(), kriging);
    EndStep(12);
    ExpectTheDemoIsThisProject(strProject);

    // Every text a step quotes, its window showed.
    const QString strSection = ReadmeSection(QStringLiteral("First project"));
    for (int nStep = 1; nStep <= 12; ++nStep)
        for (const QString& quoted : QuotedTexts(NumberedStep(strSection, nStep)))
            EXPECT_TRUE(Shown(nStep).Shows(quoted))
                << "step " << nStep << " quotes \"" << quoted.toStdString()
                << "\", which the program did not show";
}

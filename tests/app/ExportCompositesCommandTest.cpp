#include "app/CVeltrixDoc.h"
#include "data/BlockModel.h"
#include "data/EnvelopeSet.h"
#include "data/InputDataType.h"
#include "data/KrigeSettings.h"
#include "data/ProjectSettings.h"
#include "dialogs/analysis/CExportLimitsPage.h"
#include "dialogs/analysis/CExportScreeningPage.h"
#include "dialogs/analysis/CSettingsPropertySheet.h"
#include "dialogs/estimation/CFormatInputDialog.h"
#include "platform/core/MessageBox.h"
#include "platform/qt/DialogControls.h"
#include "support/ModalDriver.h"
#include "support/SheetUser.h"
#include "support/TempDir.h"
#include "support/TestGlobals.h"
#include "support/app/RichProject.h"
#include "support/base/ScriptedFlatFileDialogs.h"
#include "support/core/CompositeProject.h"
#include "support/core/ScreeningTestProject.h"
#include "support/core/ThicknessProject.h"
#include "support/platform/ScriptedInteraction.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTableWidget>

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

namespace
{
const std::string kHeader = "Name,X Coordinate,Y Coordinate,Z Coordinate,Cu,Au,Ag\n";
const std::string kP1 = "P1,2,1,0,1,5,0.5\n";
const std::string kP2 = "P2,3,3,0,2,6,0.5\n";
const std::string kP3 = "P3,3,2,0,3,7,0.5\n";
const std::string kP4 = "P4,0,0,0,4,8,0.5\n";

// Three assays, four composites on the 5 x 5 grid of the screening fixtures:
// P1 in the ".L3D" envelope only, P2 in the ".dig" square only, P3 in all
// three envelopes, P4 in none. Export extents and limits let every one pass.
void UseExportProject()
{
    UseProject(kInputData3D, {{"Cu", -999.0}, {"Au", -999.0}, {"Ag", -999.0}});
    AddTestComposite(g_compositeSet, "P1", 2, 1, 0, {1, 5, 0.5});
    AddTestComposite(g_compositeSet, "P2", 3, 3, 0, {2, 6, 0.5});
    AddTestComposite(g_compositeSet, "P3", 3, 2, 0, {3, 7, 0.5});
    AddTestComposite(g_compositeSet, "P4", 0, 0, 0, {4, 8, 0.5});
    SetUpScreeningGrid();
    ProjectSettings& settings = g_projectSettings;
    for (int a = 0; a < 3; ++a)
    {
        settings.m_aAssayMinLimits[a] = 0.0;
        settings.m_aAssayMaxLimits[a] = 100.0;
    }
    settings.m_strExportL3DFile = ScreeningFixture("inside-columns-2-to-4.L3D");
    settings.m_strEnvelopeFile = ScreeningFixture("square-2-to-3.dig");
    settings.m_strExportBlockFile = ScreeningFixture("two-blocks-row-3.blk");
    // Layouts that read nothing: only the export's own layouts can find the fields.
    for (LONG& nPosition : g_envelopeSet.m_digLayout.m_anPositions)
        nPosition = 200;
    for (LONG& nPosition : g_blockModel.m_columnLayout.m_anPositions)
        nPosition = 200;
}

// The first field of each row of a written file, its header left out.
std::vector<std::string> RowNames(const std::string& strText)
{
    std::vector<std::string> names;
    std::istringstream lines(strText);
    std::string line;
    std::getline(lines, line);
    while (std::getline(lines, line))
        names.push_back(line.substr(0, line.find(',')));
    return names;
}

void ClickSheetButton(CSettingsPropertySheet& sheet, int nID)
{
    sheet.findChild<QPushButton*>(ControlName(nID))->click();
}

// Export with Yes to filtering and OK on the sheet as it stands, to strOutput
// when the library's dialog is shown; false when the sheet did not show.
bool ExportWithTheSheetAccepted(CVeltrixDoc& doc, const CString& strOutput)
{
    ScriptedInteraction::Installed().QueueAnswer(IDYES);
    ScriptedFlatFileDialogs::Install().ChooseFile(strOutput.str());
    ModalDriver driver;
    driver.Then<CSettingsPropertySheet>([](CSettingsPropertySheet& sheet) { ClickSheetButton(sheet, IDOK); });
    doc.OnExportComposites();
    return driver.AllStepsRan();
}
} // namespace

TEST(ExportCompositesCommand, NoExportsAtOnceWithTheStoredLimitsAndNoEnvelope)
{
    UseExportProject();
    g_projectSettings.m_nExportScreeningMethod = 1;
    g_projectSettings.m_dExportMaxX = 2.5;
    g_projectSettings.m_aAssayMaxLimits[1] = 7.0;
    ASSERT_TRUE(g_envelopeSet.CreateDefaultL3D(&g_blockModel));
    ScriptedInteraction& scripted = ScriptedInteraction::Installed();
    scripted.QueueAnswer(IDNO);
    TempDir dir;
    ScriptedFlatFileDialogs::Install().ChooseFile(dir.File("out.csv").str());
    CVeltrixDoc doc;
    doc.OnExportComposites();
    EXPECT_EQ(TempDir::Read(dir.File("out.csv")), kHeader + kP1);
    ASSERT_FALSE(scripted.Messages().empty());
    EXPECT_EQ(scripted.Messages()[0].strText, "Do you want to filter data?");
    EXPECT_EQ(scripted.Messages()[0].nType, static_cast<UINT>(MB_YESNO | MB_ICONQUESTION));
    EXPECT_TRUE(doc.IsModified());
    EXPECT_EQ(g_envelopeSet.m_nNbEnvelopes, 0);
}

TEST(ExportCompositesCommand, CancelOnTheSheetExportsNothingAndChangesNothing)
{
    UseExportProject();
    ScriptedInteraction::Installed().QueueAnswer(IDYES);
    ScriptedFlatFileDialogs& files = ScriptedFlatFileDialogs::Install();
    const ColumnLayout exportLayoutBefore = g_projectSettings.m_exportColumnLayout;
    const double dMaxXBefore = g_projectSettings.m_dExportMaxX;
    ModalDriver driver;
    driver.Then<CSettingsPropertySheet>(
        [](CSettingsPropertySheet& sheet)
        {
            auto* pEdit = qobject_cast<QLineEdit*>(
                FindControl(*sheet.GetActivePage(), CExportLimitsPage::IDC_MAX_X_EDIT));
            pEdit->setText("1");
            sheet.m_digRotation.SetAngles(30, 0, 0);
            ClickSheetButton(sheet, IDCANCEL);
        });
    CVeltrixDoc doc;
    doc.OnExportComposites();
    EXPECT_TRUE(driver.AllStepsRan());
    EXPECT_TRUE(files.Requests().empty());
    EXPECT_FALSE(doc.IsModified());
    EXPECT_EQ(g_projectSettings.m_dExportMaxX, dMaxXBefore);
    EXPECT_EQ(g_projectSettings.m_exportColumnLayout, exportLayoutBefore);
    EXPECT_EQ(g_envelopeSet.m_digRotation.GetTheta(), 0.0);
}

TEST(ExportCompositesCommand, EachScreeningMethodWritesTheCompositesOfItsEnvelope)
{
    const struct
    {
        int nMethod;
        std::string rows;
    } cases[] = {
        {0, kP1 + kP2 + kP3 + kP4},
        {1, kP1 + kP3},
        {2, kP2 + kP3},
        {3, kP3},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.nMethod);
        ResetTestGlobals();
        UseExportProject();
        g_projectSettings.m_nExportScreeningMethod = c.nMethod;
        ScriptedInteraction::Installed().QueueAnswer(IDYES);
        TempDir dir;
        ScriptedFlatFileDialogs::Install().ChooseFile(dir.File("out.csv").str());
        QString caption;
        QStringList pages;
        ModalDriver driver;
        driver.Then<CSettingsPropertySheet>(
            [&](CSettingsPropertySheet& sheet)
            {
                caption = sheet.windowTitle();
                for (int i = 0; i < sheet.GetPageCount(); ++i)
                    pages.append(QString::fromUtf8(sheet.GetPage(i)->GetCaption().GetString()));
                ClickSheetButton(sheet, IDOK);
            });
        CVeltrixDoc doc;
        doc.OnExportComposites();
        EXPECT_TRUE(driver.AllStepsRan());
        EXPECT_EQ(caption, "Export Composites");
        EXPECT_EQ(pages, QStringList({"Sample Extents", "Composite Export"}));
        EXPECT_EQ(TempDir::Read(dir.File("out.csv")), kHeader + c.rows);
        EXPECT_TRUE(doc.IsModified());
        EXPECT_EQ(g_envelopeSet.m_nNbEnvelopes, 0);
        for (INT_PTR i = 0; i < g_compositeSet.m_aColumnNames.GetSize(); ++i)
            EXPECT_EQ(g_compositeSet.m_aColumnDisplayNames[i], g_compositeSet.m_aColumnNames[i]);
    }
}

// A grade-times-thickness project stores each composite's thickness where a
// 3-D project keeps Z: the envelope exports the composites where their X and
// Y lie in it, whatever their thickness and the bench of the block grid.
TEST(ExportCompositesCommand, AThicknessProjectExportsTheCompositesWhoseXAndYLieInTheEnvelope)
{
    for (const double dBenchZ : {0.0, 2.0})
    {
        SCOPED_TRACE(dBenchZ);
        ResetTestGlobals();
        UseProject(kInputDataGradeThickness, {{"Cu", -999.0}});
        AddThicknessHoles(g_compositeSet, 1, [](double dThickness) { return dThickness; });
        SetThicknessGrid(g_blockModel, dBenchZ);
        g_krigeSettings.m_bBlockModelDefined = 1;
        g_projectSettings.m_aAssayMinLimits[0] = 0.0;
        g_projectSettings.m_aAssayMaxLimits[0] = 100.0;
        g_projectSettings.m_nExportScreeningMethod = 1;
        g_projectSettings.m_strExportL3DFile = ScreeningFixture(kThicknessPartL3D);
        TempDir dir;
        CVeltrixDoc doc;
        ASSERT_TRUE(ExportWithTheSheetAccepted(doc, dir.File("out.csv")));
        EXPECT_EQ(RowNames(TempDir::Read(dir.File("out.csv"))), HolesInThicknessPart());
    }
}

TEST(ExportCompositesCommand, LimitsShownAreStoredUnderTheirAssayAndWrittenFile)
{
    UseExportProject();
    g_projectSettings.m_aAssayMinLimits[2] = 0.25;
    g_projectSettings.m_aAssayMaxLimits[2] = 0.75;
    ScriptedInteraction::Installed().QueueAnswer(IDYES);
    TempDir dir;
    ScriptedFlatFileDialogs::Install().ChooseFile(dir.File("out.csv").str());
    QStringList secondRow;
    QString minShownForThird;
    QString minShownBackOnSecond;
    ModalDriver driver;
    driver.Then<CSettingsPropertySheet>(
        [&](CSettingsPropertySheet& sheet)
        {
            const QWidget& page = *sheet.GetActivePage();
            const auto Edit = [&](int nID) { return qobject_cast<QLineEdit*>(FindControl(page, nID)); };
            auto* pCombo = qobject_cast<QComboBox*>(FindControl(page, CExportLimitsPage::IDC_ASSAY_COMBO));
            auto* pList = qobject_cast<QTableWidget*>(FindControl(page, CExportLimitsPage::IDC_ASSAY_LIST));
            pCombo->setCurrentIndex(1);
            Edit(CExportLimitsPage::IDC_MIN_VALUE_EDIT)->setText("5.5");
            Edit(CExportLimitsPage::IDC_MAX_VALUE_EDIT)->setText("7");
            pCombo->setCurrentIndex(2);
            minShownForThird = Edit(CExportLimitsPage::IDC_MIN_VALUE_EDIT)->text();
            pCombo->setCurrentIndex(1);
            minShownBackOnSecond = Edit(CExportLimitsPage::IDC_MIN_VALUE_EDIT)->text();
            for (int c = 0; c < 3; ++c)
                secondRow.append(pList->item(1, c)->text());
            // Clicking the first row while the second's values are shown keeps them under the second.
            Edit(CExportLimitsPage::IDC_MAX_VALUE_EDIT)->setText("6.5");
            pList->selectRow(0);
            emit pList->cellClicked(0, 0);
            EXPECT_EQ(pCombo->currentIndex(), 0);
            EXPECT_EQ(Edit(CExportLimitsPage::IDC_MAX_VALUE_EDIT)->text().toDouble(), 100.0);
            Edit(CExportLimitsPage::IDC_MAX_Y_EDIT)->setText("3");
            ClickSheetButton(sheet, IDOK);
        });
    CVeltrixDoc doc;
    doc.OnExportComposites();
    EXPECT_TRUE(driver.AllStepsRan());
    EXPECT_EQ(minShownForThird.toDouble(), 0.25);
    EXPECT_EQ(minShownBackOnSecond.toDouble(), 5.5);
    EXPECT_EQ(secondRow, QStringList({"Au", "5.5000", "7.0000"}));
    EXPECT_EQ(g_projectSettings.m_aAssayMinLimits[1], 5.5);
    EXPECT_EQ(g_projectSettings.m_aAssayMaxLimits[1], 6.5);
    EXPECT_EQ(g_projectSettings.m_dExportMaxY, 3.0);
    // Au from 5.5 to 6.5 and Y up to 3 keep P2 alone (Y 3, bound included).
    EXPECT_EQ(TempDir::Read(dir.File("out.csv")), kHeader + kP2);
}

// A minimum typed above its maximum keeps the page open, naming the assay, on
// leaving it for the next page and on OK; mended, the export takes the limits.
TEST(ExportCompositesCommand, InvertedAssayLimitsAreRefusedNamingTheAssay)
{
    UseExportProject();
    g_projectSettings.m_nExportScreeningMethod = 0;
    ScriptedInteraction& scripted = ScriptedInteraction::Installed();
    scripted.QueueAnswer(IDYES);
    TempDir dir;
    ScriptedFlatFileDialogs::Install().ChooseFile(dir.File("out.csv").str());
    bool bStayedOnLeaving = false, bOpenAfterOk = false;
    ModalDriver driver;
    driver.Then<CSettingsPropertySheet>(
        [&](CSettingsPropertySheet& sheet)
        {
            CPropertyPage& page = *sheet.GetActivePage();
            const auto Edit = [&](int nID) { return qobject_cast<QLineEdit*>(FindControl(page, nID)); };
            Edit(CExportLimitsPage::IDC_MIN_VALUE_EDIT)->setText("9");
            Edit(CExportLimitsPage::IDC_MAX_VALUE_EDIT)->setText("6.8885");
            sheet.SetActivePage(1);
            bStayedOnLeaving = sheet.GetActivePage() == &page;
            ClickSheetButton(sheet, IDOK);
            bOpenAfterOk = sheet.isVisible();
            Edit(CExportLimitsPage::IDC_MIN_VALUE_EDIT)->setText("2");
            ClickSheetButton(sheet, IDOK);
        });
    CVeltrixDoc doc;
    doc.OnExportComposites();
    EXPECT_TRUE(driver.AllStepsRan());
    EXPECT_TRUE(bStayedOnLeaving);
    EXPECT_TRUE(bOpenAfterOk);
    const CString strRefusal =
        "The Minimum Value for Assay Cu cut-offs can not be greater than the Maximum Value.";
    ASSERT_EQ(scripted.Messages().size(), 3u);
    for (size_t i = 1; i < 3; ++i)
    {
        EXPECT_EQ(scripted.Messages()[i].strText, strRefusal);
        EXPECT_EQ(scripted.Messages()[i].nType, static_cast<UINT>(MB_ICONINFORMATION));
    }
    // Cu from 2 to 6.8885 keeps P2, P3 and P4.
    EXPECT_EQ(TempDir::Read(dir.File("out.csv")), kHeader + kP2 + kP3 + kP4);
}

TEST(ExportCompositesCommand, AScreeningFileThatCannotBeReadIsNamedAndNoFileIsWritten)
{
    for (const int nMethod : {1, 2, 3})
    {
        SCOPED_TRACE(nMethod);
        ResetTestGlobals();
        UseExportProject();
        TempDir dir;
        const CString strMissing = dir.File("missing.file");
        ProjectSettings& settings = g_projectSettings;
        settings.m_nExportScreeningMethod = nMethod;
        CString& strScreeningFile = nMethod == 1   ? settings.m_strExportL3DFile
                                    : nMethod == 2 ? settings.m_strEnvelopeFile
                                                   : settings.m_strExportBlockFile;
        strScreeningFile = strMissing;
        const CString strOutput = dir.Write("out.csv", "former\n");
        ScriptedInteraction& scripted = ScriptedInteraction::Installed();
        CVeltrixDoc doc;
        EXPECT_TRUE(ExportWithTheSheetAccepted(doc, strOutput));
        ASSERT_EQ(scripted.Messages().size(), 2u);
        EXPECT_EQ(scripted.Messages()[1].strText, "Error Opening File " + strMissing);
        EXPECT_TRUE(ScriptedFlatFileDialogs::Installed().Requests().empty());
        EXPECT_EQ(TempDir::Read(strOutput), "former\n");
        EXPECT_EQ(g_envelopeSet.m_aEnvelopes.GetSize(), 0);
        // The sheet's settings were taken all the same.
        EXPECT_TRUE(doc.IsModified());
    }
}

// Escape halfway through an export screened by an envelope, after a sheet whose
// limits were changed: the project keeps every byte, the composites their
// envelope numbers and the envelope set its ".dig" layout among them, it is
// not marked modified, and the status bar says that the former file was left
// as it was. The same for every screening method.
TEST(ExportCompositesCommand, EscapeLeavesTheProjectByteForByteAndUnmodifiedAndSaysSo)
{
    for (const int nMethod : {1, 2, 3})
    {
        SCOPED_TRACE(nMethod);
        ResetTestGlobals();
        UseExportProject();
        g_projectSettings.m_nExportScreeningMethod = nMethod;
        for (INT_PTR i = 0; i < g_compositeSet.m_aComposites.GetSize(); ++i)
            g_compositeSet.m_aComposites[i].m_nEnvelope = 5;
        const std::vector<BYTE> before = ProjectImage();
        TempDir dir;
        const CString strOutput = dir.Write("out.csv", "former\n");
        ScriptedInteraction& scripted = ScriptedInteraction::Installed();
        scripted.QueueAnswer(IDYES);
        ScriptedFlatFileDialogs::Install().ChooseFile(strOutput.str());
        ModalDriver driver;
        driver.Then<CSettingsPropertySheet>(
            [&](CSettingsPropertySheet& sheet)
            {
                qobject_cast<QLineEdit*>(
                    FindControl(*sheet.GetActivePage(), CExportLimitsPage::IDC_MAX_Y_EDIT))
                    ->setText("3");
                // Escape once the export has begun writing (the command pumps 17
                // times in all, the export's window its last 9): seen before P4.
                scripted.PressEscapeAtPump(14);
                ClickSheetButton(sheet, IDOK);
            });
        CVeltrixDoc doc;

        doc.OnExportComposites();

        EXPECT_TRUE(driver.AllStepsRan());
        EXPECT_EQ(TempDir::Read(strOutput), "former\n");
        EXPECT_FALSE(doc.IsModified());
        EXPECT_TRUE(ProjectImage() == before);
        for (INT_PTR i = 0; i < g_compositeSet.m_aComposites.GetSize(); ++i)
            EXPECT_EQ(g_compositeSet.m_aComposites[i].m_nEnvelope, 5);
        ASSERT_EQ(scripted.StatusTexts().size(), 1u);
        EXPECT_EQ(scripted.StatusTexts()[0],
                  "Composite export stopped: " + strOutput + " was left as it was.");
    }
}

// A ".L3D", ".dig" or block-file envelope is built on the block grid: without
// the block model the export refuses, before any file is chosen.
TEST(ExportCompositesCommand, AnEnvelopeWithoutTheBlockModelIsRefusedAndNothingIsWritten)
{
    for (const int nMethod : {1, 2, 3})
    {
        SCOPED_TRACE(nMethod);
        ResetTestGlobals();
        UseExportProject();
        g_krigeSettings.m_bBlockModelDefined = 0;
        g_projectSettings.m_nExportScreeningMethod = nMethod;
        TempDir dir;
        const CString strOutput = dir.Write("out.csv", "former\n");
        ScriptedInteraction& scripted = ScriptedInteraction::Installed();
        CVeltrixDoc doc;

        EXPECT_TRUE(ExportWithTheSheetAccepted(doc, strOutput));

        ASSERT_EQ(scripted.Messages().size(), 2u);
        EXPECT_EQ(scripted.Messages()[1].strText,
                  "The block model has not been set up.  This is needed for screening with Envelopes\n\n"
                  "The Block Model can be set through the Kriging Settings dialog.");
        EXPECT_EQ(scripted.Messages()[1].nType, static_cast<UINT>(MB_OK | MB_ICONSTOP));
        EXPECT_TRUE(ScriptedFlatFileDialogs::Installed().Requests().empty());
        EXPECT_EQ(TempDir::Read(strOutput), "former\n");
    }
}

TEST(ExportCompositesCommand, BlockFileFormatShowsTheExportLayoutWithOrWithoutAFileNamed)
{
    // The export's own block layout, told apart from the default one.
    const struct
    {
        const char* pszName;
        bool bFileNamed;
    } cases[] = {{"NoFileNamed", false}, {"FileNamed", true}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.pszName);
        UseExportProject();
        g_projectSettings.m_exportBlockLayout.m_anPositions[0] = 2;
        if (!c.bFileNamed)
            g_projectSettings.m_strExportBlockFile.Empty();
        ScriptedInteraction::Installed().QueueAnswer(IDYES);
        QStringList fields;
        QString position, preview;
        ModalDriver driver;
        driver.Then<CSettingsPropertySheet>(
            [&](CSettingsPropertySheet& sheet)
            {
                auto* pTabs = sheet.findChild<QTabBar*>();
                for (int i = 0; i < pTabs->count(); ++i)
                    if (pTabs->tabText(i) == "Composite Export")
                        pTabs->setCurrentIndex(i);
                SheetUser user(sheet);
                user.Click(CExportScreeningPage::IDC_BLOCK_RADIO);
                ModalDriver format;
                format.Then<CFormatInputDialog>(
                    [&](CFormatInputDialog& dialog)
                    {
                        const auto* pCombo =
                            qobject_cast<QComboBox*>(dialog.GetDlgItem(CFormatInputDialog::IDC_FIELD_COMBO));
                        for (int i = 0; i < pCombo->count(); ++i)
                            fields << pCombo->itemText(i);
                        position =
                            qobject_cast<QLineEdit*>(dialog.GetDlgItem(CFormatInputDialog::IDC_POSITION_EDIT))
                                ->text();
                        preview = qobject_cast<QPlainTextEdit*>(
                                      dialog.GetDlgItem(CFormatInputDialog::IDC_FILE_DISPLAY))
                                      ->toPlainText();
                        dialog.findChild<QPushButton*>(ControlName(IDCANCEL))->click();
                    });
                user.Click(CExportScreeningPage::IDC_FORMATBLOCK_BUTTON);
                EXPECT_TRUE(format.AllStepsRan());
                ClickSheetButton(sheet, IDCANCEL);
            });
        CVeltrixDoc doc;
        doc.OnExportComposites();
        EXPECT_TRUE(driver.AllStepsRan());
        EXPECT_EQ(fields, (QStringList{"IX (Column)", "IY (Row)", "IZ (Bench)"}));
        EXPECT_EQ(position, "2");
        // The preview shows the file's lines under the rulers.
        EXPECT_EQ(preview.contains("  3  3  1"), c.bFileNamed);
    }
}

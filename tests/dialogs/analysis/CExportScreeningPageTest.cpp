#include "dialogs/analysis/CExportScreeningPage.h"

#include "dialogs/analysis/CSettingsPropertySheet.h"
#include "dialogs/estimation/CFormatOutputDialog.h"
#include "platform/core/MessageBox.h"
#include "support/ModalDriver.h"
#include "support/TempDir.h"
#include "support/core/ScriptedRotationParamsDialog.h"
#include "support/platform/ScriptedInteraction.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

#include <filesystem>

TEST(ExportScreeningPage, BrowseTakesAWritableFileWithoutTouchingItAndRefusesOneThatIsNot)
{
    TempDir dir;
    const CString strExisting = dir.Write("kept.cmp", "data\n");
    const CString strNew = dir.File("new.cmp");
    const CString strUnwritable = dir.File("no-folder/out.cmp");
    ScriptedInteraction& scripted = ScriptedInteraction::Installed();
    CSettingsPropertySheet sheet("Export Composites");
    CExportScreeningPage page;
    page.m_pSheet = &sheet;

    scripted.QueueFileName(strExisting);
    page.OnExportBrowseButton();
    EXPECT_EQ(sheet.m_settings.m_strExportFile, strExisting);
    EXPECT_EQ(TempDir::Read(strExisting), "data\n");

    scripted.QueueFileName(strNew);
    page.OnExportBrowseButton();
    EXPECT_EQ(page.m_strExportFile, strNew);
    EXPECT_EQ(sheet.m_settings.m_strExportFile, strNew);
    EXPECT_FALSE(std::filesystem::exists(strNew.str()));
    ASSERT_EQ(scripted.FileDialogs().size(), 2u);
    EXPECT_EQ(scripted.FileDialogs()[1].request.strTitle, "Save Composite Dataset File");

    scripted.QueueFileName(strUnwritable);
    page.OnExportBrowseButton();
    EXPECT_TRUE(page.m_strExportFile.IsEmpty());
    EXPECT_EQ(sheet.m_settings.m_strExportFile, strNew);
    ASSERT_EQ(scripted.Messages().size(), 1u);
    EXPECT_EQ(scripted.Messages()[0].strText, "Error Opening File " + strUnwritable);

    scripted.QueueFileCancel();
    page.OnExportBrowseButton();
    EXPECT_EQ(sheet.m_settings.m_strExportFile, strNew);
}

namespace
{
// Runs the export layout dialog, changing the second column's width to 12,
// with the rotate box ticked or not, ended by the button.
void RunFormat(CExportScreeningPage& page, bool bRotate, int nButton)
{
    ModalDriver driver;
    driver.Then<CFormatOutputDialog>(
        [&](CFormatOutputDialog& dialog)
        {
            auto* pRotate =
                qobject_cast<QCheckBox*>(dialog.GetDlgItem(CFormatOutputDialog::IDC_ROTATE_CHECK));
            EXPECT_FALSE(pRotate->isHidden());
            pRotate->setChecked(bRotate);
            qobject_cast<QComboBox*>(dialog.GetDlgItem(CFormatOutputDialog::IDC_FIELD_COMBO))
                ->setCurrentIndex(1);
            auto* pLength = qobject_cast<QLineEdit*>(dialog.GetDlgItem(CFormatOutputDialog::IDC_LENGTH_EDIT));
            pLength->setText("12");
            emit pLength->editingFinished();
            qobject_cast<QPushButton*>(dialog.GetDlgItem(nButton))->click();
        });
    page.OnExportFormatButton();
    EXPECT_TRUE(driver.AllStepsRan());
}
} // namespace

TEST(ExportScreeningPage, FormatEditsTheExportLayoutAndCancelInEitherDialogDropsIt)
{
    CSettingsPropertySheet sheet("Export Composites");
    CExportScreeningPage page;
    page.m_pSheet = &sheet;
    ColumnLayout& layout = sheet.m_settings.m_exportColumnLayout;
    layout = ColumnLayout();
    layout.Add("Name", 1, 10, 0);
    layout.Add("X", 11, 10, 2);
    ScriptedRotationParamsDialog& rotations = ScriptedRotationParamsDialog::Installed();

    RunFormat(page, false, IDCANCEL);
    EXPECT_EQ(layout.m_anLengths[1], 10);

    rotations.QueueCancel();
    RunFormat(page, true, IDOK);
    EXPECT_EQ(layout.m_anLengths[1], 10);

    CDialogRotationParams turned;
    turned.m_dTheta = 30;
    rotations.QueueOK(turned);
    RunFormat(page, true, IDOK);
    EXPECT_EQ(layout.m_anLengths[1], 12);
    EXPECT_EQ(layout.m_astrNames[1], "X");
    EXPECT_EQ(sheet.m_exportRotation.GetTheta(), 30.0);
    EXPECT_EQ(rotations.UnscriptedCount(), 0);
}

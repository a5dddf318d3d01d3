#include "dialogs/estimation/CKrigeOutputPage.h"

#include "KrigingSheetUser.h"
#include "dialogs/estimation/CFormatOutputDialog.h"
#include "platform/core/CFileDialog.h"
#include "platform/core/MessageBox.h"
#include "support/TempDir.h"
#include "support/platform/ScriptedInteraction.h"

#include <gtest/gtest.h>

#include <QComboBox>

namespace
{
using enum CKrigeOutputPage::ControlID;

struct OutputSheet
{
    OutputSheet() { sheet.SetActivePage(&page); }
    CKrigingPropertySheet sheet;
    CKrigeOutputPage& page = sheet.m_outputPage;
};

QStringList FieldNames(CFormatOutputDialog& dialog)
{
    QStringList names;
    auto* pCombo = qobject_cast<QComboBox*>(dialog.GetDlgItem(CFormatOutputDialog::IDC_FIELD_COMBO));
    for (int i = 0; i < pCombo->count(); ++i)
        names << pCombo->itemText(i);
    return names;
}

void TypeAndLeave(CFormatOutputDialog& dialog, int nID, const char* pszText)
{
    auto* pEdit = qobject_cast<QLineEdit*>(dialog.GetDlgItem(nID));
    pEdit->setText(pszText);
    emit pEdit->editingFinished();
}
} // namespace

TEST(KrigeOutputPage, BrowseTestOpensWithoutTruncatingAndAFileThatDoesNotOpenEmptiesTheName)
{
    ScriptedInteraction& ui = ScriptedInteraction::Installed();
    TempDir dir;
    const std::string kBlocks = "  1  1  1  4    1.2500\n  2  1  1  3    0.7500\n";
    const CString existing = dir.Write("kriged.blk", kBlocks);
    const CString unwritable = dir.File("no-such-folder/kriged.blk");
    ui.QueueFileName(existing);
    ui.QueueFileName(unwritable);
    OutputSheet fixture;
    QString shownAfterGood, shownAfterBad;
    CString copyAfterBad;
    const INT_PTR nResult = RunKrigingSheet(fixture.sheet,
                                            [&](KrigingSheetUser& user)
                                            {
                                                user.Click(IDC_BROWSE_BUTTON);
                                                shownAfterGood = user.Text(IDC_FILENAME_EDIT);
                                                user.Click(IDC_BROWSE_BUTTON);
                                                shownAfterBad = user.Text(IDC_FILENAME_EDIT);
                                                copyAfterBad = fixture.sheet.m_settings.m_strOutputBlockFile;
                                                user.Press(IDOK);
                                            });
    ASSERT_EQ(nResult, IDOK);
    EXPECT_EQ(shownAfterGood, QString::fromUtf8(existing.GetString()));
    EXPECT_EQ(TempDir::Read(existing), kBlocks);
    EXPECT_EQ(shownAfterBad, "");
    // The copy holds the failed name until the page is left with its empty edit.
    EXPECT_EQ(copyAfterBad, unwritable);
    EXPECT_EQ(fixture.sheet.m_settings.m_strOutputBlockFile, "");
    ASSERT_EQ(ui.Messages().size(), 1u);
    EXPECT_EQ(ui.Messages()[0].strText, "Error Opening File " + unwritable);
    EXPECT_EQ(ui.Messages()[0].nType, static_cast<UINT>(MB_ICONEXCLAMATION));
    ASSERT_EQ(ui.FileDialogs().size(), 2u);
    const FileDialogRequest& request = ui.FileDialogs()[0].request;
    EXPECT_FALSE(request.bOpenFileDialog);
    EXPECT_TRUE(request.dwFlags & OFN_OVERWRITEPROMPT);
    EXPECT_EQ(request.strTitle, "Open Block Datafile");
    EXPECT_EQ(request.strDefExt, "blk");
    EXPECT_EQ(request.strFilter, "Block Dataset Files (*.blk)|*.blk|All Files (*.*)|*.*||");
}

TEST(KrigeOutputPage, FormatNamesTheColumnsAndTheirNumbersStayWithTheirIndex)
{
    OutputSheet fixture;
    KrigeSettings& settings = fixture.sheet.m_settings;
    settings.m_nKrigingType = KrigeSettings::Ordinary;
    settings.m_strVariable1 = "Cu";
    settings.m_nBlockLimitsType = KrigeSettings::ScreenBlockFile;
    settings.m_nBlockFileVariables = 3;
    for (const char* pszName : {"Local Mean", "Block Variable #2", "Block Variable #3"})
        settings.m_inputLayout.Add(pszName, 0, 0, 0);
    const ColumnLayout before = settings.m_outputLayout;
    QStringList firstFields, secondFields;
    ColumnLayout afterEdit;

    ModalDriver driver;
    driver
        .Then<CKrigingPropertySheet>([&](CKrigingPropertySheet& shown)
                                     { KrigingSheetUser(shown).ClickAfterStep(IDC_FORMAT_BUTTON); })
        .Then<CFormatOutputDialog>(
            [&](CFormatOutputDialog& dialog)
            {
                firstFields = FieldNames(dialog);
                qobject_cast<QComboBox*>(dialog.GetDlgItem(CFormatOutputDialog::IDC_FIELD_COMBO))
                    ->setCurrentIndex(4);
                TypeAndLeave(dialog, CFormatOutputDialog::IDC_POSITION_EDIT, "30");
                TypeAndLeave(dialog, CFormatOutputDialog::IDC_LENGTH_EDIT, "12");
                qobject_cast<QPushButton*>(dialog.GetDlgItem(IDOK))->click();
            })
        .Then<CKrigingPropertySheet>(
            [&](CKrigingPropertySheet& shown)
            {
                afterEdit = shown.m_settings.m_outputLayout;
                // Another kriged variable and limits, as the earlier pages would set them.
                shown.m_settings.m_strVariable1 = "Au";
                shown.m_settings.m_nBlockLimitsType = KrigeSettings::ScreenL3DFile;
                KrigingSheetUser(shown).ClickAfterStep(IDC_FORMAT_BUTTON);
            })
        .Then<CFormatOutputDialog>(
            [&](CFormatOutputDialog& dialog)
            {
                secondFields = FieldNames(dialog);
                TypeAndLeave(dialog, CFormatOutputDialog::IDC_POSITION_EDIT, "99");
                qobject_cast<QPushButton*>(dialog.GetDlgItem(IDCANCEL))->click();
            })
        .Then<CKrigingPropertySheet>([&](CKrigingPropertySheet& shown)
                                     { KrigingSheetUser(shown).Press(IDOK); });
    ASSERT_EQ(fixture.sheet.DoModal(), IDOK);
    EXPECT_TRUE(driver.AllStepsRan());

    // Column 6, the place-holder of ordinary kriging, is not offered.
    EXPECT_EQ(firstFields,
              (QStringList{"IX (Column)", "IY (Row)", "IZ (Bench)", "Number of Samples", "Grade Cu",
                           "Std Error Cu", "Local Mean", "Block Variable #2", "Block Variable #3"}));
    ASSERT_EQ(afterEdit.m_astrNames.GetSize(), 10);
    EXPECT_EQ(afterEdit.m_astrNames[6], "Blank Place-holder");
    EXPECT_EQ(afterEdit.m_anPositions.GetSize(), 15);
    EXPECT_EQ(afterEdit.m_anPositions[4], 30);
    EXPECT_EQ(afterEdit.m_anLengths[4], 12);
    EXPECT_EQ(afterEdit.m_anDecimals[4], before.m_anDecimals[4]);
    EXPECT_EQ(afterEdit.m_anPositions[5], before.m_anPositions[5]);

    EXPECT_EQ(secondFields, (QStringList{"IX (Column)", "IY (Row)", "IZ (Bench)", "Number of Samples",
                                         "Grade Au", "Std Error Au"}));
    const KrigeSettings& s = fixture.sheet.m_settings;
    EXPECT_EQ(s.m_nBlockFileVariables, 0);
    // Cancelled: the new names stay, the numbers are those of before, by index.
    ASSERT_EQ(s.m_outputLayout.m_astrNames.GetSize(), 7);
    EXPECT_EQ(s.m_outputLayout.m_astrNames[4], "Grade Au");
    EXPECT_EQ(s.m_outputLayout.m_anPositions[0], before.m_anPositions[0]);
    EXPECT_EQ(s.m_outputLayout.m_anPositions[4], 30);
    EXPECT_EQ(s.m_outputLayout.m_anPositions.GetSize(), 15);
}

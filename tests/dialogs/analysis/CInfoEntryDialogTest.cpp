#include "dialogs/analysis/CInfoEntryDialog.h"
#include "data/ProjectSettings.h"
#include "dialogs/analysis/CVariogramSaveDialog.h"
#include "platform/core/MessageBox.h"
#include "platform/qt/DialogControls.h"
#include "support/ModalDriver.h"
#include "support/platform/ScriptedInteraction.h"

#include <gtest/gtest.h>

#include <QLineEdit>
#include <QPushButton>

namespace
{
const char kReplaceQuestion[] = "A variogram named Main is already saved.\nReplace the existing variogram?";

void Type(QDialog& dialog, int nID, const char* pszText)
{
    qobject_cast<QLineEdit*>(FindControl(dialog, nID))->setText(QString::fromUtf8(pszText));
}

void Press(QDialog& dialog, int nID)
{
    qobject_cast<QPushButton*>(FindControl(dialog, nID))->click();
}

// Runs the entry dialog with the names Main and Other, typing each text in turn
// and pressing OK (Cancel for the last when bCancelLast), answering the queued questions.
INT_PTR RunEntry(CInfoEntryDialog& entry, std::vector<const char*> texts, bool bCancelLast = false)
{
    entry.m_aNames.Add("Main");
    entry.m_aNames.Add("Other");
    ModalDriver driver;
    for (size_t i = 0; i < texts.size(); ++i)
        driver.Then<CInfoEntryDialog>(
            [=](CInfoEntryDialog& dialog)
            {
                Type(dialog, CInfoEntryDialog::IDC_VALUE, texts[i]);
                Press(dialog, bCancelLast && i + 1 == texts.size() ? IDCANCEL : IDOK);
            });
    return entry.DoModal();
}
} // namespace

TEST(InfoEntryDialog, ShowsThePromptAndValueAndWithoutNamesTakesAnyText)
{
    CInfoEntryDialog entry;
    entry.m_strPrompt = "Number of fields :";
    entry.m_strValue = "12";
    CString strPrompt, strShown;
    ModalDriver driver;
    driver.Then<CInfoEntryDialog>(
        [&](CInfoEntryDialog& dialog)
        {
            strPrompt = GetControlText(*FindControl(dialog, CInfoEntryDialog::IDC_PROMPT));
            strShown = GetControlText(*FindControl(dialog, CInfoEntryDialog::IDC_VALUE));
            Type(dialog, CInfoEntryDialog::IDC_VALUE, "");
            Press(dialog, IDOK);
        });
    EXPECT_EQ(entry.DoModal(), IDOK);
    EXPECT_EQ(strPrompt, "Number of fields :");
    EXPECT_EQ(strShown, "12");
    EXPECT_EQ(entry.m_strValue, "");
    EXPECT_TRUE(ScriptedInteraction::Installed().Messages().empty());
}

TEST(InfoEntryDialog, AnExistingNameIsTakenOnlyAfterYes)
{
    ScriptedInteraction& ui = ScriptedInteraction::Installed();
    ui.QueueAnswer(IDNO);
    ui.QueueAnswer(IDYES);
    CInfoEntryDialog entry;
    EXPECT_EQ(RunEntry(entry, {"Main", "Main"}), IDOK);
    EXPECT_EQ(entry.m_strValue, "Main");
    ASSERT_EQ(ui.Messages().size(), 2u);
    EXPECT_EQ(ui.Messages()[0].strText, kReplaceQuestion);
    EXPECT_EQ(ui.Messages()[0].nType, MB_YESNO | MB_ICONQUESTION);
    EXPECT_EQ(ui.UnscriptedCount(), 0);
}

TEST(InfoEntryDialog, OtherCaseIsANewNameAndCancelNeverAsks)
{
    ScriptedInteraction& ui = ScriptedInteraction::Installed();
    CInfoEntryDialog entry;
    EXPECT_EQ(RunEntry(entry, {"main"}), IDOK);
    EXPECT_EQ(entry.m_strValue, "main");
    CInfoEntryDialog cancelled;
    EXPECT_EQ(RunEntry(cancelled, {"Main"}, true), IDCANCEL);
    EXPECT_TRUE(ui.Messages().empty());
}

TEST(VariogramSaveDialog, BlankNameIsRefusedAndANewNameTakesTheLibrarySize)
{
    ScriptedInteraction& ui = ScriptedInteraction::Installed();
    g_projectSettings.m_aSavedVariograms.SetSize(2);
    g_projectSettings.m_aSavedVariograms[1].m_strName = "Main";
    CVariogramSaveDialog save;
    CString strProposed;
    ModalDriver driver;
    driver
        .Then<CVariogramSaveDialog>(
            [&](CVariogramSaveDialog& dialog)
            {
                strProposed = GetControlText(*FindControl(dialog, CVariogramSaveDialog::IDC_NAME));
                Type(dialog, CVariogramSaveDialog::IDC_NAME, "   ");
                Press(dialog, IDOK);
            })
        .Then<CVariogramSaveDialog>(
            [&](CVariogramSaveDialog& dialog)
            {
                Type(dialog, CVariogramSaveDialog::IDC_NAME, " Fresh ");
                Press(dialog, IDOK);
            });
    EXPECT_EQ(save.DoModal(), IDOK);
    EXPECT_EQ(strProposed, "New Variogram");
    ASSERT_EQ(ui.Messages().size(), 1u);
    EXPECT_EQ(ui.Messages()[0].strText, "You must enter a name for the variogram.");
    EXPECT_EQ(save.m_strName, "Fresh");
    EXPECT_EQ(save.m_nIndex, 2);
}

TEST(VariogramSaveDialog, AnExistingNameReturnsItsIndexAfterYes)
{
    ScriptedInteraction& ui = ScriptedInteraction::Installed();
    ui.QueueAnswer(IDYES);
    g_projectSettings.m_aSavedVariograms.SetSize(3);
    g_projectSettings.m_aSavedVariograms[1].m_strName = "Main";
    g_projectSettings.m_aSavedVariograms[2].m_strName = "Main";
    CVariogramSaveDialog save;
    ModalDriver driver;
    driver.Then<CVariogramSaveDialog>(
        [&](CVariogramSaveDialog& dialog)
        {
            Type(dialog, CVariogramSaveDialog::IDC_NAME, "Main");
            Press(dialog, IDOK);
        });
    EXPECT_EQ(save.DoModal(), IDOK);
    EXPECT_EQ(save.m_nIndex, 1);
    ASSERT_EQ(ui.Messages().size(), 1u);
    EXPECT_EQ(ui.Messages()[0].strText, kReplaceQuestion);
}

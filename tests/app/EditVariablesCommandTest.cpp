#include "app/CVeltrixDoc.h"
#include "app/Resource.h"
#include "data/KrigeSettings.h"
#include "data/ProjectSettings.h"
#include "dialogs/project/CVariableEditDialog.h"
#include "dialogs/project/CVariableLoadedDialog.h"
#include "platform/core/MessageBox.h"
#include "platform/qt/DialogControls.h"
#include "platform/qt/QtText.h"
#include "statistics/CorrelationSettings.h"
#include "support/ModalDriver.h"
#include "support/PressLater.h"
#include "support/core/CompositeProject.h"
#include "support/platform/ScriptedInteraction.h"

#include <gtest/gtest.h>

#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>

namespace
{
using EditDialog = CVariableEditDialog;
using EntryDialog = CVariableLoadedDialog;

const char* const kContinueQuestion =
    "Continuing will erase all calculated data and statistics.\nDo you want to continue?";
const char* const kRemoveQuestion = "Are you sure you wish to remove this variable?";

QTableWidget& List(EditDialog& dialog)
{
    return *qobject_cast<QTableWidget*>(dialog.GetDlgItem(EditDialog::IDC_VARIABLE_LIST));
}

QStringList Row(EditDialog& dialog, int nRow)
{
    QStringList texts;
    for (int nColumn = 0; nColumn < 3; ++nColumn)
        texts << List(dialog).item(nRow, nColumn)->text();
    return texts;
}

void Type(QDialog& dialog, int nID, const char* pszText)
{
    qobject_cast<QLineEdit*>(FindControl(dialog, nID))->setText(QString::fromUtf8(pszText));
}

void Press(QDialog& dialog, int nID)
{
    qobject_cast<QPushButton*>(FindControl(dialog, nID))->click();
}

void Enter(EntryDialog& entry, const char* pszName, const char* pszDefault, const char* pszMissing)
{
    Type(entry, EntryDialog::IDC_FIELD_NAME, pszName);
    Type(entry, EntryDialog::IDC_DEFAULT_VALUE, pszDefault);
    Type(entry, EntryDialog::IDC_MISSING_VALUE, pszMissing);
    Press(entry, IDOK);
}

// Cu (missing -999) and Au (missing -99), one scattergram and a kriged variable.
void TwoAssayProject()
{
    UseProject(0, {{"Cu", -999.0}, {"Au", -99.0}});
    g_correlationSettings.m_aCorrelations.SetSize(1);
    g_correlationSettings.m_nNbCorrelations = 1;
    g_krigeSettings.m_nVariable1 = 1;
    g_krigeSettings.m_strVariable1 = "Au";
    g_projectSettings.m_bRefillAssayCombo = 0;
}

std::vector<CString> AssayNames()
{
    std::vector<CString> names;
    for (const AssayInfo& assay : g_projectSettings.m_aAssays)
        names.push_back(assay.m_strName);
    return names;
}
} // namespace

// Au removed, Ag added, Cu renamed Copper, all in one visit of the dialog.
TEST(EditVariablesCommand, AppliesTheRenameAdditionAndRemovalAfterOK)
{
    TwoAssayProject();
    ScriptedInteraction& ui = ScriptedInteraction::Installed();
    ui.QueueAnswer(IDYES); // remove
    ui.QueueAnswer(IDYES); // continue
    CVeltrixDoc doc;
    QStringList first, added, removed, renamed;
    QStringList headers;
    ModalDriver driver;
    driver
        .Then<EditDialog>(
            [&](EditDialog& dialog)
            {
                EXPECT_EQ(dialog.windowTitle(), "Edit Variables");
                for (int i = 0; i < 3; ++i)
                    headers << List(dialog).horizontalHeaderItem(i)->text();
                first = Row(dialog, 0);
                PressLater(dialog, EditDialog::IDC_ADD_BUTTON);
            })
        .Then<EntryDialog>([](EntryDialog& entry) { Enter(entry, " Ag ", "1.5", "-5"); })
        .Then<EditDialog>(
            [&](EditDialog& dialog)
            {
                added = Row(dialog, 2);
                List(dialog).selectRow(1);
                Press(dialog, EditDialog::IDC_REMOVE_BUTTON);
                removed = Row(dialog, 1);
                List(dialog).selectRow(0);
                PressLater(dialog, EditDialog::IDC_EDIT_BUTTON);
            })
        .Then<EntryDialog>(
            [](EntryDialog& entry)
            {
                EXPECT_EQ(qobject_cast<QLineEdit*>(entry.GetDlgItem(EntryDialog::IDC_FIELD_NAME))->text(),
                          "Cu");
                Enter(entry, "Copper", "0.25", "-999");
            })
        .Then<EditDialog>(
            [&](EditDialog& dialog)
            {
                renamed = Row(dialog, 0);
                Press(dialog, IDOK);
            });
    EXPECT_TRUE(doc.OnCmdMsg(ID_OPTIONS_EDITVARIABLES));

    EXPECT_TRUE(driver.AllStepsRan());
    EXPECT_EQ(headers, QStringList({"Variable", "Default", "Missing"}));
    EXPECT_EQ(first, QStringList({"Cu", "0.0000", "-999.0000"}));
    EXPECT_EQ(added, QStringList({"Ag", "1.5000", "-5.0000"}));
    EXPECT_EQ(removed, QStringList({"REMOVED-Au", "0.0000", "-99.0000"}));
    EXPECT_EQ(renamed, QStringList({"Copper", "0.2500", "-999.0000"}));
    ASSERT_EQ(ui.Messages().size(), 2u);
    EXPECT_EQ(ui.Messages()[0].strText, kRemoveQuestion);
    EXPECT_EQ(ui.Messages()[1].strText, kContinueQuestion);
    EXPECT_EQ(ui.Messages()[1].nType, MB_YESNO | MB_ICONQUESTION);

    EXPECT_EQ(AssayNames(), (std::vector<CString>{"Copper", "Ag"}));
    EXPECT_EQ(g_projectSettings.m_nNbAssays, 2);
    EXPECT_EQ(g_projectSettings.m_aAssays[0].m_dDefaultValue, 0.25);
    EXPECT_EQ(g_projectSettings.m_aAssays[1].m_dMissingValue, -5.0);
    EXPECT_EQ(g_compositeSet.m_aColumnNames[g_compositeSet.m_nNbColumns], "Copper");
    EXPECT_EQ(g_correlationSettings.m_aCorrelations.GetSize(), 0);
    EXPECT_EQ(g_krigeSettings.m_nVariable1, 0);
    // The block file's columns name the assay kriged from now on.
    EXPECT_EQ(g_krigeSettings.m_strVariable1, "Copper");
    EXPECT_EQ(g_projectSettings.m_bRefillAssayCombo, 1);
    EXPECT_TRUE(doc.IsModified());
}

TEST(EditVariablesCommand, OKWithoutChangesAsksNothingKeepsScattergramsAndResetsTheKrigedVariable)
{
    TwoAssayProject();
    CVeltrixDoc doc;
    ModalDriver driver;
    driver.Then<EditDialog>([](EditDialog& dialog) { Press(dialog, IDOK); });
    doc.OnOptionsEditvariables();
    EXPECT_TRUE(driver.AllStepsRan());
    EXPECT_TRUE(ScriptedInteraction::Installed().Messages().empty());
    EXPECT_EQ(AssayNames(), (std::vector<CString>{"Cu", "Au"}));
    EXPECT_EQ(g_correlationSettings.m_aCorrelations.GetSize(), 1);
    EXPECT_EQ(g_krigeSettings.m_nVariable1, 0);
    EXPECT_EQ(g_krigeSettings.m_strVariable1, "Cu");
    EXPECT_TRUE(doc.IsModified());
}

// Cancel, and No to the closing question followed by Cancel, change nothing.
TEST(EditVariablesCommand, CancelAndNoLeaveTheProjectAsItWas)
{
    TwoAssayProject();
    ScriptedInteraction& ui = ScriptedInteraction::Installed();
    ui.QueueAnswer(IDYES); // remove
    ui.QueueAnswer(IDNO);  // continue
    CVeltrixDoc doc;
    ModalDriver driver;
    driver.Then<EditDialog>(
        [](EditDialog& dialog)
        {
            List(dialog).selectRow(0);
            Press(dialog, EditDialog::IDC_REMOVE_BUTTON);
            Press(dialog, IDOK);
            EXPECT_TRUE(dialog.isVisible());
            Press(dialog, IDCANCEL);
        });
    doc.OnOptionsEditvariables();
    EXPECT_TRUE(driver.AllStepsRan());
    EXPECT_EQ(AssayNames(), (std::vector<CString>{"Cu", "Au"}));
    EXPECT_EQ(g_krigeSettings.m_nVariable1, 1);
    EXPECT_FALSE(doc.IsModified());
}

// The entry dialog stays open on a value that is no number and on a name that
// another variable has; removing the last variable is refused before the question.
TEST(EditVariablesCommand, RefusesBadEntriesAndTheLastVariable)
{
    UseProject(0, {{"Cu", -999.0}});
    ScriptedInteraction& ui = ScriptedInteraction::Installed();
    EditDialog dialog;
    dialog.Fill(g_projectSettings);
    bool bOpenAfterText = false;
    bool bOpenAfterDuplicate = false;
    ModalDriver driver;
    driver
        .Then<EditDialog>(
            [](EditDialog& edit)
            {
                List(edit).selectRow(0);
                Press(edit, EditDialog::IDC_REMOVE_BUTTON);
                PressLater(edit, EditDialog::IDC_ADD_BUTTON);
            })
        .Then<EntryDialog>(
            [&](EntryDialog& entry)
            {
                Enter(entry, "Zn", "0", "none");
                bOpenAfterText = entry.isVisible();
                Enter(entry, "Cu ", "0", "-1");
                bOpenAfterDuplicate = entry.isVisible();
                Press(entry, IDCANCEL);
            })
        .Then<EditDialog>([](EditDialog& edit) { Press(edit, IDCANCEL); });
    EXPECT_EQ(dialog.DoModal(), IDCANCEL);
    EXPECT_TRUE(driver.AllStepsRan());
    EXPECT_TRUE(bOpenAfterText);
    EXPECT_TRUE(bOpenAfterDuplicate);
    ASSERT_EQ(ui.Messages().size(), 3u);
    EXPECT_EQ(ui.Messages()[0].strText, "You must define at least one assay.");
    EXPECT_EQ(ui.Messages()[2].strText, "A variable named Cu already exists.");
    EXPECT_EQ(dialog.GetSize(), 1);
    EXPECT_EQ(dialog.m_anState[0], AssayEditList::kUnchanged);
    EXPECT_EQ(dialog.m_bChanged, 0);
}

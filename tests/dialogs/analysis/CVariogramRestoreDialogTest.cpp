#include "dialogs/analysis/CVariogramRestoreDialog.h"
#include "data/ProjectSettings.h"
#include "dialogs/analysis/CInfoEntryDialog.h"
#include "platform/core/MessageBox.h"
#include "platform/qt/DialogControls.h"
#include "platform/qt/QtText.h"
#include "support/ModalDriver.h"
#include "support/PressLater.h"
#include "support/platform/ScriptedInteraction.h"

#include <gtest/gtest.h>

#include <QItemSelectionModel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>

namespace
{
using Dialog = CVariogramRestoreDialog;

void AddModel(const char* pszName, double dNugget)
{
    Variogram model;
    model.m_strName = pszName;
    if (dNugget > 0.0)
    {
        model.m_aComponents.SetSize(1);
        model.m_aComponents[0].m_dSill = dNugget;
    }
    g_projectSettings.m_aSavedVariograms.Add(model);
}

// Library: A (nugget 0.1), Empty (no structure), B (0.2), C (0.3).
void FillLibrary()
{
    AddModel("A", 0.1);
    AddModel("Empty", 0.0);
    AddModel("B", 0.2);
    AddModel("C", 0.3);
}

QTableWidget& List(Dialog& dialog)
{
    return *qobject_cast<QTableWidget*>(dialog.GetDlgItem(Dialog::IDC_VARIOGRAM_LIST));
}

void Select(Dialog& dialog, std::initializer_list<int> rows)
{
    for (int nRow : rows)
        List(dialog).selectionModel()->select(List(dialog).model()->index(nRow, 0),
                                              QItemSelectionModel::Select | QItemSelectionModel::Rows);
}

void Press(QDialog& dialog, int nID)
{
    qobject_cast<QPushButton*>(FindControl(dialog, nID))->click();
}

std::vector<CString> LibraryNames()
{
    std::vector<CString> names;
    for (const Variogram& model : g_projectSettings.m_aSavedVariograms)
        names.push_back(model.m_strName);
    return names;
}

// Runs the dialog in save mode with the rows selected, types the name into the entry dialog.
INT_PTR Save(Dialog& save, std::initializer_list<int> rows, const char* pszName, CString* pProposed = nullptr)
{
    save.m_bSaveMode = 1;
    ModalDriver driver;
    driver
        .Then<Dialog>(
            [=](Dialog& dialog)
            {
                Select(dialog, rows);
                PressLater(dialog, Dialog::IDC_LOADSAVE);
            })
        .Then<CInfoEntryDialog>(
            [=](CInfoEntryDialog& entry)
            {
                auto* pEdit = qobject_cast<QLineEdit*>(entry.GetDlgItem(CInfoEntryDialog::IDC_VALUE));
                if (pProposed)
                    *pProposed = FromQString(pEdit->text());
                pEdit->setText(QString::fromUtf8(pszName));
                Press(entry, IDOK);
            });
    return save.DoModal();
}
} // namespace

TEST(VariogramRestoreDialog, ListsEachModelWithItsFormulaAndLoadsTheFirstSelectedRow)
{
    FillLibrary();
    Dialog load;
    QStringList names, formulas;
    QString strTitle, strButton;
    ModalDriver driver;
    driver.Then<Dialog>(
        [&](Dialog& dialog)
        {
            strTitle = dialog.windowTitle();
            strButton = qobject_cast<QPushButton*>(dialog.GetDlgItem(Dialog::IDC_LOADSAVE))->text();
            for (int i = 0; i < List(dialog).rowCount(); ++i)
            {
                names << List(dialog).item(i, 0)->text();
                formulas << List(dialog).item(i, 1)->text();
            }
            Select(dialog, {3, 2});
            Press(dialog, Dialog::IDC_LOADSAVE);
        });
    EXPECT_EQ(load.DoModal(), IDOK);
    EXPECT_EQ(strTitle, "Loading Variograms");
    EXPECT_EQ(strButton, "Load");
    EXPECT_EQ(names, QStringList({"A", "Empty", "B", "C"}));
    EXPECT_EQ(formulas, QStringList({"N(0.1000) ", "", "N(0.2000) ", "N(0.3000) "}));
    EXPECT_EQ(load.m_nSelected, 2);
}

TEST(VariogramRestoreDialog, LoadWithoutSelectionOrLibraryReturnsMinusOne)
{
    Dialog load;
    int nRows = -1;
    ModalDriver driver;
    driver.Then<Dialog>(
        [&](Dialog& dialog)
        {
            nRows = List(dialog).rowCount();
            Press(dialog, Dialog::IDC_LOADSAVE);
        });
    EXPECT_EQ(load.DoModal(), IDOK);
    EXPECT_EQ(nRows, 0);
    EXPECT_EQ(load.m_nSelected, -1);
}

TEST(VariogramRestoreDialog, DeletingThreeRowsAsksOnceListingEachNameAndRemovesThemAtOnce)
{
    ScriptedInteraction& ui = ScriptedInteraction::Installed();
    ui.QueueAnswer(IDNO);
    ui.QueueAnswer(IDYES);
    FillLibrary();
    Dialog load;
    int nRowsAfter = -1;
    ModalDriver driver;
    driver.Then<Dialog>(
        [&](Dialog& dialog)
        {
            Press(dialog, Dialog::IDC_DELETE); // nothing selected: no question
            Select(dialog, {3, 0, 2});
            Press(dialog, Dialog::IDC_DELETE); // No keeps them
            Press(dialog, Dialog::IDC_DELETE);
            nRowsAfter = List(dialog).rowCount();
            Press(dialog, IDCANCEL);
        });
    EXPECT_EQ(load.DoModal(), IDCANCEL);
    ASSERT_EQ(ui.Messages().size(), 2u);
    EXPECT_EQ(ui.Messages()[1].strText, "Delete the following saved variograms?\n   A\n   B\n   C");
    EXPECT_EQ(ui.Messages()[1].nType, MB_YESNO | MB_ICONQUESTION);
    EXPECT_EQ(LibraryNames(), std::vector<CString>({"Empty"}));
    EXPECT_EQ(nRowsAfter, 1);
}

TEST(VariogramRestoreDialog, SavingUnderAnExistingNameReturnsItsIndexAfterTheQuestion)
{
    ScriptedInteraction& ui = ScriptedInteraction::Installed();
    ui.QueueAnswer(IDYES);
    FillLibrary();
    Dialog save;
    CString strProposed;
    EXPECT_EQ(Save(save, {2}, "B", &strProposed), IDOK);
    EXPECT_EQ(strProposed, "B");
    EXPECT_EQ(save.m_nSelected, 2);
    EXPECT_EQ(save.m_strName, "B");
    ASSERT_EQ(ui.Messages().size(), 1u);
    EXPECT_EQ(ui.Messages()[0].strText,
              "A variogram named B is already saved.\nReplace the existing variogram?");
}

TEST(VariogramRestoreDialog, SavingUnderANewNameReturnsMinusOneEvenWithARowSelected)
{
    FillLibrary();
    Dialog save;
    CString strProposed;
    EXPECT_EQ(Save(save, {}, "Fresh", &strProposed), IDOK);
    EXPECT_EQ(strProposed, "New Vario");
    EXPECT_EQ(save.m_nSelected, -1);
    Dialog again;
    EXPECT_EQ(Save(again, {1}, "b"), IDOK);
    EXPECT_EQ(again.m_nSelected, -1);
    EXPECT_EQ(again.m_strName, "b");
    EXPECT_TRUE(ScriptedInteraction::Installed().Messages().empty());
}

#include "dialogs/estimation/CKrigeIndicatorCutoffsDialog.h"

#include "platform/core/MessageBox.h"
#include "platform/qt/DialogControls.h"
#include "support/ModalDriver.h"
#include "support/platform/ScriptedInteraction.h"

#include <gtest/gtest.h>

#include <QLineEdit>
#include <QPushButton>

namespace
{
using Dialog = CKrigeIndicatorCutoffsDialog;

QLineEdit& Edit(Dialog& dialog, int nID)
{
    return *qobject_cast<QLineEdit*>(dialog.GetDlgItem(nID));
}

// Rows (1-based) whose label and edit are enabled.
std::vector<int> EnabledRows(Dialog& dialog)
{
    std::vector<int> rows;
    for (int k = 1; k <= Dialog::kMaxCutoffs; ++k)
    {
        const bool bEdit = dialog.GetDlgItem(Dialog::IDC_FIRST_CUTOFF_EDIT + k - 1)->isEnabled();
        const bool bLabel = dialog.GetDlgItem(Dialog::IDC_FIRST_CUTOFF_LABEL + k - 1)->isEnabled();
        EXPECT_EQ(bEdit, bLabel) << k;
        if (bEdit)
            rows.push_back(k);
    }
    return rows;
}

std::vector<int> RowsUpTo(int nLast)
{
    std::vector<int> rows;
    for (int k = 1; k <= nLast; ++k)
        rows.push_back(k);
    return rows;
}
} // namespace

TEST(IndicatorCutoffsDialog, CountEnablesItsRowsAndOkKeepsEveryRowsValue)
{
    ScriptedInteraction& ui = ScriptedInteraction::Installed();
    Dialog dialog;
    dialog.m_nNumCutoffs = 24;
    for (int k = 0; k < Dialog::kMaxCutoffs; ++k)
        dialog.m_adCutoffs[k] = 0.5 * (k + 1);
    std::vector<int> rowsAt24, rowsAt3, rowsAt1;
    QString lastRowText;
    bool bOpenAfterZero = false;

    ModalDriver driver;
    driver.Then<Dialog>(
        [&](Dialog& shown)
        {
            rowsAt24 = EnabledRows(shown);
            Edit(shown, Dialog::IDC_NUMBER_CUTOFFS_EDIT).setText("3");
            rowsAt3 = EnabledRows(shown);
            Edit(shown, Dialog::IDC_NUMBER_CUTOFFS_EDIT).setText("1");
            rowsAt1 = EnabledRows(shown);
            lastRowText = Edit(shown, Dialog::IDC_FIRST_CUTOFF_EDIT + 23).text();
            Edit(shown, Dialog::IDC_FIRST_CUTOFF_EDIT + 1).setText("7.25");
            Edit(shown, Dialog::IDC_NUMBER_CUTOFFS_EDIT).setText("0");
            shown.findChild<QPushButton*>(ControlName(IDOK))->click();
            bOpenAfterZero = shown.isVisible();
            Edit(shown, Dialog::IDC_NUMBER_CUTOFFS_EDIT).setText("1");
            shown.findChild<QPushButton*>(ControlName(IDOK))->click();
        });
    ASSERT_EQ(dialog.DoModal(), IDOK);

    EXPECT_EQ(rowsAt24, RowsUpTo(24));
    EXPECT_EQ(rowsAt3, RowsUpTo(3));
    EXPECT_EQ(rowsAt1, RowsUpTo(1));
    EXPECT_EQ(lastRowText, "12");
    EXPECT_TRUE(bOpenAfterZero);
    // Refused when typed and again on OK.
    ASSERT_EQ(ui.Messages().size(), 2u);
    EXPECT_EQ(ui.Messages()[0].strText, "Please enter an integer between 1 and 24.");
    EXPECT_EQ(ui.Messages()[1].strText, "Please enter an integer between 1 and 24.");
    EXPECT_EQ(dialog.m_nNumCutoffs, 1);
    EXPECT_EQ(dialog.m_adCutoffs[1], 7.25); // a disabled row's value is stored too
    EXPECT_EQ(dialog.m_adCutoffs[23], 12.0);
    EXPECT_EQ(dialog.m_adCutoffs[0], 0.5);
}

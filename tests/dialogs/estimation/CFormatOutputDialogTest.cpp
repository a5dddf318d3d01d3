#include "dialogs/estimation/CFormatOutputDialog.h"

#include "platform/core/MessageBox.h"
#include "support/ModalDriver.h"
#include "support/platform/ScriptedInteraction.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextCursor>

namespace
{
using enum CFormatOutputDialog::ControlID;

template <class Control> Control& Find(CFormatOutputDialog& dialog, int nID)
{
    auto* pControl = qobject_cast<Control*>(dialog.GetDlgItem(nID));
    EXPECT_NE(pControl, nullptr) << nID;
    return *pControl;
}

void Press(CFormatOutputDialog& dialog, int nID)
{
    Find<QPushButton>(dialog, nID).click();
}

void TypeAndLeave(CFormatOutputDialog& dialog, int nID, const char* pszText)
{
    QLineEdit& edit = Find<QLineEdit>(dialog, nID);
    edit.setText(pszText);
    emit edit.editingFinished();
}

QString PatternLine(CFormatOutputDialog& dialog)
{
    return Find<QPlainTextEdit>(dialog, IDC_FILE_DISPLAY).toPlainText().split('\n').value(2);
}

// A block-file output layout: indices without decimals, a grade with them.
void FillLayout(CFormatOutputDialog& dialog)
{
    const struct
    {
        const char* pszName;
        LONG nPosition, nLength, nDecimals;
    } fields[] = {{"IX (Column)", 1, 3, 0},
                  {"IY (Row)", 4, 3, 0},
                  {"Grade Cu", 6, 2, 3},
                  {"Number of Samples", 40, 4, 7}};
    for (const auto& field : fields)
    {
        dialog.m_astrFieldNames.Add(field.pszName);
        dialog.m_anPositions.Add(field.nPosition);
        dialog.m_anLengths.Add(field.nLength);
        dialog.m_anDecimals.Add(field.nDecimals);
    }
}
} // namespace

TEST(FormatOutputDialog, PatternMarksEveryFieldAndOverlapsAndFollowsAnEditedField)
{
    CFormatOutputDialog dialog;
    FillLayout(dialog);
    QString before, after, tens, units;
    bool bRotateShown = true;
    ModalDriver driver;
    driver.Then<CFormatOutputDialog>(
        [&](CFormatOutputDialog& shown)
        {
            const QStringList lines = Find<QPlainTextEdit>(shown, IDC_FILE_DISPLAY).toPlainText().split('\n');
            tens = lines.value(0);
            units = lines.value(1);
            before = PatternLine(shown);
            bRotateShown = !Find<QCheckBox>(shown, IDC_ROTATE_CHECK).isHidden();
            Find<QComboBox>(shown, IDC_FIELD_COMBO).setCurrentIndex(2);
            TypeAndLeave(shown, IDC_POSITION_EDIT, "199");
            TypeAndLeave(shown, IDC_LENGTH_EDIT, "5");
            after = PatternLine(shown);
            Press(shown, IDOK);
        });
    ASSERT_EQ(dialog.DoModal(), IDOK);
    EXPECT_EQ(tens.size(), 200);
    EXPECT_EQ(tens.mid(89, 1), "9");
    EXPECT_EQ(tens.mid(99, 2), "10");
    EXPECT_EQ(units, QString("1234567890").repeated(20));
    EXPECT_EQ(before, "*****?*" + QString(32, '-') + "****" + QString(157, '-'));
    EXPECT_EQ(after, "******" + QString(33, '-') + "****" + QString(155, '-') + "**");
    EXPECT_FALSE(bRotateShown);
    EXPECT_EQ(dialog.m_anPositions[2], 199);
    EXPECT_EQ(dialog.m_anLengths[2], 5);
}

TEST(FormatOutputDialog, DecimalsAreEditedOnlyForFieldsThatTakeThem)
{
    CFormatOutputDialog dialog;
    FillLayout(dialog);
    bool bEnabledOnIndex = true, bEnabledOnGrade = false, bEnabledOnCount = true;
    QString shownOnGrade;
    ModalDriver driver;
    driver.Then<CFormatOutputDialog>(
        [&](CFormatOutputDialog& shown)
        {
            QComboBox& combo = Find<QComboBox>(shown, IDC_FIELD_COMBO);
            QLineEdit& decimals = Find<QLineEdit>(shown, IDC_DECIMAL_EDIT);
            bEnabledOnIndex = decimals.isEnabled();
            combo.setCurrentIndex(2);
            bEnabledOnGrade = decimals.isEnabled();
            shownOnGrade = decimals.text();
            TypeAndLeave(shown, IDC_DECIMAL_EDIT, "4");
            combo.setCurrentIndex(3);
            bEnabledOnCount = decimals.isEnabled();
            // The disabled edit keeps the grade's 4, which leaving a field stores.
            TypeAndLeave(shown, IDC_LENGTH_EDIT, "6");
            Press(shown, IDOK);
        });
    ASSERT_EQ(dialog.DoModal(), IDOK);
    EXPECT_FALSE(bEnabledOnIndex);
    EXPECT_TRUE(bEnabledOnGrade);
    EXPECT_EQ(shownOnGrade, "3");
    EXPECT_FALSE(bEnabledOnCount);
    EXPECT_EQ(dialog.m_anDecimals[2], 4);
    EXPECT_EQ(dialog.m_anDecimals[3], 4);
    EXPECT_EQ(dialog.m_anLengths[3], 6);
}

TEST(FormatOutputDialog, SelectionInAnyLineSetsTheFieldAndPositionZeroIsRefused)
{
    ScriptedInteraction& ui = ScriptedInteraction::Installed();
    CFormatOutputDialog dialog;
    FillLayout(dialog);
    dialog.m_anPositions[3] = -1;
    dialog.m_bShowRotate = 1;
    QString shownPosition;
    bool bStillOpen = false, bRotateShown = false;
    ModalDriver driver;
    driver.Then<CFormatOutputDialog>(
        [&](CFormatOutputDialog& shown)
        {
            bRotateShown = !Find<QCheckBox>(shown, IDC_ROTATE_CHECK).isHidden();
            QComboBox& combo = Find<QComboBox>(shown, IDC_FIELD_COMBO);
            combo.setCurrentIndex(2);
            // Columns 21 to 30 of the pattern line, which starts after two lines of 201 characters.
            QPlainTextEdit& display = Find<QPlainTextEdit>(shown, IDC_FILE_DISPLAY);
            QTextCursor cursor = display.textCursor();
            cursor.setPosition(402 + 20);
            cursor.setPosition(402 + 30, QTextCursor::KeepAnchor);
            display.setTextCursor(cursor);
            Press(shown, IDC_SELECT_BUTTON);
            // A stored -1 is shown as 0, which OK refuses.
            combo.setCurrentIndex(3);
            shownPosition = Find<QLineEdit>(shown, IDC_POSITION_EDIT).text();
            Press(shown, IDOK);
            bStillOpen = shown.isVisible();
            Find<QLineEdit>(shown, IDC_POSITION_EDIT).setText("1");
            Press(shown, IDOK);
        });
    ASSERT_EQ(dialog.DoModal(), IDOK);
    EXPECT_TRUE(bRotateShown);
    EXPECT_EQ(dialog.m_anPositions[2], 21);
    EXPECT_EQ(dialog.m_anLengths[2], 10);
    EXPECT_EQ(shownPosition, "0");
    ASSERT_EQ(ui.Messages().size(), 1u);
    EXPECT_EQ(ui.Messages()[0].strText, "Please enter an integer between 1 and 2000.");
    EXPECT_TRUE(bStillOpen);
}

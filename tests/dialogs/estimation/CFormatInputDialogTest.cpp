#include "dialogs/estimation/CFormatInputDialog.h"

#include "platform/core/MessageBox.h"
#include "support/ModalDriver.h"
#include "support/TempDir.h"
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
using enum CFormatInputDialog::ControlID;

template <class Control> Control& Find(CFormatInputDialog& dialog, int nID)
{
    auto* pControl = qobject_cast<Control*>(dialog.GetDlgItem(nID));
    EXPECT_NE(pControl, nullptr) << nID;
    return *pControl;
}

void Press(CFormatInputDialog& dialog, int nID)
{
    Find<QPushButton>(dialog, nID).click();
}

// Types into an edit and leaves it, as the user tabbing on does.
void TypeAndLeave(CFormatInputDialog& dialog, int nID, const char* pszText)
{
    QLineEdit& edit = Find<QLineEdit>(dialog, nID);
    edit.setText(pszText);
    emit edit.editingFinished();
}

// Selects the preview's text from one character offset of the whole text to another.
void SelectInPreview(CFormatInputDialog& dialog, int nFrom, int nTo)
{
    QPlainTextEdit& preview = Find<QPlainTextEdit>(dialog, IDC_FILE_DISPLAY);
    QTextCursor cursor = preview.textCursor();
    cursor.setPosition(nFrom);
    cursor.setPosition(nTo, QTextCursor::KeepAnchor);
    preview.setTextCursor(cursor);
}

void FillDigLayout(CFormatInputDialog& dialog, const CString& strFile)
{
    dialog.m_strFileName = strFile;
    for (const char* pszName : {"X Coordinate", "Y Coordinate", "Variable #1"})
        dialog.m_astrFieldNames.Add(pszName);
    for (LONG nPosition : {2, 12, 22})
        dialog.m_anPositions.Add(nPosition);
    for (LONG nLength : {10, 10, 5})
        dialog.m_anLengths.Add(nLength);
}

const char* const kThreeLines = "1 100.00   200.00\n2 110.50   210.25\n2 120.00   190.75\n";
} // namespace

TEST(FormatInputDialog, PreviewShowsRulersTheThreeLinesAndSevenEmptyOnesAndTheFirstField)
{
    TempDir dir;
    CFormatInputDialog dialog;
    FillDigLayout(dialog, dir.Write("three.dig", kThreeLines));
    dialog.m_bShowRotate = 1;
    QString preview, position, length, field, title;
    QStringList fields;
    bool bRotateShown = false;
    ModalDriver driver;
    driver.Then<CFormatInputDialog>(
        [&](CFormatInputDialog& shown)
        {
            title = shown.windowTitle();
            preview = Find<QPlainTextEdit>(shown, IDC_FILE_DISPLAY).toPlainText();
            QComboBox& combo = Find<QComboBox>(shown, IDC_FIELD_COMBO);
            for (int i = 0; i < combo.count(); ++i)
                fields << combo.itemText(i);
            field = combo.currentText();
            position = Find<QLineEdit>(shown, IDC_POSITION_EDIT).text();
            length = Find<QLineEdit>(shown, IDC_LENGTH_EDIT).text();
            bRotateShown = !Find<QCheckBox>(shown, IDC_ROTATE_CHECK).isHidden();
            Press(shown, IDCANCEL);
        });
    EXPECT_EQ(dialog.DoModal(), IDCANCEL);

    EXPECT_EQ(title, "File Format");
    // A first line of 17 characters gives rulers of 50.
    QString tens(50, ' ');
    for (int k = 1; k <= 5; ++k)
        tens[10 * k - 1] = QChar('0' + k);
    const QString units = QString("1234567890").repeated(5);
    const QStringList lines = preview.split('\n');
    ASSERT_EQ(lines.size(), 13); // 12 lines, each ended
    EXPECT_EQ(lines[0], tens);
    EXPECT_EQ(lines[1], units);
    EXPECT_EQ(lines[2], "1 100.00   200.00");
    EXPECT_EQ(lines[4], "2 120.00   190.75");
    for (int i = 5; i < 12; ++i)
        EXPECT_EQ(lines[i], "") << i;
    EXPECT_EQ(fields, QStringList({"X Coordinate", "Y Coordinate", "Variable #1"}));
    EXPECT_EQ(field, "X Coordinate");
    EXPECT_EQ(position, "2");
    EXPECT_EQ(length, "10");
    EXPECT_TRUE(bRotateShown);
}

TEST(FormatInputDialog, SelectionAcrossLinesGivesPositionAndLengthOfTheFieldShown)
{
    TempDir dir;
    CFormatInputDialog dialog;
    FillDigLayout(dialog, dir.Write("three.dig", kThreeLines));
    ModalDriver driver;
    driver.Then<CFormatInputDialog>(
        [&](CFormatInputDialog& shown)
        {
            Find<QComboBox>(shown, IDC_FIELD_COMBO).setCurrentIndex(1);
            // Rulers are lines of 50 characters: data line 1 starts at 102, line 2 at 120.
            SelectInPreview(shown, 102 + 4, 120 + 12);
            Press(shown, IDC_SELECT_BUTTON);
            // An empty selection leaves the field as it is.
            Find<QComboBox>(shown, IDC_FIELD_COMBO).setCurrentIndex(0);
            SelectInPreview(shown, 120 + 6, 120 + 6);
            Press(shown, IDC_SELECT_BUTTON);
            Press(shown, IDOK);
        });
    ASSERT_EQ(dialog.DoModal(), IDOK);
    EXPECT_EQ(dialog.m_anPositions[1], 5);
    EXPECT_EQ(dialog.m_anLengths[1], 8);
    EXPECT_EQ(dialog.m_anPositions[0], 2);
    EXPECT_EQ(dialog.m_anLengths[0], 10);
    EXPECT_EQ(dialog.m_bRotate, 0);
}

TEST(FormatInputDialog, RequiredFieldsNeedALengthAndTypedValuesKeepTheirRange)
{
    ScriptedInteraction& ui = ScriptedInteraction::Installed();
    TempDir dir;
    CFormatInputDialog dialog;
    FillDigLayout(dialog, dir.Write("three.dig", kThreeLines));
    bool bOpenAfterRequired = false, bOpenAfterRange = false;
    ModalDriver driver;
    driver.Then<CFormatInputDialog>(
        [&](CFormatInputDialog& shown)
        {
            TypeAndLeave(shown, IDC_LENGTH_EDIT, "0"); // "X Coordinate"
            Find<QComboBox>(shown, IDC_FIELD_COMBO).setCurrentIndex(2);
            TypeAndLeave(shown, IDC_LENGTH_EDIT, "0"); // "Variable #1" may stay empty
            Press(shown, IDOK);
            bOpenAfterRequired = shown.isVisible();
            Find<QComboBox>(shown, IDC_FIELD_COMBO).setCurrentIndex(0);
            TypeAndLeave(shown, IDC_LENGTH_EDIT, "600");
            bOpenAfterRange = shown.isVisible();
            TypeAndLeave(shown, IDC_LENGTH_EDIT, "511");
            Find<QCheckBox>(shown, IDC_ROTATE_CHECK).setChecked(true);
            Press(shown, IDOK);
        });
    ASSERT_EQ(dialog.DoModal(), IDOK);
    ASSERT_EQ(ui.Messages().size(), 2u);
    EXPECT_EQ(ui.Messages()[0].strText, "X Coordinate must have length > 0");
    EXPECT_EQ(ui.Messages()[0].nType, static_cast<UINT>(MB_OK));
    EXPECT_EQ(ui.Messages()[1].strText, "Please enter an integer between 0 and 511.");
    EXPECT_TRUE(bOpenAfterRequired);
    EXPECT_TRUE(bOpenAfterRange);
    EXPECT_EQ(dialog.m_anLengths[0], 511);
    EXPECT_EQ(dialog.m_anLengths[2], 0);
    EXPECT_EQ(dialog.m_bRotate, 1);
}

TEST(FormatInputDialog, WithoutAFileToReadTheLayoutIsShownWithoutPreviewAndOKReturnsItUnchanged)
{
    // A file that does not open, and no file named yet.
    for (const char* pszFile : {"/nonexistent/veltrix/missing.dig", ""})
    {
        SCOPED_TRACE(pszFile);
        CFormatInputDialog dialog;
        FillDigLayout(dialog, pszFile);
        dialog.m_bShowRotate = 0;
        QString preview = "unset", position, length;
        QStringList fields;
        bool bRotateShown = true;
        ModalDriver driver;
        driver.Then<CFormatInputDialog>(
            [&](CFormatInputDialog& shown)
            {
                preview = Find<QPlainTextEdit>(shown, IDC_FILE_DISPLAY).toPlainText();
                const QComboBox& combo = Find<QComboBox>(shown, IDC_FIELD_COMBO);
                for (int i = 0; i < combo.count(); ++i)
                    fields << combo.itemText(i);
                position = Find<QLineEdit>(shown, IDC_POSITION_EDIT).text();
                length = Find<QLineEdit>(shown, IDC_LENGTH_EDIT).text();
                bRotateShown = Find<QCheckBox>(shown, IDC_ROTATE_CHECK).isVisibleTo(&shown);
                Press(shown, IDOK);
            });
        ASSERT_EQ(dialog.DoModal(), IDOK);
        EXPECT_EQ(preview, "");
        EXPECT_EQ(fields, (QStringList{"X Coordinate", "Y Coordinate", "Variable #1"}));
        EXPECT_EQ(position, "2");
        EXPECT_EQ(length, "10");
        EXPECT_FALSE(bRotateShown);
        EXPECT_EQ(dialog.m_anPositions[1], 12);
        EXPECT_EQ(dialog.m_anLengths[1], 10);
    }
}

#include "dialogs/estimation/CFormatInputCsvDialog.h"

#include "platform/core/MessageBox.h"
#include "support/DialogUser.h"
#include "support/ModalDriver.h"
#include "support/platform/ScriptedInteraction.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>

namespace
{
using enum CFormatInputCsvDialog::ControlID;

void FillFields(CFormatInputCsvDialog& dialog)
{
    for (const char* pszName : {"X", "Y", "Cu"})
        dialog.m_astrFieldNames.Add(pszName);
    for (const char* pszName : {"East", "North", "Copper"})
        dialog.m_astrColumnNames.Add(pszName);
}

struct Enabling
{
    bool bFieldList, bInOrder, bByName, bColumnName;
    bool operator==(const Enabling&) const = default;
};

Enabling EnablingOf(const CFormatInputCsvDialog& dialog)
{
    return {ControlOf<QComboBox>(dialog, IDC_FIELD_NAME_COMBO).isEnabled(),
            ControlOf<QRadioButton>(dialog, IDC_IN_ORDER).isEnabled(),
            ControlOf<QRadioButton>(dialog, IDC_BY_NAME).isEnabled(),
            ControlOf<QLineEdit>(dialog, IDC_COLUMN_NAME_EDIT).isEnabled()};
}
} // namespace

TEST(FormatInputCsvDialog, OpensOnTheFirstFieldWithTitlesTickedAndCancelTakesNothing)
{
    CFormatInputCsvDialog dialog;
    FillFields(dialog);
    QString title, columnName;
    int nField = -1;
    bool bHeader = false, bInOrderChecked = true, bByNameChecked = true;
    Enabling enabling{};
    ModalDriver driver;
    driver.Then<CFormatInputCsvDialog>(
        [&](CFormatInputCsvDialog& shown)
        {
            title = shown.windowTitle();
            nField = ControlOf<QComboBox>(shown, IDC_FIELD_NAME_COMBO).currentIndex();
            columnName = ControlOf<QLineEdit>(shown, IDC_COLUMN_NAME_EDIT).text();
            bHeader = ControlOf<QCheckBox>(shown, IDC_HEADER_CHECK).isChecked();
            bInOrderChecked = ControlOf<QRadioButton>(shown, IDC_IN_ORDER).isChecked();
            bByNameChecked = ControlOf<QRadioButton>(shown, IDC_BY_NAME).isChecked();
            enabling = EnablingOf(shown);
            ControlOf<QLineEdit>(shown, IDC_DELIMITER_EDIT).setText("|");
            ControlOf<QCheckBox>(shown, IDC_ROTATE_CHECK).setChecked(true);
            PressControl(shown, IDCANCEL);
        });
    EXPECT_EQ(dialog.DoModal(), IDCANCEL);
    EXPECT_EQ(title, "File Format");
    EXPECT_EQ(nField, 0);
    EXPECT_EQ(columnName, "East");
    EXPECT_TRUE(bHeader);
    EXPECT_FALSE(bInOrderChecked);
    EXPECT_FALSE(bByNameChecked);
    EXPECT_EQ(enabling, (Enabling{true, true, false, false}));
    EXPECT_EQ(dialog.m_strDelimiter, "");
    EXPECT_EQ(dialog.m_bRotate, 0);
}

TEST(FormatInputCsvDialog, TitleLineBoxAndReadMethodEnableTheMatchingAndTitlesReachTheCallerOnOK)
{
    CFormatInputCsvDialog dialog;
    FillFields(dialog);
    Enabling cleared{}, tickedInOrder{}, byName{};
    QString shownForY;
    ModalDriver driver;
    driver.Then<CFormatInputCsvDialog>(
        [&](CFormatInputCsvDialog& shown)
        {
            PressControl(shown, IDC_HEADER_CHECK);
            cleared = EnablingOf(shown);
            PressControl(shown, IDC_HEADER_CHECK);
            PressControl(shown, IDC_IN_ORDER);
            tickedInOrder = EnablingOf(shown);
            PressControl(shown, IDC_BY_NAME);
            byName = EnablingOf(shown);
            QComboBox& fields = ControlOf<QComboBox>(shown, IDC_FIELD_NAME_COMBO);
            QLineEdit& column = ControlOf<QLineEdit>(shown, IDC_COLUMN_NAME_EDIT);
            fields.setCurrentIndex(1);
            shownForY = column.text();
            fields.setCurrentIndex(2);
            column.setText("Cu_pct");
            // An emptied edit keeps the title stored.
            fields.setCurrentIndex(0);
            column.setText("");
            ControlOf<QLineEdit>(shown, IDC_DELIMITER_EDIT).setText("T");
            PressControl(shown, IDOK);
        });
    ASSERT_EQ(dialog.DoModal(), IDOK);
    EXPECT_EQ(cleared, (Enabling{false, false, false, false}));
    EXPECT_EQ(tickedInOrder, (Enabling{true, true, true, false}));
    EXPECT_EQ(byName, (Enabling{true, true, true, true}));
    EXPECT_EQ(shownForY, "North");
    EXPECT_EQ(dialog.m_astrColumnNames[0], "East");
    EXPECT_EQ(dialog.m_astrColumnNames[2], "Cu_pct");
    EXPECT_EQ(dialog.m_nMatching, 1);
    EXPECT_EQ(dialog.m_bHeader, 1);
    EXPECT_EQ(dialog.m_strDelimiter, "T");
    const FlatFileChoice choice = DelimitedFileChoice(dialog.m_strDelimiter, dialog.m_bHeader);
    EXPECT_EQ(choice.chDelimiter, '\t');
    EXPECT_TRUE(choice.bHeaderRow);
}

TEST(FormatInputCsvDialog, DelimiterOfTwoCharactersIsRefusedAndOneIsTaken)
{
    ScriptedInteraction& ui = ScriptedInteraction::Installed();
    CFormatInputCsvDialog dialog;
    FillFields(dialog);
    dialog.m_strDelimiter = ";";
    bool bOpenAfterRefusal = false;
    int nMaxLength = 0;
    ModalDriver driver;
    driver.Then<CFormatInputCsvDialog>(
        [&](CFormatInputCsvDialog& shown)
        {
            QLineEdit& delimiter = ControlOf<QLineEdit>(shown, IDC_DELIMITER_EDIT);
            nMaxLength = delimiter.maxLength();
            // Past the edit's own limit, as a pasted text of an older control could be.
            delimiter.setMaxLength(10);
            delimiter.setText("ab");
            PressControl(shown, IDOK);
            bOpenAfterRefusal = shown.isVisible();
            delimiter.setText("S");
            ControlOf<QCheckBox>(shown, IDC_ROTATE_CHECK).setChecked(true);
            PressControl(shown, IDOK);
        });
    ASSERT_EQ(dialog.DoModal(), IDOK);
    EXPECT_EQ(nMaxLength, 1);
    EXPECT_TRUE(bOpenAfterRefusal);
    ASSERT_EQ(ui.Messages().size(), 1u);
    EXPECT_EQ(ui.Messages()[0].strText, "Please enter no more than 1 characters.");
    EXPECT_EQ(dialog.m_strDelimiter, "S");
    EXPECT_EQ(dialog.m_bRotate, 1);
}

TEST(DelimitedFileChoice, LettersStandForSpaceAndTabOtherCharactersForThemselves)
{
    const struct
    {
        const char* pszDelimiter;
        int bHeader;
        char chExpected;
    } cases[] = {{"S", 1, ' '}, {"T", 0, '\t'}, {";", 1, ';'}, {"|", 0, '|'}, {"", 1, ','}};
    for (const auto& c : cases)
    {
        const FlatFileChoice choice = DelimitedFileChoice(c.pszDelimiter, c.bHeader);
        EXPECT_EQ(choice.chDelimiter, c.chExpected) << c.pszDelimiter;
        EXPECT_EQ(choice.bHeaderRow, c.bHeader != 0) << c.pszDelimiter;
    }
}

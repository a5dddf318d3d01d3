#include "dialogs/estimation/CFormatInputAccessDialog.h"
#include "dialogs/estimation/CFormatInputExcelDialog.h"

#include "platform/core/MessageBox.h"
#include "support/DialogUser.h"
#include "support/ModalDriver.h"
#include "support/platform/ScriptedInteraction.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>

#include <functional>
#include <memory>

namespace
{
using enum CFormatInputSourceDialog::ControlID;

void FillFields(CFormatInputSourceDialog& dialog)
{
    for (const char* pszName : {"Name", "X", "Cu"})
        dialog.m_aFieldNames.Add(pszName);
    for (const char* pszName : {"HOLE_ID", "EAST", "CU_PCT"})
        dialog.m_aColumnNames.Add(pszName);
}

struct SourceKind
{
    const char* pszTitle;
    std::function<std::unique_ptr<CFormatInputSourceDialog>()> make;
    std::function<CString(const CFormatInputSourceDialog&)> source;
    const char* pszUnavailable;
};

const SourceKind kKinds[] = {
    {"Import  Data from Access Database", [] { return std::make_unique<CFormatInputAccessDialog>(); },
     [](const CFormatInputSourceDialog& d)
     { return dynamic_cast<const CFormatInputAccessDialog&>(d).m_strTableName; },
     "Access databases cannot be read on this platform: no data was imported from table \"Assays\"."},
    {"Import  Data from Excel workbooks", [] { return std::make_unique<CFormatInputExcelDialog>(); },
     [](const CFormatInputSourceDialog& d)
     { return dynamic_cast<const CFormatInputExcelDialog&>(d).m_strSource; },
     "Excel workbooks cannot be read on this platform: no data was imported from \"Assays\"."},
};
} // namespace

TEST(DatabaseImportDialogs, OKNeedsASourceThenSaysTheSourceCannotBeReadAndHandsTheDescriptionBack)
{
    for (const SourceKind& kind : kKinds)
    {
        ScriptedInteraction& ui = ScriptedInteraction::Installed();
        const size_t nBefore = ui.Messages().size();
        std::unique_ptr<CFormatInputSourceDialog> pDialog = kind.make();
        FillFields(*pDialog);
        QString title;
        bool bOpenWithoutSource = false;
        size_t nMessagesWithoutSource = 1;
        ModalDriver driver;
        driver.Then<CFormatInputSourceDialog>(
            [&](CFormatInputSourceDialog& shown)
            {
                title = shown.windowTitle();
                PressControl(shown, IDOK);
                bOpenWithoutSource = shown.isVisible();
                nMessagesWithoutSource = ui.Messages().size() - nBefore;
                ControlOf<QLineEdit>(shown, IDC_SOURCE_EDIT).setText("Assays");
                PressControl(shown, IDC_BY_NAME);
                ControlOf<QCheckBox>(shown, IDC_ROTATE_CHECK).setChecked(true);
                PressControl(shown, IDOK);
            });
        ASSERT_EQ(pDialog->DoModal(), IDOK) << kind.pszTitle;
        EXPECT_EQ(title, kind.pszTitle);
        EXPECT_TRUE(bOpenWithoutSource) << kind.pszTitle;
        EXPECT_EQ(nMessagesWithoutSource, 0u) << kind.pszTitle;
        ASSERT_EQ(ui.Messages().size(), nBefore + 1) << kind.pszTitle;
        EXPECT_EQ(ui.Messages().back().strText, kind.pszUnavailable);
        EXPECT_EQ(ui.Messages().back().nType, static_cast<UINT>(MB_ICONINFORMATION));
        EXPECT_EQ(kind.source(*pDialog), "Assays");
        EXPECT_EQ(pDialog->m_nReadMethod, 1) << kind.pszTitle;
        EXPECT_EQ(pDialog->m_bRotate, 1) << kind.pszTitle;
    }
}

TEST(DatabaseImportDialogs, CancelHandsNothingBackAndSaysNothing)
{
    for (const SourceKind& kind : kKinds)
    {
        ScriptedInteraction& ui = ScriptedInteraction::Installed();
        const size_t nBefore = ui.Messages().size();
        std::unique_ptr<CFormatInputSourceDialog> pDialog = kind.make();
        FillFields(*pDialog);
        ModalDriver driver;
        driver.Then<CFormatInputSourceDialog>(
            [&](CFormatInputSourceDialog& shown)
            {
                ControlOf<QLineEdit>(shown, IDC_SOURCE_EDIT).setText("Assays");
                ControlOf<QCheckBox>(shown, IDC_ROTATE_CHECK).setChecked(true);
                PressControl(shown, IDCANCEL);
            });
        ASSERT_EQ(pDialog->DoModal(), IDCANCEL) << kind.pszTitle;
        EXPECT_EQ(kind.source(*pDialog), "") << kind.pszTitle;
        EXPECT_EQ(pDialog->m_bRotate, 0) << kind.pszTitle;
        EXPECT_EQ(ui.Messages().size(), nBefore) << kind.pszTitle;
    }
}

TEST(DatabaseImportDialogs, ChosenFieldShowsItsColumnTypedNamesAreKeptAndAnEmptiedEditKeepsTheOldName)
{
    for (const SourceKind& kind : kKinds)
    {
        std::unique_ptr<CFormatInputSourceDialog> pDialog = kind.make();
        FillFields(*pDialog);
        QString shownFirst, shownForCu;
        ModalDriver driver;
        driver.Then<CFormatInputSourceDialog>(
            [&](CFormatInputSourceDialog& shown)
            {
                QComboBox& fields = ControlOf<QComboBox>(shown, IDC_FIELD_NAME_COMBO);
                QLineEdit& column = ControlOf<QLineEdit>(shown, IDC_COLUMN_NAME_EDIT);
                shownFirst = column.text();
                PressControl(shown, IDC_BY_NAME);
                fields.setCurrentIndex(2);
                shownForCu = column.text();
                column.setText("CU");
                fields.setCurrentIndex(1);
                column.setText("");
                ControlOf<QLineEdit>(shown, IDC_SOURCE_EDIT).setText("A1:F19");
                PressControl(shown, IDOK);
            });
        ASSERT_EQ(pDialog->DoModal(), IDOK) << kind.pszTitle;
        EXPECT_EQ(shownFirst, "HOLE_ID") << kind.pszTitle;
        EXPECT_EQ(shownForCu, "CU_PCT") << kind.pszTitle;
        EXPECT_EQ(pDialog->m_aColumnNames[2], "CU") << kind.pszTitle;
        EXPECT_EQ(pDialog->m_aColumnNames[1], "EAST") << kind.pszTitle;
        EXPECT_EQ(pDialog->m_nField, 1) << kind.pszTitle;
    }
}

TEST(DatabaseImportDialogs, ColumnNameEditIsUsableOnlyWhenColumnsAreMatchedByName)
{
    const struct
    {
        bool bExcel;
        int nReadMethod; // -2: as constructed
        bool bEnabledAtOpen;
    } cases[] = {{false, -2, true}, {false, 0, false}, {false, 1, true}, {true, -2, false}, {true, 1, true}};
    for (const auto& c : cases)
    {
        std::unique_ptr<CFormatInputSourceDialog> pDialog = kKinds[c.bExcel ? 1 : 0].make();
        FillFields(*pDialog);
        if (c.nReadMethod != -2)
            pDialog->m_nReadMethod = c.nReadMethod;
        bool bAtOpen = !c.bEnabledAtOpen, bInOrder = true, bByName = false;
        ModalDriver driver;
        driver.Then<CFormatInputSourceDialog>(
            [&](CFormatInputSourceDialog& shown)
            {
                QLineEdit& column = ControlOf<QLineEdit>(shown, IDC_COLUMN_NAME_EDIT);
                bAtOpen = column.isEnabled();
                PressControl(shown, IDC_IN_ORDER);
                bInOrder = column.isEnabled();
                PressControl(shown, IDC_BY_NAME);
                bByName = column.isEnabled();
                PressControl(shown, IDCANCEL);
            });
        pDialog->DoModal();
        EXPECT_EQ(bAtOpen, c.bEnabledAtOpen) << c.bExcel << " " << c.nReadMethod;
        EXPECT_FALSE(bInOrder);
        EXPECT_TRUE(bByName);
    }
}

TEST(DatabaseImportDialogs, WorkbookSourceKindIsChosenByItsRadios)
{
    CFormatInputExcelDialog dialog;
    FillFields(dialog);
    bool bWorksheetAtOpen = false;
    ModalDriver driver;
    driver.Then<CFormatInputSourceDialog>(
        [&](CFormatInputSourceDialog& shown)
        {
            bWorksheetAtOpen =
                ControlOf<QRadioButton>(shown, CFormatInputExcelDialog::IDC_WORKSHEET_RADIO).isChecked();
            PressControl(shown, CFormatInputExcelDialog::IDC_CELL_RANGE_RADIO);
            ControlOf<QLineEdit>(shown, IDC_SOURCE_EDIT).setText("A1:F19");
            PressControl(shown, IDOK);
        });
    ASSERT_EQ(dialog.DoModal(), IDOK);
    EXPECT_TRUE(bWorksheetAtOpen);
    EXPECT_EQ(dialog.m_nSourceKind, 2);
    EXPECT_EQ(dialog.m_strSource, "A1:F19");
}

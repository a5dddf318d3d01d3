#include "dialogs/estimation/CFileFormat.h"
#include "dialogs/estimation/FileFormatWizard.h"

#include "platform/core/MessageBox.h"
#include "support/DialogUser.h"
#include "support/FormatPageWizard.h"
#include "support/ModalDriver.h"
#include "support/platform/ScriptedInteraction.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>

#include <memory>
#include <vector>

namespace
{
using enum LayoutEditorBase::ControlID;

void FillInputLayout(CFileFormat& page)
{
    page.m_strPreview = "  1  2  3  0.52\r\n  2  2  3  0.61\r\n";
    for (const char* pszName : {"IX (Column)", "IZ (Bench)", "Grade"})
        page.m_astrFieldNames.Add(pszName);
    for (LONG nPosition : {1, 7, 10})
        page.m_anPositions.Add(nPosition);
    for (LONG nLength : {3, 0, 6})
        page.m_anLengths.Add(nLength);
}

QStringList Items(const QComboBox& combo)
{
    QStringList items;
    for (int i = 0; i < combo.count(); ++i)
        items << combo.itemText(i);
    return items;
}
} // namespace

TEST(FileFormatWizard, ButtonsOfEachPageFollowItsPlaceInTheSheet)
{
    const struct
    {
        int nPages, nIndex;
        DWORD dwInput, dwOutput;
    } cases[] = {
        {1, 0, PSWIZB_FINISH, PSWIZB_FINISH},
        {3, 2, PSWIZB_BACK | PSWIZB_FINISH, PSWIZB_BACK | PSWIZB_FINISH},
        {3, 0, PSWIZB_NEXT, PSWIZB_BACK | PSWIZB_FINISH},
        {3, 1, PSWIZB_NEXT, PSWIZB_BACK | PSWIZB_FINISH},
        {2, 1, PSWIZB_BACK | PSWIZB_FINISH, PSWIZB_BACK | PSWIZB_FINISH},
    };
    for (const auto& c : cases)
    {
        EXPECT_EQ(InputFormatWizardButtons(c.nPages, c.nIndex), c.dwInput) << c.nPages << " " << c.nIndex;
        EXPECT_EQ(OutputFormatWizardButtons(c.nPages), c.dwOutput) << c.nPages;
    }
}

TEST(FileFormatPage, WizardShowsFinishAloneBackAndFinishOrNextAloneByThePagePlace)
{
    const struct
    {
        int nPages, nIndex;
        WizardButtons expected;
    } cases[] = {
        {1, 0, {false, false, true}},
        {3, 2, {true, false, true}},
        {3, 0, {false, true, false}},
    };
    for (const auto& c : cases)
    {
        CPropertySheet sheet("Import");
        sheet.SetWizardMode();
        CFileFormat page;
        FillInputLayout(page);
        std::vector<std::unique_ptr<OtherPage>> others;
        for (int i = 0; i < c.nPages; ++i)
        {
            if (i == c.nIndex)
                sheet.AddPage(&page);
            else
                sheet.AddPage(others.emplace_back(std::make_unique<OtherPage>()).get());
        }
        sheet.SetActivePage(c.nIndex);
        WizardButtons shown{};
        ModalDriver driver;
        driver.Then<CPropertySheet>(
            [&](CPropertySheet& running)
            {
                shown = ShownButtons(running);
                PressControl(running, IDCANCEL);
            });
        EXPECT_EQ(sheet.DoModal(), IDCANCEL);
        EXPECT_EQ(shown, c.expected) << c.nPages << " pages, shown " << c.nIndex;
    }
}

TEST(FileFormatPage, ShowsTheOwnersPreviewSelectsFromItAndFinishNeedsTheRequiredLengths)
{
    ScriptedInteraction& ui = ScriptedInteraction::Installed();
    CPropertySheet sheet("Import");
    sheet.SetWizardMode();
    CFileFormat page;
    FillInputLayout(page);
    page.m_bShowRotate = 0;
    sheet.AddPage(&page);
    QString preview, title;
    QStringList fields;
    bool bRotateShown = true, bOpenAfterRefusal = false;
    ModalDriver driver;
    driver.Then<CPropertySheet>(
        [&](CPropertySheet& running)
        {
            preview = ControlOf<QPlainTextEdit>(page, IDC_FILE_DISPLAY).toPlainText();
            fields = Items(ControlOf<QComboBox>(page, IDC_FIELD_COMBO));
            bRotateShown = !ControlOf<QCheckBox>(page, IDC_ROTATE_CHECK).isHidden();
            // "IZ (Bench)" has no width yet.
            PressControl(running, ID_WIZFINISH);
            bOpenAfterRefusal = running.isVisible();
            // Columns 10 to 15 of the second line (which starts at offset 17): the grade.
            ControlOf<QComboBox>(page, IDC_FIELD_COMBO).setCurrentIndex(2);
            SelectInDisplay(page, 17 + 9, 17 + 15);
            PressControl(page, IDC_SELECT_BUTTON);
            ControlOf<QComboBox>(page, IDC_FIELD_COMBO).setCurrentIndex(1);
            TypeAndLeave(page, IDC_LENGTH_EDIT, "3");
            PressControl(running, ID_WIZFINISH);
        });
    ASSERT_EQ(sheet.DoModal(), ID_WIZFINISH);
    EXPECT_EQ(preview, "  1  2  3  0.52\n  2  2  3  0.61\n");
    EXPECT_EQ(fields, QStringList({"IX (Column)", "IZ (Bench)", "Grade"}));
    EXPECT_FALSE(bRotateShown);
    EXPECT_TRUE(bOpenAfterRefusal);
    ASSERT_EQ(ui.Messages().size(), 1u);
    EXPECT_EQ(ui.Messages()[0].strText, "IZ (Bench) must have length > 0");
    EXPECT_EQ(page.m_anPositions[2], 10);
    EXPECT_EQ(page.m_anLengths[2], 6);
    EXPECT_EQ(page.m_anLengths[1], 3);
    EXPECT_EQ(page.m_anPositions[0], 1);
}

TEST(FileFormatPage, EveryActivationFillsTheFieldListAgainAtTheFirstField)
{
    CPropertySheet sheet("Import");
    sheet.SetWizardMode();
    CFileFormat page;
    FillInputLayout(page);
    OtherPage other;
    sheet.AddPage(&page);
    sheet.AddPage(&other);
    QStringList fieldsAgain;
    int nShownAgain = -1;
    QString positionAgain;
    ModalDriver driver;
    driver.Then<CPropertySheet>(
        [&](CPropertySheet& running)
        {
            ControlOf<QComboBox>(page, IDC_FIELD_COMBO).setCurrentIndex(2);
            PressControl(running, ID_WIZNEXT);
            PressControl(running, ID_WIZBACK);
            QComboBox& combo = ControlOf<QComboBox>(page, IDC_FIELD_COMBO);
            fieldsAgain = Items(combo);
            nShownAgain = combo.currentIndex();
            positionAgain = ControlOf<QLineEdit>(page, IDC_POSITION_EDIT).text();
            PressControl(running, IDCANCEL);
        });
    EXPECT_EQ(sheet.DoModal(), IDCANCEL);
    EXPECT_EQ(fieldsAgain, QStringList({"IX (Column)", "IZ (Bench)", "Grade"}));
    EXPECT_EQ(nShownAgain, 0);
    EXPECT_EQ(positionAgain, "1");
}

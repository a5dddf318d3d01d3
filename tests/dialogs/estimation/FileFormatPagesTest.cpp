#include "dialogs/estimation/CAsciiFormatPage.h"
#include "dialogs/estimation/CFileFormat.h"
#include "dialogs/estimation/FileFormatWizard.h"

#include "platform/core/MessageBox.h"
#include "platform/qt/CPropertySheet.h"
#include "support/DialogUser.h"
#include "support/ModalDriver.h"
#include "support/platform/ScriptedInteraction.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextCursor>

#include <memory>
#include <vector>

namespace
{
using enum InputLayoutEditor::ControlID;

// A neighbouring page of the wizard, which lets the user go either way.
class OtherPage : public CPropertyPage
{
public:
    OtherPage() : CPropertyPage(900, "Other") {}
    BOOL OnSetActive() override
    {
        GetSheet()->SetWizardButtons(PSWIZB_BACK | PSWIZB_NEXT);
        return CPropertyPage::OnSetActive();
    }
};

struct WizardButtons
{
    bool bBackEnabled, bNextShown, bFinishShown;
    bool operator==(const WizardButtons&) const = default;
};

WizardButtons ShownButtons(const CPropertySheet& sheet)
{
    return {ControlOf<QPushButton>(sheet, ID_WIZBACK).isEnabled(),
            ControlOf<QPushButton>(sheet, ID_WIZNEXT).isVisible(),
            ControlOf<QPushButton>(sheet, ID_WIZFINISH).isVisible()};
}

void SelectInDisplay(const QWidget& page, int nFrom, int nTo)
{
    QPlainTextEdit& display = ControlOf<QPlainTextEdit>(page, IDC_FILE_DISPLAY);
    QTextCursor cursor = display.textCursor();
    cursor.setPosition(nFrom);
    cursor.setPosition(nTo, QTextCursor::KeepAnchor);
    display.setTextCursor(cursor);
}

// A block-file input layout of three fields over an owner's preview of two lines.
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

namespace
{
using OutputID = OutputLayoutEditor::ControlID;

void FillOutputLayout(CAsciiFormatPage& page)
{
    const struct
    {
        const char* pszName;
        LONG nPosition, nLength, nDecimals;
    } fields[] = {{"IX (Column)", 1, 3, 0}, {"Grade Cu", -1, 4, 2}, {"Number of Samples", 6, 0, 0}};
    for (const auto& field : fields)
    {
        page.m_astrFieldNames.Add(field.pszName);
        page.m_anPositions.Add(field.nPosition);
        page.m_anLengths.Add(field.nLength);
        page.m_anDecimals.Add(field.nDecimals);
    }
}
} // namespace

TEST(AsciiFormatPage, OwnerFillsTheListAndThePageTakesPositionZeroAndShowsNegativeOnesAsTheyAre)
{
    ScriptedInteraction& ui = ScriptedInteraction::Installed();
    CPropertySheet sheet("Export");
    sheet.SetWizardMode();
    CAsciiFormatPage page;
    FillOutputLayout(page);
    page.m_bShowRotate = 0;
    OtherPage other;
    sheet.AddPage(&other);
    sheet.AddPage(&page);
    sheet.SetActivePage(1);
    page.FillFieldList();
    WizardButtons shown{};
    QString patternBefore, shownNegative, patternAfter;
    bool bRotateShown = false, bRotateEnabled = true, bDecimalsOnGrade = false;
    ModalDriver driver;
    driver.Then<CPropertySheet>(
        [&](CPropertySheet& running)
        {
            shown = ShownButtons(running);
            QCheckBox& rotate = ControlOf<QCheckBox>(page, OutputID::IDC_ROTATE_CHECK);
            bRotateShown = rotate.isVisible();
            bRotateEnabled = rotate.isEnabled();
            const auto Pattern = [&] {
                return ControlOf<QPlainTextEdit>(page, OutputID::IDC_FILE_DISPLAY)
                    .toPlainText()
                    .split('\n')
                    .value(2);
            };
            patternBefore = Pattern();
            ControlOf<QComboBox>(page, OutputID::IDC_FIELD_COMBO).setCurrentIndex(1);
            shownNegative = ControlOf<QLineEdit>(page, OutputID::IDC_POSITION_EDIT).text();
            bDecimalsOnGrade = ControlOf<QLineEdit>(page, OutputID::IDC_DECIMAL_EDIT).isEnabled();
            TypeAndLeave(page, OutputID::IDC_POSITION_EDIT, "0");
            TypeAndLeave(page, OutputID::IDC_LENGTH_EDIT, "2");
            patternAfter = Pattern();
            // No required field: "Number of Samples" keeps its width 0.
            PressControl(running, ID_WIZFINISH);
        });
    ASSERT_EQ(sheet.DoModal(), ID_WIZFINISH);
    EXPECT_EQ(shown, (WizardButtons{true, false, true}));
    EXPECT_TRUE(bRotateShown);
    EXPECT_FALSE(bRotateEnabled);
    // Start -1 and width 4 mark column 1 three times and column 2 once, over the index's 1 to 3.
    EXPECT_EQ(patternBefore, "??*" + QString(197, '-'));
    EXPECT_EQ(shownNegative, "-1");
    EXPECT_TRUE(bDecimalsOnGrade);
    // Position 0 and width 2 cover column 1 twice.
    EXPECT_EQ(patternAfter, "?**" + QString(197, '-'));
    EXPECT_TRUE(ui.Messages().empty());
    EXPECT_EQ(page.m_anPositions[1], 0);
    EXPECT_EQ(page.m_anLengths[1], 2);
}

TEST(AsciiFormatPage, WithoutItsOwnersListThePageShowsNoFieldAndEditsNothing)
{
    CPropertySheet sheet("Export");
    sheet.SetWizardMode();
    CAsciiFormatPage page;
    FillOutputLayout(page);
    page.m_bShowRotate = 1;
    sheet.AddPage(&page);
    int nFields = -1;
    bool bRotateEnabled = false;
    ModalDriver driver;
    driver.Then<CPropertySheet>(
        [&](CPropertySheet& running)
        {
            nFields = ControlOf<QComboBox>(page, OutputID::IDC_FIELD_COMBO).count();
            bRotateEnabled = ControlOf<QCheckBox>(page, OutputID::IDC_ROTATE_CHECK).isEnabled();
            TypeAndLeave(page, OutputID::IDC_LENGTH_EDIT, "9");
            SelectInDisplay(page, 0, 5);
            PressControl(page, OutputID::IDC_SELECT_BUTTON);
            PressControl(running, ID_WIZFINISH);
        });
    ASSERT_EQ(sheet.DoModal(), ID_WIZFINISH);
    EXPECT_EQ(nFields, 0);
    EXPECT_TRUE(bRotateEnabled);
    EXPECT_EQ(page.m_anLengths[0], 3);
    EXPECT_EQ(page.m_anPositions[0], 1);
}

#include "dialogs/estimation/CAsciiFormatPage.h"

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

namespace
{
using enum LayoutEditorBase::ControlID;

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
            QCheckBox& rotate = ControlOf<QCheckBox>(page, IDC_ROTATE_CHECK);
            bRotateShown = rotate.isVisible();
            bRotateEnabled = rotate.isEnabled();
            const auto Pattern = [&]
            { return ControlOf<QPlainTextEdit>(page, IDC_FILE_DISPLAY).toPlainText().split('\n').value(2); };
            patternBefore = Pattern();
            ControlOf<QComboBox>(page, IDC_FIELD_COMBO).setCurrentIndex(1);
            shownNegative = ControlOf<QLineEdit>(page, IDC_POSITION_EDIT).text();
            bDecimalsOnGrade = ControlOf<QLineEdit>(page, IDC_DECIMAL_EDIT).isEnabled();
            TypeAndLeave(page, IDC_POSITION_EDIT, "0");
            TypeAndLeave(page, IDC_LENGTH_EDIT, "2");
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
            nFields = ControlOf<QComboBox>(page, IDC_FIELD_COMBO).count();
            bRotateEnabled = ControlOf<QCheckBox>(page, IDC_ROTATE_CHECK).isEnabled();
            TypeAndLeave(page, IDC_LENGTH_EDIT, "9");
            SelectInDisplay(page, 0, 5);
            PressControl(page, IDC_SELECT_BUTTON);
            PressControl(running, ID_WIZFINISH);
        });
    ASSERT_EQ(sheet.DoModal(), ID_WIZFINISH);
    EXPECT_EQ(nFields, 0);
    EXPECT_TRUE(bRotateEnabled);
    EXPECT_EQ(page.m_anLengths[0], 3);
    EXPECT_EQ(page.m_anPositions[0], 1);
}

#include "dialogs/estimation/CKrigeKrigingLimitsPage.h"

#include "KrigingSheetUser.h"
#include "dialogs/analysis/CInfoEntryDialog.h"
#include "dialogs/estimation/CFormatInputDialog.h"
#include "platform/core/MessageBox.h"
#include "support/TempDir.h"
#include "support/platform/ScriptedInteraction.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
using enum CSettingsSampleScreeningPage::ControlID;

const char* const kSimpleKrigingNeedsMean =
    "The input block file must contain at least one Assay\n(The Local Mean) for Simple Kriging";

struct LimitsSheet
{
    LimitsSheet() { sheet.SetActivePage(&page); }
    CKrigingPropertySheet sheet;
    CKrigeKrigingLimitsPage& page = sheet.m_limitsPage;
};

std::vector<std::string> VariableNames(const ColumnLayout& layout)
{
    std::vector<std::string> names;
    for (INT_PTR nRow = 3; nRow < layout.m_astrNames.GetSize(); ++nRow)
        names.emplace_back(layout.m_astrNames[nRow].GetString());
    return names;
}

void Answer(CInfoEntryDialog& dialog, const char* pszAnswer)
{
    qobject_cast<QLineEdit*>(dialog.GetDlgItem(CInfoEntryDialog::IDC_VALUE))->setText(pszAnswer);
    qobject_cast<QPushButton*>(dialog.GetDlgItem(pszAnswer ? IDOK : IDCANCEL))->click();
}
} // namespace

TEST(KrigeKrigingLimitsPage, BlockFormatNamesTheVariablesAndTheLocalMeanIsTheColumnNamedForIt)
{
    struct Case
    {
        const char* pszWhat;
        BOOL bSimple;
        BOOL bConstantMean;
        int nType;
        std::vector<const char*> answers; // all but the last refused
        std::vector<std::string> names;
        int nLocalMean;
        const char* pszRefusal;
    };
    const char* const kRange = "Please enter an integer between 0 and 511.";
    const Case cases[] = {
        {"mean from file",
         1,
         0,
         KrigeSettings::Ordinary,
         {"0", "1"},
         {"Local Mean"},
         0,
         kSimpleKrigingNeedsMean},
        {"fixed mean", 1, 1, KrigeSettings::Ordinary, {"1"}, {"Block Variable #1"}, 0, nullptr},
        {"three with a mean from file",
         1,
         0,
         KrigeSettings::Lognormal,
         {"3"},
         {"Local Mean", "Block Variable #2", "Block Variable #3"},
         0,
         nullptr},
        {"cokriging means",
         1,
         0,
         KrigeSettings::Cokriging,
         {"1", "2"},
         {"Local Mean", "Cokriging Local Mean"},
         0,
         kSimpleKrigingNeedsMean},
        {"ordinary without variables", 0, 0, KrigeSettings::Ordinary, {"0"}, {}, -1, nullptr},
        {"negative count",
         0,
         0,
         KrigeSettings::Ordinary,
         {"-2", "2"},
         {"Block Variable #1", "Block Variable #2"},
         1,
         kRange},
        {"count past a line",
         0,
         0,
         KrigeSettings::Ordinary,
         {"512", "99999999999", " +4 fields"},
         {"Block Variable #1", "Block Variable #2", "Block Variable #3", "Block Variable #4"},
         3,
         kRange},
        {"text counts as none", 0, 0, KrigeSettings::Indicator, {"none"}, {}, -1, nullptr},
    };
    TempDir dir;
    const CString blockFile = dir.Write("blocks.blk", "  1  2  3   0.25\n");
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.pszWhat);
        ScriptedInteraction& ui = ScriptedInteraction::Install();
        LimitsSheet fixture;
        KrigeSettings& settings = fixture.sheet.m_settings;
        settings.m_bSimpleKriging = c.bSimple;
        settings.m_bConstantMean = c.bConstantMean;
        settings.m_nKrigingType = c.nType;
        settings.m_nBlockLimitsType = KrigeSettings::ScreenBlockFile;
        settings.m_strBlockFile = blockFile;
        settings.m_nBlockFileVariables = 6;
        const ColumnLayout indicesBefore = settings.m_inputLayout;
        QString shownCount;

        ModalDriver driver;
        driver.Then<CKrigingPropertySheet>(
            [&](CKrigingPropertySheet& shown)
            { KrigingSheetUser(shown).ClickAfterStep(IDC_FORMATBLOCK_BUTTON); });
        for (const char* pszAnswer : c.answers)
            driver.Then<CInfoEntryDialog>(
                [&, pszAnswer](CInfoEntryDialog& dialog)
                {
                    if (shownCount.isEmpty())
                        shownCount =
                            qobject_cast<QLineEdit*>(dialog.GetDlgItem(CInfoEntryDialog::IDC_VALUE))->text();
                    Answer(dialog, pszAnswer);
                });
        driver
            .Then<CFormatInputDialog>([](CFormatInputDialog& dialog)
                                      { qobject_cast<QPushButton*>(dialog.GetDlgItem(IDCANCEL))->click(); })
            .Then<CKrigingPropertySheet>([](CKrigingPropertySheet& shown)
                                         { KrigingSheetUser(shown).Press(IDOK); });
        ASSERT_EQ(fixture.sheet.DoModal(), IDOK);
        EXPECT_TRUE(driver.AllStepsRan());

        EXPECT_EQ(shownCount, "6");
        const ColumnLayout& layout = settings.m_inputLayout;
        EXPECT_EQ(VariableNames(layout), c.names);
        EXPECT_EQ(settings.m_nBlockFileVariables, static_cast<int>(c.names.size()));
        EXPECT_EQ(settings.m_nLocalMeanVariable, c.nLocalMean);
        // The index columns stay first, and the four arrays agree even though the
        // layout dialog was cancelled.
        for (INT_PTR nRow = 0; nRow < 3; ++nRow)
            EXPECT_EQ(layout.m_astrNames[nRow], indicesBefore.m_astrNames[nRow]);
        const INT_PTR nRows = 3 + static_cast<INT_PTR>(c.names.size());
        EXPECT_EQ(layout.m_astrNames.GetSize(), nRows);
        EXPECT_EQ(layout.m_anPositions.GetSize(), nRows);
        EXPECT_EQ(layout.m_anLengths.GetSize(), nRows);
        EXPECT_EQ(layout.m_anDecimals.GetSize(), nRows);
        ASSERT_EQ(ui.Messages().size(), c.answers.size() - 1);
        for (const ScriptedInteraction::MessageRecord& message : ui.Messages())
            EXPECT_EQ(message.strText, c.pszRefusal);
    }
}

TEST(KrigeKrigingLimitsPage, CancelledCountChangesNothingAndATypedNameIsTakenWhenItsEditIsLeft)
{
    LimitsSheet fixture;
    KrigeSettings& settings = fixture.sheet.m_settings;
    settings.m_nBlockLimitsType = KrigeSettings::ScreenNone;
    settings.m_strBlockFile = "/some/blocks.blk";
    settings.m_nBlockFileVariables = 2;
    const KrigeSettings before = settings;
    bool bBlockFormatOnOpen = false, bBlockFormatAfterNone = true;
    CString digInCopyAtOnce;
    ColumnLayout layoutAfterCancel;

    ModalDriver driver;
    driver
        .Then<CKrigingPropertySheet>(
            [&](CKrigingPropertySheet& shown)
            {
                KrigingSheetUser user(shown);
                bBlockFormatOnOpen = user.IsEnabled(IDC_FORMATBLOCK_BUTTON);
                user.ClickAfterStep(IDC_FORMATBLOCK_BUTTON);
            })
        .Then<CInfoEntryDialog>([](CInfoEntryDialog& dialog) { Answer(dialog, nullptr); })
        .Then<CKrigingPropertySheet>(
            [&](CKrigingPropertySheet& shown)
            {
                KrigingSheetUser user(shown);
                layoutAfterCancel = shown.m_settings.m_inputLayout;
                user.Click(IDC_NONE_RADIO);
                bBlockFormatAfterNone = user.IsEnabled(IDC_FORMATBLOCK_BUTTON);
                user.Click(IDC_DIG_RADIO);
                user.TypeAndLeave(IDC_DIG_FILENAME_EDIT, "/some/zone.dig");
                digInCopyAtOnce = shown.m_settings.m_strDIGFile;
                user.Press(IDOK);
            });
    ASSERT_EQ(fixture.sheet.DoModal(), IDOK);
    EXPECT_TRUE(driver.AllStepsRan());

    EXPECT_TRUE(bBlockFormatOnOpen);
    EXPECT_FALSE(bBlockFormatAfterNone);
    EXPECT_EQ(layoutAfterCancel, before.m_inputLayout);
    EXPECT_EQ(digInCopyAtOnce, "/some/zone.dig");
    EXPECT_EQ(settings.m_nBlockFileVariables, 2);
    EXPECT_EQ(settings.m_nLocalMeanVariable, before.m_nLocalMeanVariable);
    EXPECT_EQ(settings.m_nBlockLimitsType, KrigeSettings::ScreenDigFile);
    EXPECT_EQ(settings.m_bBlockModelDefined, 1);
}

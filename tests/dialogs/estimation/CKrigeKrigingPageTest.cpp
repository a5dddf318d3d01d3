#include "dialogs/estimation/CKrigeKrigingPage.h"

#include "KrigingSheetUser.h"
#include "dialogs/estimation/CKrigeIndicatorCutoffsDialog.h"
#include "support/TestGlobals.h"

#include <gtest/gtest.h>

#include <QPushButton>

#include <map>
#include <vector>

namespace
{
using Page = CKrigeKrigingPage;

// Runs the sheet on the stored type and flag; act works on the kriging page,
// which is then left so that the copy holds what it stored.
KrigeSettings LeaveKrigingPage(int nType, BOOL bSimple,
                               const std::function<void(CKrigingPropertySheet&, KrigingSheetUser&)>& act)
{
    UseAssays({"Cu", "Au"});
    g_krigeSettings.m_nKrigingType = nType;
    g_krigeSettings.m_bSimpleKriging = bSimple;
    KrigeSettings stored;
    RunKrigingSheet(
        [&](CKrigingPropertySheet& sheet, KrigingSheetUser& user)
        {
            act(sheet, user);
            EXPECT_TRUE(user.ShowPage(sheet.m_variablePage));
            stored = sheet.m_settings;
            user.Press(IDCANCEL);
        });
    return stored;
}

const int kMethodRadios[] = {Page::IDC_ORDINARY_RADIO, Page::IDC_SIMPLE_RADIO, Page::IDC_COKRIGING_RADIO,
                             Page::IDC_INDICATOR_RADIO, Page::IDC_MEDIAN_RADIO};
} // namespace

TEST(KrigingPage, StoredTypesShowTheirMethodAndGoBackUnchanged)
{
    const struct
    {
        int nType;
        BOOL bSimple;
        int nRadio;
        bool bLognormal;
    } cases[] = {{1, 0, Page::IDC_ORDINARY_RADIO, true},
                 {1, 1, Page::IDC_SIMPLE_RADIO, true},
                 {2, 0, Page::IDC_COKRIGING_RADIO, false},
                 {6, 0, Page::IDC_MEDIAN_RADIO, false}};
    for (const auto& c : cases)
    {
        ResetTestGlobals();
        bool bRadio = false, bLognormal = false, bCokrigingEnabled = true;
        const KrigeSettings stored =
            LeaveKrigingPage(c.nType, c.bSimple,
                             [&](CKrigingPropertySheet&, KrigingSheetUser& user)
                             {
                                 bRadio = user.IsChecked(c.nRadio);
                                 bLognormal = user.IsChecked(Page::IDC_LOGNORMAL_CHECK);
                                 bCokrigingEnabled = user.IsEnabled(Page::IDC_COKRIGING_RADIO);
                             });
        EXPECT_TRUE(bRadio) << c.nType;
        EXPECT_EQ(bLognormal, c.bLognormal) << c.nType;
        EXPECT_FALSE(bCokrigingEnabled);
        EXPECT_EQ(stored.m_nKrigingType, c.nType);
        EXPECT_EQ(stored.m_bSimpleKriging, c.bSimple);
    }
}

TEST(KrigingPage, SimpleKrigingDisablesTheRemovalOfNegativeWeightsButKeepsIt)
{
    for (BOOL bRemove : {0, 1})
    {
        ResetTestGlobals();
        g_krigeSettings.m_bRemoveNegativeWeights = bRemove;
        bool bRemovalEnabled = true;
        const KrigeSettings stored = LeaveKrigingPage(0, 0,
                                                      [&](CKrigingPropertySheet&, KrigingSheetUser& user)
                                                      {
                                                          user.Click(Page::IDC_SIMPLE_RADIO);
                                                          bRemovalEnabled =
                                                              user.IsEnabled(Page::IDC_REMOVE_NEGATIVE_CHECK);
                                                      });
        EXPECT_FALSE(bRemovalEnabled);
        EXPECT_EQ(stored.m_nKrigingType, 0);
        EXPECT_EQ(stored.m_bSimpleKriging, 1);
        EXPECT_EQ(stored.m_bRemoveNegativeWeights, bRemove);
    }
}

TEST(KrigingPage, LognormalLeftTickedCountsOnlyForOrdinaryAndSimple)
{
    const KrigeSettings stored = LeaveKrigingPage(
        1, 0, [](CKrigingPropertySheet&, KrigingSheetUser& user) { user.Click(Page::IDC_INDICATOR_RADIO); });
    EXPECT_EQ(stored.m_nKrigingType, KrigeSettings::Indicator);
    EXPECT_EQ(stored.m_bSimpleKriging, 0);
}

TEST(KrigingPage, EachMethodEnablesItsOwnControls)
{
    // Enabled controls per method radio, in the order Ordinary, Simple,
    // Co-Kriging, Indicator, Median Indicator (user-defined cut-offs).
    const std::map<int, std::vector<bool>> expected = {
        {Page::IDC_LOGNORMAL_CHECK, {true, true, false, false, false}},
        {Page::IDC_REGULAR_RADIO, {false, false, false, false, true}},
        {Page::IDC_CUTOFFS_AUTO_RADIO, {false, false, false, false, true}},
        {Page::IDC_DEFINE_BUTTON, {false, false, false, false, true}},
        {Page::IDC_CUTOFF_EDIT, {false, false, false, true, false}},
        {Page::IDC_CUTOFF_LABEL, {false, false, false, true, false}},
        {Page::IDC_LOCAL_MEAN_FILE_RADIO, {false, true, false, false, false}},
        {Page::IDC_LOCAL_MEAN_EDIT, {false, true, false, false, false}},
        {Page::IDC_REMOVE_NEGATIVE_CHECK, {true, false, true, true, true}},
        {Page::IDC_ZERO_BYPASS_CHECK, {true, true, true, true, true}},
        {Page::IDC_FULL_GRID_CHECK, {true, true, true, true, true}},
    };
    g_krigeSettings.m_bConstantMean = 1;
    g_krigeSettings.m_bAutomaticCutoffs = 0;
    std::map<int, std::vector<bool>> shown;
    LeaveKrigingPage(0, 0,
                     [&](CKrigingPropertySheet&, KrigingSheetUser& user)
                     {
                         for (int nRadio : kMethodRadios)
                         {
                             // The disabled Co-Kriging radio is checked as a stored type checks it.
                             QAbstractButton& radio = user.Find<QAbstractButton>(nRadio);
                             if (radio.isEnabled())
                                 radio.click();
                             else
                             {
                                 radio.setChecked(true);
                                 emit radio.clicked();
                             }
                             for (const auto& [nID, states] : expected)
                                 shown[nID].push_back(user.IsEnabled(nID));
                         }
                     });
    EXPECT_EQ(shown, expected);
}

TEST(KrigingPage, LocalMeanFromTheFileDisablesTheFixedMean)
{
    bool bFixedEnabled = true, bFixedEnabledAfter = false;
    const KrigeSettings stored =
        LeaveKrigingPage(0, 1,
                         [&](CKrigingPropertySheet&, KrigingSheetUser& user)
                         {
                             user.Click(Page::IDC_LOCAL_MEAN_FILE_RADIO);
                             bFixedEnabled = user.IsEnabled(Page::IDC_LOCAL_MEAN_EDIT);
                             user.Click(Page::IDC_LOCAL_MEAN_FIXED_RADIO);
                             bFixedEnabledAfter = user.IsEnabled(Page::IDC_LOCAL_MEAN_EDIT);
                             user.Type(Page::IDC_LOCAL_MEAN_EDIT, "2.5");
                         });
    EXPECT_FALSE(bFixedEnabled);
    EXPECT_TRUE(bFixedEnabledAfter);
    EXPECT_EQ(stored.m_bConstantMean, 1);
    EXPECT_EQ(stored.m_dSimpleKrigingMean, 2.5);
}

TEST(KrigingPage, AutomaticCutoffsDisableDefineAndTheVariantGivesTheMedianType)
{
    g_krigeSettings.m_bAutomaticCutoffs = 1;
    bool bDefineAuto = true, bDefineUser = false;
    const KrigeSettings stored = LeaveKrigingPage(5, 0,
                                                  [&](CKrigingPropertySheet&, KrigingSheetUser& user)
                                                  {
                                                      bDefineAuto = user.IsEnabled(Page::IDC_DEFINE_BUTTON);
                                                      user.Click(Page::IDC_CUTOFFS_USER_RADIO);
                                                      bDefineUser = user.IsEnabled(Page::IDC_DEFINE_BUTTON);
                                                      user.Click(Page::IDC_NESTED_RADIO);
                                                  });
    EXPECT_FALSE(bDefineAuto);
    EXPECT_TRUE(bDefineUser);
    EXPECT_EQ(stored.m_nKrigingType, KrigeSettings::NestedMedianIndicator);
    EXPECT_EQ(stored.m_bAutomaticCutoffs, 0);
}

TEST(KrigingPage, DefineCopiesTheCutoffsIntoTheCopyOnOkOnly)
{
    for (int nButton : {IDOK, IDCANCEL})
    {
        ResetTestGlobals();
        UseAssays({"Cu"});
        g_krigeSettings.m_nKrigingType = KrigeSettings::RegularMedianIndicator;
        g_krigeSettings.m_nNumCutoffs = 2;
        g_krigeSettings.m_adCutoffs[0] = 0.5;
        g_krigeSettings.m_adCutoffs[1] = 1.5;
        g_krigeSettings.m_adCutoffs[23] = 9.0;
        QString shownCount, shownLast;
        KrigeSettings copy;
        ModalDriver driver;
        driver
            .Then<CKrigingPropertySheet>([](CKrigingPropertySheet& sheet)
                                         { KrigingSheetUser(sheet).ClickAfterStep(Page::IDC_DEFINE_BUTTON); })
            .Then<CKrigeIndicatorCutoffsDialog>(
                [&](CKrigeIndicatorCutoffsDialog& dialog)
                {
                    auto Edit = [&](int nID) { return qobject_cast<QLineEdit*>(dialog.GetDlgItem(nID)); };
                    shownCount = Edit(CKrigeIndicatorCutoffsDialog::IDC_NUMBER_CUTOFFS_EDIT)->text();
                    shownLast = Edit(CKrigeIndicatorCutoffsDialog::IDC_FIRST_CUTOFF_EDIT + 23)->text();
                    Edit(CKrigeIndicatorCutoffsDialog::IDC_NUMBER_CUTOFFS_EDIT)->setText("3");
                    Edit(CKrigeIndicatorCutoffsDialog::IDC_FIRST_CUTOFF_EDIT + 2)->setText("2.5");
                    dialog.findChild<QPushButton*>(ControlName(nButton))->click();
                })
            .Then<CKrigingPropertySheet>(
                [&](CKrigingPropertySheet& sheet)
                {
                    copy = sheet.m_settings;
                    KrigingSheetUser(sheet).Press(IDCANCEL);
                });
        RunKrigingSettingsSheet();
        EXPECT_TRUE(driver.AllStepsRan());
        EXPECT_EQ(shownCount, "2");
        EXPECT_EQ(shownLast, "9");
        EXPECT_EQ(copy.m_nNumCutoffs, nButton == IDOK ? 3 : 2);
        EXPECT_EQ(copy.m_adCutoffs[2], nButton == IDOK ? 2.5 : 0.0);
        EXPECT_EQ(copy.m_adCutoffs[23], 9.0);
        EXPECT_EQ(g_krigeSettings.m_nNumCutoffs, 2); // the sheet itself was cancelled
    }
}

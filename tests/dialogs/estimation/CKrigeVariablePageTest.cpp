#include "dialogs/estimation/CKrigeVariablePage.h"

#include "KrigingSheetUser.h"
#include "support/TestGlobals.h"
#include "support/platform/ScriptedInteraction.h"

#include <gtest/gtest.h>

#include <QComboBox>

namespace
{
using Page = CKrigeVariablePage;

const int kCokrigingControls[] = {
    Page::IDC_COKRIGE_GROUP,         Page::IDC_COKRIGE_ASSAY_COMBO,    Page::IDC_COKRIGE_DEFAULT_EDIT,
    Page::IDC_COKRIGE_MINVALUE_EDIT, Page::IDC_COKRIGE_MAXVALUE_EDIT,  Page::IDC_COKRIGE_ASSAY_LABEL,
    Page::IDC_COKRIGE_DEFAULT_LABEL, Page::IDC_COKRIGE_MINVALUE_LABEL, Page::IDC_COKRIGE_MAXVALUE_LABEL};

// Shows the variable page, runs act on it, leaves it and returns the copy as it stored it.
KrigeSettings LeaveVariablePage(const std::function<void(KrigingSheetUser&)>& act)
{
    KrigeSettings stored;
    RunKrigingSheet(
        [&](CKrigingPropertySheet& sheet, KrigingSheetUser& user)
        {
            ASSERT_TRUE(user.ShowPage(sheet.m_variablePage));
            act(user);
            EXPECT_TRUE(user.ShowPage(sheet.m_krigingPage));
            stored = sheet.m_settings;
            user.Press(IDCANCEL);
        });
    return stored;
}

// Whether every control of the cokriging group is enabled; all must agree.
bool CokrigingEnabled(KrigingSheetUser& user)
{
    const bool bFirst = user.IsEnabled(kCokrigingControls[0]);
    for (int nID : kCokrigingControls)
        EXPECT_EQ(user.IsEnabled(nID), bFirst) << nID;
    return bFirst;
}
} // namespace

TEST(KrigingVariablePage, IndicesAreKeptWithinTheAssaysAndStoredWithTheirNames)
{
    const struct
    {
        int nStored1, nStored2;
        int nShown1, nShown2;
    } cases[] = {{0, -1, 0, 0}, {5, 1, 2, 1}, {-3, 7, 0, 2}};
    for (const auto& c : cases)
    {
        ResetTestGlobals();
        UseAssays({"Cu", "Au", "Ag"});
        g_krigeSettings.m_nVariable1 = c.nStored1;
        g_krigeSettings.m_nVariable2 = c.nStored2;
        g_krigeSettings.m_dDefaultValue2 = 7.0;
        g_krigeSettings.m_dMaxCutoff2 = 70.0;
        int nShown1 = -9, nShown2 = -9;
        bool bCokriging = true;
        const KrigeSettings stored = LeaveVariablePage(
            [&](KrigingSheetUser& user)
            {
                nShown1 = user.Selected(Page::IDC_KRIGE_ASSAY_COMBO);
                nShown2 = user.Selected(Page::IDC_COKRIGE_ASSAY_COMBO);
                bCokriging = CokrigingEnabled(user);
            });
        const char* const names[] = {"Cu", "Au", "Ag"};
        EXPECT_EQ(nShown1, c.nShown1);
        EXPECT_EQ(nShown2, c.nShown2);
        EXPECT_FALSE(bCokriging); // ordinary kriging
        EXPECT_EQ(stored.m_nVariable1, c.nShown1);
        EXPECT_EQ(stored.m_strVariable1, names[c.nShown1]);
        EXPECT_EQ(stored.m_nVariable2, c.nShown2);
        EXPECT_EQ(stored.m_strVariable2, names[c.nShown2]);
        // Written back although the group is disabled.
        EXPECT_EQ(stored.m_dDefaultValue2, 7.0);
        EXPECT_EQ(stored.m_dMaxCutoff2, 70.0);
    }
}

TEST(KrigingVariablePage, CokrigingGroupNeedsTheCokrigingTypeAndTwoAssays)
{
    const struct
    {
        int nType;
        int nAssays;
        bool bEnabled;
    } cases[] = {{KrigeSettings::Cokriging, 2, true},
                 {KrigeSettings::Cokriging, 1, false},
                 {KrigeSettings::Indicator, 2, false}};
    for (const auto& c : cases)
    {
        ResetTestGlobals();
        if (c.nAssays == 1)
            UseAssays({"Cu"});
        else
            UseAssays({"Cu", "Au"});
        g_krigeSettings.m_nKrigingType = c.nType;
        bool bEnabled = !c.bEnabled;
        LeaveVariablePage([&](KrigingSheetUser& user) { bEnabled = CokrigingEnabled(user); });
        EXPECT_EQ(bEnabled, c.bEnabled) << c.nType << " " << c.nAssays;
    }
}

TEST(KrigingVariablePage, TheValueJustTypedWinsOverTheOtherLimit)
{
    UseAssays({"Cu", "Au"});
    g_krigeSettings.m_dMinCutoff1 = 0.0;
    g_krigeSettings.m_dMaxCutoff1 = 20.0;
    g_krigeSettings.m_dMinCutoff2 = 20.0;
    g_krigeSettings.m_dMaxCutoff2 = 30.0;
    QString shownMax1, shownMin2;
    const KrigeSettings stored = LeaveVariablePage(
        [&](KrigingSheetUser& user)
        {
            user.TypeAndLeave(Page::IDC_KRIGE_MINVALUE_EDIT, "50");
            shownMax1 = user.Text(Page::IDC_KRIGE_MAXVALUE_EDIT);
            user.TypeAndLeave(Page::IDC_COKRIGE_MAXVALUE_EDIT, "10");
            shownMin2 = user.Text(Page::IDC_COKRIGE_MINVALUE_EDIT);
        });
    EXPECT_EQ(shownMax1, "50");
    EXPECT_EQ(shownMin2, "10");
    EXPECT_EQ(stored.m_dMinCutoff1, 50.0);
    EXPECT_EQ(stored.m_dMaxCutoff1, 50.0);
    EXPECT_EQ(stored.m_dMinCutoff2, 10.0);
    EXPECT_EQ(stored.m_dMaxCutoff2, 10.0);
}

TEST(KrigingVariablePage, CokrigingTheKrigedAssayIsRefusedOnYesAndLeftOnNo)
{
    const struct
    {
        int nKriged;
        int nAnswer;
        int nCokrigedAfter;
    } cases[] = {{0, IDYES, 1}, {2, IDYES, 0}, {1, IDNO, 1}};
    for (const auto& c : cases)
    {
        ResetTestGlobals();
        UseAssays({"Cu", "Au", "Ag"});
        g_krigeSettings.m_nKrigingType = KrigeSettings::Cokriging;
        g_krigeSettings.m_nVariable1 = c.nKriged;
        g_krigeSettings.m_nVariable2 = c.nKriged == 0 ? 1 : 0;
        ScriptedInteraction& ui = ScriptedInteraction::Installed();
        ui.QueueAnswer(c.nAnswer);
        int nShown = -9;
        const KrigeSettings stored = LeaveVariablePage(
            [&](KrigingSheetUser& user)
            {
                user.Select(Page::IDC_COKRIGE_ASSAY_COMBO, c.nKriged);
                nShown = user.Selected(Page::IDC_COKRIGE_ASSAY_COMBO);
            });
        EXPECT_EQ(nShown, c.nCokrigedAfter);
        EXPECT_EQ(stored.m_nVariable2, c.nCokrigedAfter);
        ASSERT_EQ(ui.Messages().size(), c.nAnswer == IDYES ? 2u : 1u);
        EXPECT_EQ(ui.Messages()[0].strText, "Are you sure you wish to remove this variable?");
        EXPECT_EQ(ui.Messages()[0].nType, static_cast<UINT>(MB_YESNO | MB_ICONQUESTION));
        if (c.nAnswer == IDYES)
        {
            EXPECT_EQ(ui.Messages()[1].strText, "The Kriging and Cokriging variables can not be the same.");
            EXPECT_EQ(ui.Messages()[1].nType, static_cast<UINT>(MB_ICONINFORMATION));
        }
        EXPECT_EQ(ui.UnscriptedCount(), 0);
    }
}

TEST(KrigingVariablePage, WithoutAssaysTheStoredVariablesStayAsTheyAre)
{
    UseAssays({});
    g_krigeSettings.m_nVariable1 = 2;
    g_krigeSettings.m_strVariable1 = "Ag";
    g_krigeSettings.m_nVariable2 = -1;
    g_krigeSettings.m_dDefaultValue1 = 4.0;
    int nShown = -9;
    const KrigeSettings stored = LeaveVariablePage(
        [&](KrigingSheetUser& user)
        {
            nShown = user.Selected(Page::IDC_KRIGE_ASSAY_COMBO);
            user.Type(Page::IDC_KRIGE_DEFAULT_EDIT, "5");
        });
    EXPECT_EQ(nShown, -1);
    EXPECT_EQ(stored.m_nVariable1, 2);
    EXPECT_EQ(stored.m_strVariable1, "Ag");
    EXPECT_EQ(stored.m_nVariable2, -1);
    EXPECT_EQ(stored.m_dDefaultValue1, 5.0);
}

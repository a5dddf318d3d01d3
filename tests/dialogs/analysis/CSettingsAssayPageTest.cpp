#include "dialogs/analysis/CSettingsAssayPage.h"

#include "VariogramSheetUser.h"
#include "data/AssayInfo.h"
#include "data/ProjectSettings.h"
#include "support/platform/ScriptedInteraction.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QFontMetrics>
#include <QStyle>
#include <QTreeWidget>

namespace
{
using enum CSettingsAssayPage::ControlID;

void ResetProjectWithAssays()
{
    g_projectSettings = ProjectSettings();
    for (const char* pszName : {"Cu", "Au"})
    {
        AssayInfo assay;
        assay.m_strName = pszName;
        g_projectSettings.m_aAssays.Add(assay);
    }
    g_projectSettings.m_aAssays[1].m_dVarioMaxValue = 50.0;
    g_projectSettings.m_nNbAssays = 2;
}

QStringList Row(const VariogramSheetUser& user, int nRow)
{
    const QTreeWidgetItem* pItem = user.Find<QTreeWidget>(IDC_ASSAY_LIST).topLevelItem(nRow);
    QStringList cells;
    for (int i = 0; i < pItem->columnCount(); ++i)
        cells << pItem->text(i);
    return cells;
}

void ClickRow(const VariogramSheetUser& user, int nRow)
{
    auto& list = user.Find<QTreeWidget>(IDC_ASSAY_LIST);
    list.setCurrentItem(list.topLevelItem(nRow));
    emit list.itemClicked(list.topLevelItem(nRow), 0);
}
} // namespace

TEST(AssaysPage, EachAssayKeepsItsOwnEditsAndOKStoresThem)
{
    ResetProjectWithAssays();
    QStringList firstRow;
    QString shownMax;
    RunVariogramSheet(
        [&](CSettingsPropertySheet& sheet)
        {
            VariogramSheetUser user(sheet);
            firstRow = Row(user, 0);
            user.Type(IDC_MIN_EDIT, "0.5");
            user.Type(IDC_POWER_EDIT, "1.5");
            ClickRow(user, 1);
            shownMax = user.Find<QLineEdit>(IDC_MAX_EDIT).text();
            user.Click(IDC_CORRELOGRAM_RADIO);
            user.Press(IDOK);
        });
    EXPECT_EQ(firstRow,
              (QStringList{"Cu", "0.0000", "100.0000", "Power - 2.00", "N/A", "YES", "YES", "YES", "NO"}));
    EXPECT_EQ(shownMax, "50");
    const AssayInfo& cu = g_projectSettings.m_aAssays[0];
    const AssayInfo& au = g_projectSettings.m_aAssays[1];
    EXPECT_DOUBLE_EQ(cu.m_dVarioMinValue, 0.5);
    EXPECT_DOUBLE_EQ(cu.m_dPower, 1.5);
    EXPECT_EQ(cu.m_nCalculationMethod, 0);
    EXPECT_DOUBLE_EQ(au.m_dVarioMinValue, 0.0);
    EXPECT_EQ(au.m_nCalculationMethod, 2);
    EXPECT_EQ(au.m_bRelativeVariogram, 0);
    EXPECT_EQ(au.m_bLogVariogram, 1);
}

TEST(AssaysPage, IndicatorClearsRelativeLogAndNormalizedAndTheAdvancedTabFollowsThem)
{
    // Indicators have their absolute variogram only: the boxes of the other
    // kinds grey out and clear, and the Advanced tab of the normalized one goes.
    ResetProjectWithAssays();
    g_projectSettings.m_aAssays[0].m_bNormalizedVariogram = 1;
    int nPagesAtOpen = 0, nPagesAfterIndicator = 0, nPagesAfterNoIndicator = 0;
    bool bRelativeEnabled = true, bLogEnabled = true, bNormalizedEnabled = true, bNormalizedTicked = true;
    bool bNormalizedEnabledAgain = false;
    RunVariogramSheet(
        [&](CSettingsPropertySheet& sheet)
        {
            VariogramSheetUser user(sheet);
            nPagesAtOpen = sheet.GetPageCount();
            user.Click(IDC_INDICATOR_CHECK);
            nPagesAfterIndicator = sheet.GetPageCount();
            bRelativeEnabled = user.Find(IDC_RELATIVE_CHECK).isEnabled();
            bLogEnabled = user.Find(IDC_LOG_CHECK).isEnabled();
            bNormalizedEnabled = user.Find(IDC_NORMALIZED_CHECK).isEnabled();
            bNormalizedTicked = user.Find<QCheckBox>(IDC_NORMALIZED_CHECK).isChecked();
            user.Press(IDOK);
        });
    EXPECT_EQ(nPagesAtOpen, 5);
    EXPECT_EQ(nPagesAfterIndicator, 4);
    EXPECT_FALSE(bRelativeEnabled);
    EXPECT_FALSE(bLogEnabled);
    EXPECT_FALSE(bNormalizedEnabled);
    EXPECT_FALSE(bNormalizedTicked);
    const AssayInfo& cu = g_projectSettings.m_aAssays[0];
    EXPECT_EQ(cu.m_bUseIndicator, 1);
    EXPECT_EQ(cu.m_bRelativeVariogram, 0);
    EXPECT_EQ(cu.m_bLogVariogram, 0);
    EXPECT_EQ(cu.m_bNormalizedVariogram, 0);

    // Without the indicator the box is offered again, and its tab with it.
    RunVariogramSheet(
        [&](CSettingsPropertySheet& sheet)
        {
            VariogramSheetUser user(sheet);
            user.Click(IDC_INDICATOR_CHECK);
            bNormalizedEnabledAgain = user.Find(IDC_NORMALIZED_CHECK).isEnabled();
            user.Click(IDC_NORMALIZED_CHECK);
            nPagesAfterNoIndicator = sheet.GetPageCount();
            user.Press(IDOK);
        });
    EXPECT_TRUE(bNormalizedEnabledAgain);
    EXPECT_EQ(nPagesAfterNoIndicator, 5);
    EXPECT_EQ(g_projectSettings.m_aAssays[0].m_bUseIndicator, 0);
    EXPECT_EQ(g_projectSettings.m_aAssays[0].m_bNormalizedVariogram, 1);
}

TEST(AssaysPage, CovarianceDisablesThePowerAndAPowerAboveTwoIsRefused)
{
    ResetProjectWithAssays();
    bool bPowerEnabled = true, bLogEnabled = false, bStayed = false;
    RunVariogramSheet(
        [&](CSettingsPropertySheet& sheet)
        {
            VariogramSheetUser user(sheet);
            user.Type(IDC_POWER_EDIT, "2.5");
            user.Press(IDOK);
            bStayed = sheet.isVisible() && sheet.GetActivePage() == sheet.m_pAssayPage;
            user.Type(IDC_POWER_EDIT, "2");
            user.Click(IDC_COVARIANCE_RADIO);
            bPowerEnabled = user.Find(IDC_POWER_EDIT).isEnabled();
            bLogEnabled = user.Find(IDC_LOG_CHECK).isEnabled();
            user.Press(IDOK);
        });
    EXPECT_TRUE(bStayed);
    EXPECT_FALSE(bPowerEnabled);
    EXPECT_TRUE(bLogEnabled);
    EXPECT_EQ(g_projectSettings.m_aAssays[0].m_nCalculationMethod, 1);
    EXPECT_EQ(g_projectSettings.m_aAssays[0].m_bRelativeVariogram, 0);
}

TEST(AssaysPage, InvertedLimitsAreRefusedAtOKNamingTheAssay)
{
    // Cu typed upside down, then put right; Au stored upside down, and left
    // by another page once put right.
    ResetProjectWithAssays();
    g_projectSettings.m_aAssays[1].m_dVarioMinValue = 60.0;
    ScriptedInteraction& ui = ScriptedInteraction::Install();
    bool bStayedForCu = false, bStayedForAu = false, bLeft = false;
    RunVariogramSheet(
        [&](CSettingsPropertySheet& sheet)
        {
            VariogramSheetUser user(sheet);
            user.Type(IDC_MIN_EDIT, "5");
            user.Type(IDC_MAX_EDIT, "1");
            user.Press(IDOK);
            bStayedForCu = sheet.isVisible() && sheet.GetActivePage() == sheet.m_pAssayPage;
            user.Type(IDC_MAX_EDIT, "10");
            user.Press(IDOK);
            bStayedForAu = sheet.isVisible() && sheet.GetActivePage() == sheet.m_pAssayPage;
            ClickRow(user, 1);
            user.Type(IDC_MIN_EDIT, "50");
            user.ShowPage("Directions");
            bLeft = sheet.GetActivePage() != sheet.m_pAssayPage;
            user.Press(IDOK);
        });
    EXPECT_TRUE(bStayedForCu);
    EXPECT_TRUE(bStayedForAu);
    EXPECT_TRUE(bLeft);
    ASSERT_EQ(ui.Messages().size(), 2u);
    EXPECT_EQ(ui.Messages()[0].strText,
              "The Minimum Value for Assay Cu cut-offs can not be greater than the Maximum Value.");
    EXPECT_EQ(ui.Messages()[0].nType, static_cast<UINT>(MB_ICONINFORMATION));
    EXPECT_EQ(ui.Messages()[1].strText,
              "The Minimum Value for Assay Au cut-offs can not be greater than the Maximum Value.");
    const AssayInfo& cu = g_projectSettings.m_aAssays[0];
    const AssayInfo& au = g_projectSettings.m_aAssays[1];
    EXPECT_DOUBLE_EQ(cu.m_dVarioMinValue, 5.0);
    EXPECT_DOUBLE_EQ(cu.m_dVarioMaxValue, 10.0);
    EXPECT_DOUBLE_EQ(au.m_dVarioMinValue, 50.0);
    EXPECT_DOUBLE_EQ(au.m_dVarioMaxValue, 50.0);
}

TEST(AssaysPage, EveryColumnShowsItsWholeText)
{
    // Powers that differ only in their decimals, and the longest method name.
    ResetProjectWithAssays();
    g_projectSettings.m_aAssays[0].m_dPower = 1.5;
    g_projectSettings.m_aAssays[1].m_nCalculationMethod = 2;
    AssayInfo ag;
    ag.m_strName = "Ag";
    ag.m_dPower = 1.0;
    g_projectSettings.m_aAssays.Add(ag);
    g_projectSettings.m_nNbAssays = 3;
    QStringList calcTypes;
    RunVariogramSheet(
        [&](CSettingsPropertySheet& sheet)
        {
            VariogramSheetUser user(sheet);
            auto& list = user.Find<QTreeWidget>(IDC_ASSAY_LIST);
            const QFontMetrics metrics(list.font());
            // The item views' text margin on either side.
            const int nMargin = list.style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, &list) + 1;
            for (int nRow = 0; nRow < list.topLevelItemCount(); ++nRow)
            {
                const QTreeWidgetItem* pItem = list.topLevelItem(nRow);
                calcTypes << pItem->text(3);
                for (int i = 0; i < list.columnCount(); ++i)
                    EXPECT_GE(list.columnWidth(i), metrics.horizontalAdvance(pItem->text(i)) + 2 * nMargin)
                        << "row " << nRow << ", column " << i << ": " << pItem->text(i).toStdString();
            }
            user.Press(IDCANCEL);
        });
    EXPECT_EQ(calcTypes, (QStringList{"Power - 1.50", "Correlogram", "Power - 1.00"}));
}

#include "dialogs/analysis/CSettingsDirectionPage.h"

#include "VariogramSheetUser.h"
#include "data/ProjectSettings.h"
#include "support/ModalDriver.h"
#include "support/platform/ScriptedInteraction.h"

#include <gtest/gtest.h>

#include <QTest>
#include <QTreeWidget>

namespace
{
using enum CSettingsDirectionPage::ControlID;

void ResetProject(int nInputDataType)
{
    g_projectSettings = ProjectSettings();
    g_projectSettings.m_nNbAssays = 2;
    g_projectSettings.m_nInputDataType = nInputDataType;
}

// Types one direction's values, the name last as a user would pick it.
void EnterDirection(const VariogramSheetUser& user, const char* pszName, const char* pszLag,
                    const char* pszSteps)
{
    user.Type(IDC_AZIMUTH_EDIT, "45");
    user.Type(IDC_DIP_EDIT, "-10");
    user.Type(IDC_TOLERANCE_EDIT, "22.5");
    user.Type(IDC_LAG_EDIT, pszLag);
    user.Type(IDC_NBLAGS_EDIT, pszSteps);
    user.TypeInCombo(IDC_NAME_COMBO, pszName);
}

std::vector<CString> Names(const ProjectSettings& settings)
{
    std::vector<CString> names;
    for (const Direction& direction : settings.m_aDirections)
        names.push_back(direction.m_strName);
    return names;
}
} // namespace

TEST(DirectionsPage, NamesAreTrimmedMatchedCaseSensitivelyAndOKStoresTheDirections)
{
    ResetProject(0);
    QStringList listed;
    RunVariogramSheet(
        [&](CSettingsPropertySheet& sheet)
        {
            VariogramSheetUser user(sheet);
            user.ShowPage("Directions");
            EnterDirection(user, "  N45  ", "25", "8");
            user.Click(IDC_ADD_BUTTON);
            EnterDirection(user, "n45", "30", "4");
            user.Click(IDC_ADD_BUTTON);
            // The same name again updates, and leaving the page stores what is typed.
            EnterDirection(user, "N45", "50", "6");
            user.Click(IDC_ADD_BUTTON);
            EnterDirection(user, "Vertical", "2", "12");
            const auto& list = user.Find<QTreeWidget>(IDC_DIRECTION_LIST);
            for (int i = 0; i < list.topLevelItemCount(); ++i)
                listed << list.topLevelItem(i)->text(0) + "|" + list.topLevelItem(i)->text(2);
            user.Press(IDOK);
        });

    EXPECT_EQ(listed, (QStringList{"N45|50.00", "n45|30.00"}));
    const ProjectSettings& settings = g_projectSettings;
    EXPECT_EQ(Names(settings), (std::vector<CString>{"N45", "n45", "Vertical"}));
    EXPECT_EQ(settings.m_nNbDirections, 3);
    EXPECT_EQ(settings.m_bSettingsDefined, 1);
    const Direction& updated = settings.m_aDirections[0];
    EXPECT_EQ(updated.m_nNbLags, 6);
    EXPECT_DOUBLE_EQ(updated.m_dLag, 50.0);
    EXPECT_DOUBLE_EQ(updated.m_dAzimuth, 45.0);
    EXPECT_DOUBLE_EQ(updated.m_dDip, -10.0);
    EXPECT_DOUBLE_EQ(updated.m_dTolerance, 22.5);
    // Every direction's tables are sized for its lags and the project's assays.
    ASSERT_EQ(settings.m_aDirections[2].m_aNbPairs.GetSize(), 12);
    EXPECT_EQ(settings.m_aDirections[2].m_aNbPairs[11].GetSize(), 2);
}

TEST(DirectionsPage, TheEighthDirectionTakesTheFirstColourAgain)
{
    ResetProject(0);
    g_projectSettings.m_acrDirectionColours[0] = RGB(1, 2, 3);
    RunVariogramSheet(
        [&](CSettingsPropertySheet& sheet)
        {
            VariogramSheetUser user(sheet);
            user.ShowPage("Directions");
            for (const char* pszName : {"D0", "D1", "D2", "D3", "D4", "D5", "D6", "D7"})
            {
                EnterDirection(user, pszName, "10", "5");
                user.Click(IDC_ADD_BUTTON);
            }
            user.Press(IDOK);
        });
    ASSERT_EQ(g_projectSettings.m_aDirections.GetSize(), 8);
    EXPECT_EQ(g_projectSettings.m_aDirections[1].m_aColour[1], RGB(255, 0, 0));
    EXPECT_EQ(g_projectSettings.m_aDirections[7].m_aColour[0], RGB(1, 2, 3));
    EXPECT_EQ(g_projectSettings.m_aDirections[7].m_aColour[1], RGB(1, 2, 3));
}

TEST(DirectionsPage, OutOfRangeValuesNoLagOrNoStepsAreRefusedAndStoreNothing)
{
    struct Case
    {
        const char* pszField;
        int nID;
        const char* pszText;
    };
    const Case cases[] = {
        {"azimuth", IDC_AZIMUTH_EDIT, "361"},    {"dip", IDC_DIP_EDIT, "-91"},
        {"tolerance", IDC_TOLERANCE_EDIT, "-1"}, {"lag", IDC_LAG_EDIT, "0"},
        {"steps", IDC_NBLAGS_EDIT, "0"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.pszField);
        ResetProject(0);
        ScriptedInteraction& ui = ScriptedInteraction::Installed();
        const size_t nMessages = ui.Messages().size();
        bool bStillOnPage = false;
        RunVariogramSheet(
            [&](CSettingsPropertySheet& sheet)
            {
                VariogramSheetUser user(sheet);
                user.ShowPage("Directions");
                EnterDirection(user, "EW", "10", "5");
                user.Type(c.nID, c.pszText);
                user.Click(IDC_ADD_BUTTON);
                user.Press(IDOK);
                bStillOnPage = sheet.isVisible() && sheet.GetActivePage() == sheet.m_pDirectionPage;
                user.Press(IDCANCEL);
            });
        EXPECT_TRUE(bStillOnPage);
        EXPECT_EQ(ui.Messages().size(), nMessages + 2);
        EXPECT_EQ(g_projectSettings.m_aDirections.GetSize(), 0);
        EXPECT_EQ(g_projectSettings.m_bSettingsDefined, 0);
    }
}

TEST(DirectionsPage, RemoveTakesTheSelectedRowAndChoosingANameKeepsTheTypedOne)
{
    ResetProject(0);
    for (const char* pszName : {"A", "B", "C"})
    {
        Direction direction(2);
        direction.m_strName = pszName;
        direction.m_dLag = 10.0;
        g_projectSettings.m_aDirections.Add(direction);
    }
    QString chosen;
    RunVariogramSheet(
        [&](CSettingsPropertySheet& sheet)
        {
            VariogramSheetUser user(sheet);
            user.ShowPage("Directions");
            user.Click(IDC_REMOVE_BUTTON);
            auto& list = user.Find<QTreeWidget>(IDC_DIRECTION_LIST);
            list.setCurrentItem(list.topLevelItem(1));
            user.Click(IDC_REMOVE_BUTTON);
            // A name typed before choosing another entry is stored first.
            auto& combo = user.Find<QComboBox>(IDC_NAME_COMBO);
            user.Type(IDC_LAG_EDIT, "5");
            user.Type(IDC_NBLAGS_EDIT, "3");
            QTest::keyClicks(combo.lineEdit(), "Typed");
            combo.setCurrentIndex(1);
            emit combo.activated(1);
            chosen = combo.currentText();
            user.Press(IDOK);
        });
    EXPECT_EQ(chosen, "C");
    EXPECT_EQ(Names(g_projectSettings), (std::vector<CString>{"A", "C", "Typed"}));
}

TEST(DirectionsPage, CancelLeavesTheProjectAsItWas)
{
    ResetProject(0);
    Direction kept(2);
    kept.m_strName = "Kept";
    g_projectSettings.m_aDirections.Add(kept);
    RunVariogramSheet(
        [&](CSettingsPropertySheet& sheet)
        {
            VariogramSheetUser user(sheet);
            user.ShowPage("Directions");
            EnterDirection(user, "Kept", "99", "3");
            user.Click(IDC_ADD_BUTTON);
            EnterDirection(user, "New", "10", "3");
            user.Click(IDC_ADD_BUTTON);
            user.Press(IDCANCEL);
        });
    ASSERT_EQ(g_projectSettings.m_aDirections.GetSize(), 1);
    EXPECT_EQ(g_projectSettings.m_aDirections[0].m_nNbLags, 10);
    EXPECT_DOUBLE_EQ(g_projectSettings.m_aDirections[0].m_dLag, kept.m_dLag);
    EXPECT_EQ(g_projectSettings.m_bSettingsDefined, 0);
}

TEST(DirectionsPage, FewerLagsKeepTheirPrefixAndMoreLagsAddZeros)
{
    ResetProject(0);
    for (auto [pszName, nLags] : {std::pair{"Short", 10}, std::pair{"Long", 5}})
    {
        Direction direction(2);
        direction.m_strName = pszName;
        direction.m_nNbLags = nLags;
        direction.m_dLag = 10.0;
        direction.ShapeForSettings(2);
        for (LONG lag = 0; lag < nLags; ++lag)
            direction.m_aNbPairs[lag][1] = 100 + lag;
        g_projectSettings.m_aDirections.Add(direction);
    }
    g_projectSettings.m_nNbDirections = 2;
    RunVariogramSheet(
        [&](CSettingsPropertySheet& sheet)
        {
            VariogramSheetUser user(sheet);
            user.ShowPage("Directions");
            auto& combo = user.Find<QComboBox>(IDC_NAME_COMBO);
            for (auto [nEntry, pszSteps] : {std::pair{0, "5"}, std::pair{1, "12"}})
            {
                combo.setCurrentIndex(nEntry);
                emit combo.activated(nEntry);
                user.Type(IDC_NBLAGS_EDIT, pszSteps);
                user.Click(IDC_ADD_BUTTON);
            }
            user.Press(IDOK);
        });
    const Direction& shortened = g_projectSettings.m_aDirections[0];
    const Direction& lengthened = g_projectSettings.m_aDirections[1];
    ASSERT_EQ(shortened.m_aNbPairs.GetSize(), 5);
    ASSERT_EQ(lengthened.m_aNbPairs.GetSize(), 12);
    for (LONG lag = 0; lag < 5; ++lag)
    {
        EXPECT_EQ(shortened.m_aNbPairs[lag][1], 100 + lag);
        EXPECT_EQ(lengthened.m_aNbPairs[lag][1], 100 + lag);
    }
    for (LONG lag = 5; lag < 12; ++lag)
        EXPECT_EQ(lengthened.m_aNbPairs[lag][1], 0);
    EXPECT_EQ(lengthened.m_aGraphPoints[0][0].GetSize(), 12);
}

TEST(DirectionsPage, ATwoDimensionalProjectHasNoDipColumnAndNoDip)
{
    ResetProject(1);
    bool bDipEnabled = true, bDipLabelEnabled = true;
    int nColumns = 0;
    RunVariogramSheet(
        [&](CSettingsPropertySheet& sheet)
        {
            VariogramSheetUser user(sheet);
            user.ShowPage("Directions");
            bDipEnabled = user.Find(IDC_DIP_EDIT).isEnabled();
            bDipLabelEnabled = user.Find(IDC_DIP_LABEL).isEnabled();
            nColumns = user.Find<QTreeWidget>(IDC_DIRECTION_LIST).columnCount();
            user.Press(IDCANCEL);
        });
    EXPECT_FALSE(bDipEnabled);
    EXPECT_FALSE(bDipLabelEnabled);
    EXPECT_EQ(nColumns, 5);
}

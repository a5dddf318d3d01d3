#include "VariogramSheetUser.h"
#include "data/CompositeSet.h"
#include "data/ProjectSettings.h"
#include "dialogs/analysis/CSettingsDirectionPage.h"
#include "statistics/VariogramSettingsChanges.h"
#include "support/core/ScreeningTestProject.h"
#include "support/core/VariogramTestProject.h"
#include "support/platform/ScriptedInteraction.h"

#include <gtest/gtest.h>

#include <QApplication>

#include <random>
#include <string>
#include <vector>

namespace
{
using enum CSettingsDirectionPage::ControlID;

void BuildSmallProject()
{
    AddTestAssays(g_projectSettings, 1);
    OpenDataLimits(g_projectSettings);
    std::mt19937 generator(7);
    std::uniform_real_distribution<double> place(0.0, 200.0);
    std::lognormal_distribution<double> grade(0.0, 0.5);
    for (int i = 0; i < 60; ++i)
        AddTestComposite(g_compositeSet, "C", place(generator), place(generator), place(generator) / 10.0,
                         {grade(generator)});
}
} // namespace

TEST(VariogramSettingsSheet, SettingsMadeInTheSheetGiveTheVariogramsOfTheSameSettingsOnTheRecords)
{
    BuildSmallProject();
    RunVariogramSheet(
        [](CSettingsPropertySheet& sheet)
        {
            VariogramSheetUser user(sheet);
            user.ShowPage("Directions");
            user.Type(IDC_AZIMUTH_EDIT, "30");
            user.Type(IDC_DIP_EDIT, "0");
            user.Type(IDC_TOLERANCE_EDIT, "45");
            user.Type(IDC_LAG_EDIT, "25");
            user.Type(IDC_NBLAGS_EDIT, "8");
            user.TypeInCombo(IDC_NAME_COMBO, "D");
            user.Press(IDOK);
        });
    ASSERT_EQ(g_projectSettings.m_nNbDirections, 1);
    g_compositeSet.ScreenCompositesForVariograms();
    const Direction throughSheet = g_projectSettings.m_aDirections[0];

    g_projectSettings.m_aDirections.RemoveAll();
    AddTestDirection(g_projectSettings, "D", 8, 30.0, 0.0, 45.0, 25.0);
    ApplyVariogramSettings(g_projectSettings, g_compositeSet.m_nNbAssays);
    g_compositeSet.ScreenCompositesForVariograms();
    const Direction& direct = g_projectSettings.m_aDirections[0];

    ASSERT_EQ(throughSheet.m_aNbPairs.GetSize(), 8);
    ASSERT_EQ(direct.m_aNbPairs.GetSize(), 8);
    LONG nPairs = 0;
    for (int lag = 0; lag < 8; ++lag)
    {
        EXPECT_EQ(throughSheet.m_aNbPairs[lag][0], direct.m_aNbPairs[lag][0]) << lag;
        EXPECT_DOUBLE_EQ(throughSheet.m_aVariogram[lag][0], direct.m_aVariogram[lag][0]) << lag;
        nPairs += direct.m_aNbPairs[lag][0];
    }
    EXPECT_GT(nPairs, 0);
}

// The cell grid is bounded in size; when that leaves part of the data bounding
// extents without cells, OK says so while the sheet is still open, naming the
// counts and what the cells cover, and the counts stay bounded.
TEST(VariogramSettingsSheet, OkSaysWhenTheRelativeVariogramCellsLeaveSamplesOut)
{
    struct Case
    {
        const char* pszName;
        double dSizeX, dSizeY, dSizeZ;
        double dMaxX;
        int bRelative;
        int nx, ny, nz;
        std::vector<const char*> notice; // the parts of the notice; none when empty
    };
    // X 1000 to 1000 + dMaxX, Y 2000 to 2550, Z 300 to 396. Sizes 6, 6, 8 need
    // ceil(550 / 6) + 1 = 93 cells along X and Y and 96 / 8 + 1 = 13 along Z,
    // 112437 in all: more than 100000, so X and Y get 50 cells, 300 of 550.
    const Case cases[] = {
        {"bounded grid",
         6.0,
         6.0,
         8.0,
         550.0,
         1,
         50,
         50,
         13,
         {"limited to 50 x 50 x 13, where the cell sizes need 93 x 93 x 13",
          "Along X they cover 300 of the 550 of the data bounding extents (1000 to 1300 of 1000 to 1550)",
          "Along Y they cover 300 of the 550 of the data bounding extents (2000 to 2300 of 2000 to 2550)",
          "Samples beyond the cells take no part in the relative variogram; a larger cell size covers "
          "them."}},
        // 47 x 47 x 13 = 28717 cells cover everything.
        {"whole grid", 12.0, 12.0, 8.0, 550.0, 1, 47, 47, 13, {}},
        {"no relative variogram", 6.0, 6.0, 8.0, 550.0, 0, 50, 50, 13, {}},
        // 2500 / 1 steps are more than the 100 an axis has: 101 cells cover 101.
        {"at most 101 cells an axis",
         1.0,
         600.0,
         100.0,
         2500.0,
         1,
         101,
         2,
         2,
         {"limited to 101 x 2 x 2, where the cell sizes need 2501 x 2 x 2",
          "Along X they cover 101 of the 2500 of the data bounding extents (1000 to 1101 of 1000 to 3500)"}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.pszName);
        g_projectSettings = ProjectSettings();
        g_compositeSet = CompositeSet();
        BuildSmallProject();
        ScriptedInteraction& ui = ScriptedInteraction::Install();
        ProjectSettings& settings = g_projectSettings;
        settings.m_aAssays[0].m_bRelativeVariogram = c.bRelative;
        settings.m_dVarioMinX = 1000.0;
        settings.m_dVarioMaxX = 1000.0 + c.dMaxX;
        settings.m_dVarioMinY = 2000.0;
        settings.m_dVarioMaxY = 2550.0;
        settings.m_dVarioMinZ = 300.0;
        settings.m_dVarioMaxZ = 396.0;
        settings.m_dCellSizeX = c.dSizeX;
        settings.m_dCellSizeY = c.dSizeY;
        settings.m_dCellSizeZ = c.dSizeZ;
        bool bSheetOpen = false;
        ui.SetMessageAction([&bSheetOpen](const CString&)
                            { bSheetOpen = QApplication::activeModalWidget() != nullptr; });
        RunVariogramSheet([](CSettingsPropertySheet& sheet) { VariogramSheetUser(sheet).Press(IDOK); });

        EXPECT_EQ(settings.m_nNbCellsX, c.nx);
        EXPECT_EQ(settings.m_nNbCellsY, c.ny);
        EXPECT_EQ(settings.m_nNbCellsZ, c.nz);
        if (c.notice.empty())
        {
            EXPECT_TRUE(ui.Messages().empty()) << ui.Messages()[0].strText.str();
            continue;
        }
        ASSERT_EQ(ui.Messages().size(), 1u);
        const std::string strText = ui.Messages()[0].strText.str();
        for (const char* pszPart : c.notice)
            EXPECT_NE(strText.find(pszPart), std::string::npos) << pszPart << "\nin: " << strText;
        EXPECT_EQ(strText.find("Along Z"), std::string::npos) << strText;
        EXPECT_TRUE(bSheetOpen);
    }
}

// Before an import the data bounding extents are not set: there is no sample
// to leave out, and no notice of extents some 1e38 wide.
TEST(VariogramSettingsSheet, OkSaysNothingOfTheCellsBeforeTheExtentsAreSet)
{
    g_projectSettings = ProjectSettings();
    g_compositeSet = CompositeSet();
    BuildSmallProject();
    ScriptedInteraction& ui = ScriptedInteraction::Install();
    g_projectSettings.m_aAssays[0].m_bRelativeVariogram = 1;
    g_projectSettings.m_dCellSizeX = g_projectSettings.m_dCellSizeY = g_projectSettings.m_dCellSizeZ = 6.0;
    RunVariogramSheet([](CSettingsPropertySheet& sheet) { VariogramSheetUser(sheet).Press(IDOK); });
    EXPECT_TRUE(ui.Messages().empty()) << ui.Messages()[0].strText.str();
}

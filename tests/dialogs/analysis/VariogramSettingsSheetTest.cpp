#include "VariogramSheetUser.h"
#include "data/CompositeSet.h"
#include "data/ProjectSettings.h"
#include "dialogs/analysis/CSettingsDirectionPage.h"
#include "statistics/VariogramSettingsChanges.h"
#include "support/core/ScreeningTestProject.h"
#include "support/core/VariogramTestProject.h"

#include <gtest/gtest.h>

#include <random>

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

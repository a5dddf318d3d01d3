#include "dialogs/analysis/CSettingsVariogramPage.h"

#include "VariogramSheetUser.h"
#include "data/AssayInfo.h"
#include "data/ProjectSettings.h"
#include "support/app/DistributionFileProject.h"
#include "support/app/RichProject.h"
#include "support/platform/ScriptedInteraction.h"

#include <gtest/gtest.h>

namespace
{
using enum CSettingsVariogramPage::ControlID;

void ResetProject(double dMaxX)
{
    g_projectSettings = ProjectSettings();
    AssayInfo assay;
    assay.m_strName = "Cu";
    assay.m_bNormalizedVariogram = 1;
    g_projectSettings.m_aAssays.Add(assay);
    g_projectSettings.m_nNbAssays = 1;
    g_projectSettings.m_dVarioMinX = g_projectSettings.m_dVarioMinY = g_projectSettings.m_dVarioMinZ = 0.0;
    g_projectSettings.m_dVarioMaxX = dMaxX;
    g_projectSettings.m_dVarioMaxY = g_projectSettings.m_dVarioMaxZ = 990.0;
}
} // namespace

// Per axis ceil(extent / size) + 1 cells: 990 / 10 gives 100, 1000 / 10 gives 101.
TEST(AdvancedParametersPage, CellSizesAreStoredOnlyForACountableGridOfAtMostAMillionCells)
{
    struct Case
    {
        double dMaxX;
        const char* pszSizeX;
        bool bAccepted;
        const char* pszMessage;
    };
    const Case cases[] = {
        {990.0, "10", true, nullptr},
        {1000.0, "10", false,
         "The current number of Relative Variogram Cells (1010000) is too large for variogram calculation.\n"
         "Please increase the cell size so that the total number of cells is less than 1,000,000."},
        {990.0, "0", false, nullptr},
        {1e38, "10", false, nullptr},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.pszSizeX + std::string(" ") + std::to_string(c.dMaxX));
        ResetProject(c.dMaxX);
        if (c.dMaxX == 1e38)
            g_projectSettings.m_dVarioMinX = -1e38;
        ScriptedInteraction& ui = ScriptedInteraction::Installed();
        const size_t nMessages = ui.Messages().size();
        bool bStayed = false;
        RunVariogramSheet(
            [&](CSettingsPropertySheet& sheet)
            {
                VariogramSheetUser user(sheet);
                user.ShowPage("Advanced Parameters");
                user.Type(IDC_CELLX_EDIT, c.pszSizeX);
                user.Type(IDC_CELLY_EDIT, "10");
                user.Type(IDC_CELLZ_EDIT, "10");
                user.Press(IDOK);
                bStayed = sheet.isVisible();
                if (bStayed)
                    user.Press(IDCANCEL);
            });
        EXPECT_EQ(bStayed, !c.bAccepted);
        // A refused grid says why; the accepted one, 100 cells an axis, is
        // limited to 50 and says where its cells end.
        ASSERT_EQ(ui.Messages().size(), nMessages + 1);
        if (c.pszMessage)
        {
            EXPECT_EQ(ui.Messages().back().strText, CString(c.pszMessage));
        }
        if (c.bAccepted)
        {
            EXPECT_EQ(ui.Messages().back().strText.str().rfind(
                          "The Relative Variogram Cells are limited to 50 x 50 x 50", 0),
                      0u);
        }
        EXPECT_EQ(g_projectSettings.m_dCellSizeY, c.bAccepted ? 10.0 : ProjectSettings().m_dCellSizeY);
    }
}

TEST(AdvancedParametersPage, ExternalDistributionWithoutAFileCountsNoComposites)
{
    ResetProject(990.0);
    QString countText;
    bool bBrowseBefore = true, bBrowseAfter = false;
    RunVariogramSheet(
        [&](CSettingsPropertySheet& sheet)
        {
            VariogramSheetUser user(sheet);
            user.ShowPage("Advanced Parameters");
            bBrowseBefore = user.Find(IDC_BROWSE_BUTTON).isEnabled();
            user.Click(IDC_EXTERNAL_RADIO);
            bBrowseAfter = user.Find(IDC_BROWSE_BUTTON).isEnabled();
            countText = user.Find<QLineEdit>(IDC_COUNT_EDIT).text();
            user.Type(IDC_CELLX_EDIT, "10");
            user.Type(IDC_CELLY_EDIT, "10");
            user.Type(IDC_CELLZ_EDIT, "10");
            user.Press(IDOK);
        });
    EXPECT_FALSE(bBrowseBefore);
    EXPECT_TRUE(bBrowseAfter);
    EXPECT_EQ(countText, "0 Composites for Distribution Loaded");
    ASSERT_EQ(g_projectSettings.m_aUseExternalDistribution.GetSize(), 1);
    EXPECT_EQ(g_projectSettings.m_aUseExternalDistribution[0], 1);
    EXPECT_EQ(g_projectSettings.m_aDistributionComposites.GetSize(), 1);
}

// The external file goes into the sheet's copy alone: after Cancel the project,
// its assay's limits and its composites-loaded flag included, is as it was.
TEST(AdvancedParametersPage, ADistributionFileLoadedThenCancelledLeavesTheProjectAsItWas)
{
    const DistributionFileProject project;
    const std::vector<BYTE> before = ProjectImage();
    project.ChooseFileNext();
    QString countText;
    LONG nLoadedInSheet = 0;
    RunVariogramSheet(
        [&](CSettingsPropertySheet& sheet)
        {
            VariogramSheetUser user(sheet);
            user.ShowPage("Advanced Parameters");
            user.Click(IDC_EXTERNAL_RADIO);
            user.Click(IDC_BROWSE_BUTTON);
            countText = user.Find<QLineEdit>(IDC_COUNT_EDIT).text();
            nLoadedInSheet = sheet.m_settings.m_aDistributionComposites[0].m_nNbComposites;
            user.Press(IDCANCEL);
        });
    EXPECT_EQ(countText, "3 Composites for Distribution Loaded");
    EXPECT_EQ(nLoadedInSheet, 3);
    EXPECT_EQ(DistributionFileProject::CopperLimits(), DistributionFileProject::kProjectLimits);
    EXPECT_EQ(g_projectSettings.m_bCompositesLoaded, 1);
    EXPECT_EQ(ProjectImage(), before);
}

#include "dialogs/analysis/CSettingsBoundingPage.h"

#include "VariogramSheetUser.h"
#include "data/ProjectSettings.h"
#include "support/ModalDriver.h"

#include <gtest/gtest.h>

#include <QCheckBox>

namespace
{
using enum CSettingsBoundingPage::ControlID;

void ResetProject(int nInputDataType)
{
    g_projectSettings = ProjectSettings();
    g_projectSettings.m_nNbAssays = 1;
    g_projectSettings.m_nInputDataType = nInputDataType;
}
} // namespace

TEST(DataBoundingPage, ExtentsAndSlicesReachTheProjectOnOKAndTicksEnableTheirThickness)
{
    ResetProject(0);
    bool bThicknessOffBefore = false, bThicknessOnAfter = false;
    RunVariogramSheet(
        [&](CSettingsPropertySheet& sheet)
        {
            VariogramSheetUser user(sheet);
            user.ShowPage("Data Bounding");
            bThicknessOffBefore = !user.Find(IDC_MAXDY_EDIT).isEnabled();
            const std::pair<int, const char*> typed[] = {
                {IDC_MINX_EDIT, "-10"}, {IDC_MINY_EDIT, "-20"}, {IDC_MINZ_EDIT, "-30"}, {IDC_MAXX_EDIT, "10"},
                {IDC_MAXY_EDIT, "20"},  {IDC_MAXZ_EDIT, "30"},  {IDC_MAXDY_EDIT, "7.5"}};
            for (auto [nID, pszText] : typed)
                user.Type(nID, pszText);
            user.Click(IDC_SLICEY_CHECK);
            bThicknessOnAfter =
                user.Find(IDC_MAXDY_EDIT).isEnabled() && user.Find(IDC_MAXDY_LABEL).isEnabled();
            user.Press(IDOK);
        });
    EXPECT_TRUE(bThicknessOffBefore);
    EXPECT_TRUE(bThicknessOnAfter);
    const ProjectSettings& s = g_projectSettings;
    EXPECT_EQ((std::vector<double>{s.m_dVarioMinX, s.m_dVarioMinY, s.m_dVarioMinZ, s.m_dVarioMaxX,
                                   s.m_dVarioMaxY, s.m_dVarioMaxZ}),
              (std::vector<double>{-10, -20, -30, 10, 20, 30}));
    EXPECT_EQ((std::vector<int>{s.m_bUseMaxDx, s.m_bUseMaxDy, s.m_bUseMaxDz}), (std::vector<int>{0, 1, 0}));
    EXPECT_DOUBLE_EQ(s.m_dMaxDy, 7.5);
}

TEST(DataBoundingPage, ANegativeThicknessKeepsThePageAndStoresNothing)
{
    ResetProject(0);
    bool bStayed = false;
    RunVariogramSheet(
        [&](CSettingsPropertySheet& sheet)
        {
            VariogramSheetUser user(sheet);
            user.ShowPage("Data Bounding");
            user.Type(IDC_MINX_EDIT, "5");
            user.Type(IDC_MAXDZ_EDIT, "-1");
            user.Press(IDOK);
            bStayed = sheet.isVisible() && sheet.GetActivePage() == sheet.m_pBoundingPage;
            user.Press(IDCANCEL);
        });
    EXPECT_TRUE(bStayed);
    EXPECT_EQ(g_projectSettings.m_dVarioMinX, ProjectSettings().m_dVarioMinX);
}

TEST(DataBoundingPage, ATwoDimensionalProjectClearsAndDisablesTheZSlice)
{
    ResetProject(1);
    g_projectSettings.m_bUseMaxDz = 1;
    bool bZCheckEnabled = true, bZChecked = true, bZEditEnabled = true;
    RunVariogramSheet(
        [&](CSettingsPropertySheet& sheet)
        {
            VariogramSheetUser user(sheet);
            user.ShowPage("Data Bounding");
            bZCheckEnabled = user.Find(IDC_SLICEZ_CHECK).isEnabled();
            bZChecked = user.Find<QCheckBox>(IDC_SLICEZ_CHECK).isChecked();
            bZEditEnabled = user.Find(IDC_MAXDZ_EDIT).isEnabled() || user.Find(IDC_MAXDZ_LABEL).isEnabled();
            user.Press(IDOK);
        });
    EXPECT_FALSE(bZCheckEnabled);
    EXPECT_FALSE(bZChecked);
    EXPECT_FALSE(bZEditEnabled);
    EXPECT_EQ(g_projectSettings.m_bUseMaxDz, 0);
}

// The cell grid that OK sizes: per axis ceil(extent / size), at most 100, plus 1,
// with every count above 50 cut to 50 once the product passes 100000.
TEST(VariogramSettingsSheet, OKSizesTheRelativeVariogramCellsFromTheBoundingLimits)
{
    struct Case
    {
        const char* pszMaxX;
        const char* pszMaxZ;
        double dSizeX;
        double dSizeZ;
        int nx, ny, nz;
    };
    // Y spans 0..100 with a cell size of 1: 100 + 1 cells.
    const Case cases[] = {
        {"2500", "1", 100.0, 1.0, 26, 101, 2},
        {"2500", "1", 1.0, 1.0, 101, 101, 2},
        {"2500", "10", 1.0, 1.0, 50, 50, 11},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.pszMaxX + std::string(" ") + c.pszMaxZ);
        ResetProject(0);
        g_projectSettings.m_dCellSizeX = c.dSizeX;
        g_projectSettings.m_dCellSizeY = 1.0;
        g_projectSettings.m_dCellSizeZ = c.dSizeZ;
        RunVariogramSheet(
            [&](CSettingsPropertySheet& sheet)
            {
                VariogramSheetUser user(sheet);
                user.ShowPage("Data Bounding");
                for (int nID : {IDC_MINX_EDIT, IDC_MINY_EDIT, IDC_MINZ_EDIT})
                    user.Type(nID, "0");
                user.Type(IDC_MAXX_EDIT, c.pszMaxX);
                user.Type(IDC_MAXY_EDIT, "100");
                user.Type(IDC_MAXZ_EDIT, c.pszMaxZ);
                user.Press(IDOK);
            });
        EXPECT_EQ(g_projectSettings.m_nNbCellsX, c.nx);
        EXPECT_EQ(g_projectSettings.m_nNbCellsY, c.ny);
        EXPECT_EQ(g_projectSettings.m_nNbCellsZ, c.nz);
        EXPECT_EQ(g_projectSettings.m_aCells.GetSize(), c.nx * c.ny * c.nz);
    }
}

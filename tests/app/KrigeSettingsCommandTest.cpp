#include "app/Resource.h"
#include "data/BlockModel.h"
#include "data/CompositeExportSetup.h"
#include "data/KrigeSettings.h"
#include "dialogs/estimation/CKrigingPropertySheet.h"
#include "platform/core/MessageBox.h"
#include "statistics/SampleScreening.h"
#include "support/app/EstimationSheetUser.h"
#include "support/app/RunningMainWindow.h"
#include "support/core/BlockRunProject.h"
#include "support/core/ScreeningTestProject.h"

#include <gtest/gtest.h>

#include <QPushButton>

namespace
{
class KrigeSettingsCommand : public RunningMainWindow
{
protected:
    // Kriging > Kriging Settings, ended with that button without changing a page.
    void RunSettings(int nButton) const
    {
        ModalDriver driver;
        driver.Then<CKrigingPropertySheet>([nButton](CKrigingPropertySheet& sheet)
                                           { sheet.findChild<QPushButton*>(ControlName(nButton))->click(); });
        ASSERT_TRUE(Command(ID_KRIGE_SETTINGS));
        ASSERT_TRUE(driver.AllStepsRan());
    }
};
} // namespace

TEST_F(KrigeSettingsCommand, OkMarksTheProjectModifiedAndEnablesKrigeWhileCancelDoesNeither)
{
    NewProject({"Cu", "Au"});
    ASSERT_TRUE(Enabled(ID_KRIGE_SETTINGS));
    CDocument& document = *View().GetDocument();
    document.SetModifiedFlag(FALSE);
    g_krigeSettings.m_nNumVariables = 1;

    RunSettings(IDCANCEL);
    EXPECT_FALSE(document.IsModified());
    EXPECT_FALSE(Enabled(ID_KRIGE_RUN));
    EXPECT_EQ(g_krigeSettings.m_nNumVariables, 2);

    RunSettings(IDOK);
    EXPECT_TRUE(document.IsModified());
    EXPECT_TRUE(Enabled(ID_KRIGE_RUN));
    EXPECT_EQ(g_krigeSettings.m_bSettingsDefined, 1);
}

// The sheet's OK keeps every setting and derives a block model, bordered by
// the search, on which the run writes what it writes on the grid set directly.
TEST_F(KrigeSettingsCommand, SettingsAcceptedInTheSheetKrigeTheSameBlockFile)
{
    NewProject({"Cu"});
    UseNuggetProject(m_dir);
    g_krigeSettings.m_nBlockLimitsType = KrigeSettings::ScreenL3DFile;
    g_krigeSettings.m_strL3DFile = BlockRunFixture("nugget-limits.L3D");

    RunSettings(IDOK);
    EXPECT_GT(g_blockModel.m_nMaxIndexX, 4); // the border reaches past the kriging area
    Command(ID_KRIGE_RUN);

    EXPECT_EQ(TempDir::Read(g_krigeSettings.m_strOutputBlockFile),
              TempDir::Read(BlockRunFixture("nugget-run.blk")));
    EXPECT_EQ(g_krigeSettings.m_bKrigingDone, 1);
}

// The sheet's OK sets the block model up whichever pages were visited: after
// only the Block Grid page, a screening by envelopes runs without a refusal.
TEST_F(KrigeSettingsCommand, OkAfterOnlyTheBlockGridPageSetsTheBlockModelUpForEnvelopeScreenings)
{
    NewProject({"Cu"});
    ModalDriver driver;
    driver.Then<CKrigingPropertySheet>(
        [](CKrigingPropertySheet& sheet)
        {
            KrigingSheetUser user(sheet);
            TypeBlockGrid(user, sheet, {"0", "0", "0"}, {"1", "1", "1"}, {"1", "1", "1"}, {"0", "0", "0"},
                          {"4", "4", "0"});
            user.Press(IDOK);
        });
    ASSERT_TRUE(Command(ID_KRIGE_SETTINGS));
    ASSERT_TRUE(driver.AllStepsRan());
    EXPECT_EQ(g_krigeSettings.m_bBlockModelDefined, 1);

    ScriptedInteraction& ui = ScriptedInteraction::Installed();
    const size_t nMessages = ui.Messages().size();
    ScreeningCriteria byL3D;
    byL3D.m_nMethod = kScreeningL3DFile;
    byL3D.m_strL3DFile = ScreeningFixture("inside-columns-2-to-4.L3D");
    EXPECT_TRUE(SampleScreening(byL3D, ProgramScreeningRecords()).CheckBeforeRun());
    for (const int nMethod : {1, 2, 3})
    {
        g_projectSettings.m_nExportScreeningMethod = nMethod;
        EXPECT_TRUE(ExportScreeningHasBlockModel(g_projectSettings, g_krigeSettings)) << nMethod;
    }
    EXPECT_EQ(ui.Messages().size(), nMessages);
}

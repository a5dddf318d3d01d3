#include "app/Resource.h"
#include "data/BlockModel.h"
#include "data/KrigeSettings.h"
#include "dialogs/estimation/CKrigingPropertySheet.h"
#include "platform/core/MessageBox.h"
#include "support/app/RunningMainWindow.h"
#include "support/core/BlockRunProject.h"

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

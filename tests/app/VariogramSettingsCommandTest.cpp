#include "app/CVeltrixDoc.h"
#include "data/ProjectSettings.h"
#include "dialogs/analysis/CSettingsPropertySheet.h"
#include "platform/core/MessageBox.h"
#include "platform/qt/DialogControls.h"
#include "support/ModalDriver.h"

#include <gtest/gtest.h>

#include <QPushButton>

// The command marks the document changed whatever the sheet ends with; only
// OK defines the settings that enable Calculate Variograms.
TEST(VariogramSettingsCommand, RunsTheSheetAndOnlyOKDefinesTheSettings)
{
    for (int nButton : {IDCANCEL, IDOK})
    {
        SCOPED_TRACE(nButton);
        g_projectSettings = ProjectSettings();
        CVeltrixDoc doc;
        QString caption;
        ModalDriver driver;
        driver.Then<CSettingsPropertySheet>(
            [&](CSettingsPropertySheet& sheet)
            {
                caption = sheet.windowTitle();
                sheet.findChild<QPushButton*>(ControlName(nButton))->click();
            });
        doc.OnSettingsProject();
        EXPECT_TRUE(driver.AllStepsRan());
        EXPECT_EQ(caption, "Variogram Settings");
        EXPECT_TRUE(doc.IsModified());
        EXPECT_EQ(g_projectSettings.m_bSettingsDefined, nButton == IDOK ? 1 : 0);
    }
}

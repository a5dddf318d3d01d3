#include "app/CVeltrixDoc.h"
#include "data/CompositeSet.h"
#include "dialogs/estimation/CSimulationPropertySheet.h"
#include "platform/core/MessageBox.h"
#include "platform/qt/DialogControls.h"
#include "simulation/CSimulationWrapper.h"
#include "support/ModalDriver.h"
#include "support/core/SimulationTestProject.h"

#include <gtest/gtest.h>

#include <QPushButton>

// The sheet edits the live settings; the document counts as changed after OK
// only. Taking the distribution from the loaded composites leaves the external
// set empty but described by the loaded set's columns.
TEST(SimulationSettingsCommand, OnlyOkMarksTheDocumentAndTheExternalSetKeepsTheLoadedColumns)
{
    for (int nButton : {IDCANCEL, IDOK})
    {
        SCOPED_TRACE(nButton);
        UseProject(0, {{"Cu", -999.0}});
        AddComposite(g_compositeSet, 1.0, 2.0, 3.0, 0.5);
        g_compositeSet.m_aColumnNames.SetSize(5);
        g_compositeSet.m_aColumnNames[4] = "Cu";
        CVeltrixDoc doc;
        QString caption;
        ModalDriver driver;
        driver.Then<CSimulationPropertySheet>(
            [&](CSimulationPropertySheet& sheet)
            {
                caption = sheet.windowTitle();
                sheet.findChild<QPushButton*>(ControlName(nButton))->click();
            });
        doc.OnSimulationSettings();
        EXPECT_TRUE(driver.AllStepsRan());
        EXPECT_EQ(caption, "Simulation Settings");
        EXPECT_EQ(doc.IsModified(), nButton == IDOK);
        const CompositeSet& external = *g_simulationWrapper.m_pDistributionComposites;
        EXPECT_EQ(external.m_nNbComposites, 0);
        EXPECT_TRUE(external.m_aComposites.IsEmpty());
        ASSERT_EQ(external.m_aColumnNames.GetSize(), 5);
        EXPECT_EQ(external.m_aColumnNames[4], "Cu");
        EXPECT_EQ(g_simulationWrapper.m_pSettings->m_bDistributionFromLoadedData, 1);
        g_compositeSet = CompositeSet();
    }
}

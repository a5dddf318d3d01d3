#include "data/NumericHelpers.h"
#include "data/ProjectSettings.h"
#include "platform/core/MessageBox.h"
#include "platform/qt/DialogControls.h"
#include "support/app/VariogramShownWindow.h"
#include "support/platform/ScriptedInteraction.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

namespace
{
class GraphToolWindows : public VariogramShownWindow
{
protected:
    template <class Control> static Control& Item(const QWidget& window, int nID)
    {
        return *qobject_cast<Control*>(FindControl(window, nID));
    }
};
} // namespace

TEST_F(GraphToolWindows, ExtentsWindowStartsFromTheWindowShownAndAppliesToTheProject)
{
    VariogramShown();
    CGraphExtentsDialog& window = View().m_dlgExtents;
    EXPECT_FALSE(window.isVisible());
    ASSERT_TRUE(Command(ID_ZOOM_DIALOG));
    EXPECT_TRUE(window.isVisible());
    EXPECT_EQ(g_projectSettings.m_bExtentsDialogOpen, 1);
    EXPECT_EQ(window.m_dMaxX, View().m_dMaxViewX);
    EXPECT_EQ(window.m_dMaxY, RoundDouble(View().m_dMaxViewY, 4));

    Document().SetModifiedFlag(FALSE);
    Item<QLineEdit>(window, CGraphExtentsDialog::IDC_MAX_X).setText("25");
    Item<QPushButton>(window, CGraphExtentsDialog::IDC_APPLY).click();
    EXPECT_EQ(g_projectSettings.m_aAssays[0].m_dVarioGraphMaxX[0], 25.0);
    EXPECT_TRUE(Document().IsModified());
    Draw();
    EXPECT_EQ(View().m_dMaxViewX, 25.0); // the view takes the stored window

    // The menu's command is the same toggle.
    ASSERT_TRUE(Command(ID_VIEW_EXTENTS));
    EXPECT_FALSE(window.isVisible());
    EXPECT_EQ(g_projectSettings.m_bExtentsDialogOpen, 0);
}

TEST_F(GraphToolWindows, GraphPropertiesOpensTheWindowOfTheGraphKindAndHidesIt)
{
    VariogramShown();
    ASSERT_TRUE(Command(ID_VIEW_GRAPH_PROPERTIES));
    CGraphPropertiesDialog& properties = View().m_dlgProperties;
    EXPECT_TRUE(properties.isVisible());
    EXPECT_EQ(g_projectSettings.m_bGraphPropertiesDialogOpen, 1);

    Document().SetModifiedFlag(FALSE);
    Item<QLineEdit>(properties, CGraphPropertiesDialog::IDC_MAIN_TITLE).setText("Copper");
    EXPECT_EQ(g_projectSettings.m_strGraphTitle, "Copper");
    EXPECT_TRUE(Document().IsModified());

    // The graph kind changing to histograms swaps the open window for the histogram's.
    View().SwapPropertiesDialog(1);
    EXPECT_FALSE(properties.isVisible());
    EXPECT_TRUE(View().m_dlgHistoProperties.isVisible());
    EXPECT_EQ(g_projectSettings.m_bGraphPropertiesDialogOpen, 0);
    EXPECT_EQ(g_projectSettings.m_bHistogramPropertiesDialogOpen, 1);

    // With the histogram window open on a variogram graph, the command first hides it.
    ASSERT_TRUE(Command(ID_VIEW_GRAPH_PROPERTIES));
    EXPECT_FALSE(View().m_dlgHistoProperties.isVisible());
    EXPECT_FALSE(properties.isVisible());
    ASSERT_TRUE(Command(ID_VIEW_GRAPH_PROPERTIES));
    EXPECT_TRUE(properties.isVisible());
}

TEST_F(GraphToolWindows, DirectionsWindowListsTheDirectionsAndReturnsWithALoadedProject)
{
    VariogramShown();
    ASSERT_TRUE(Command(ID_VIEW_DIRECTIONS));
    CGraphDirectionsDialog& directions = View().m_dlgDirections;
    EXPECT_TRUE(directions.isVisible());
    QComboBox& list = Item<QComboBox>(directions, CGraphDirectionsDialog::IDC_DIRECTION);
    ASSERT_EQ(list.count(), 1);
    EXPECT_EQ(list.itemText(0), "EW");

    const CString path = m_dir.File("windows.vtd");
    ScriptedInteraction::Installed().QueueFileName(path);
    Document().SetPathName(CString());
    ASSERT_TRUE(Command(ID_FILE_SAVE_AS));
    ASSERT_TRUE(Command(ID_VIEW_DIRECTIONS));
    EXPECT_FALSE(directions.isVisible());

    ASSERT_NE(theApp.OpenDocumentFile(path), nullptr);
    EXPECT_TRUE(directions.isVisible());
    EXPECT_EQ(directions.m_pView, static_cast<ViewHandle*>(&View()));
    EXPECT_EQ(g_projectSettings.m_bDirectionsDialogOpen, 1);
}

// The main window follows the document: its menu and bar commands and its graph
// combos change as soon as the project does, with no timer to wait for, and
// bringing them up to date never writes the project.
#include "app/GraphLists.h"
#include "support/app/RichProject.h"
#include "support/app/ThreeGraphsProject.h"

#include <gtest/gtest.h>

#include <QMenu>
#include <QMenuBar>

namespace
{
class WindowFollowsProject : public ThreeGraphsProject
{
protected:
    // As the menus and bars show the command, without a menu opened.
    bool Shown(UINT nID) const
    {
        const QAction* pAction = Frame().FindCommandAction(nID);
        return pAction && pAction->isEnabled();
    }
    // Both paths that bring the window up to date, the document's signal and
    // a menu about to open, again and again.
    void UpdateWindowRepeatedly() const
    {
        for (int i = 0; i < 5; ++i)
        {
            Frame().OnProjectChanged();
            for (QMenu* pMenu : Frame().menuBar()->findChildren<QMenu*>())
                emit pMenu->aboutToShow();
        }
    }
    // A copy of the demo project, which the test changes and may be asked to save.
    CString DemoProject() const
    {
        return m_dir.Write(
            "demo.vtd", TempDir::Read(CString(std::string(VELTRIX_FIXTURES) + "/../../examples/demo.vtd")));
    }
};
} // namespace

// The window once answered a run's or a load's request for new graph lists by
// choosing the graph again; the record below differs from what that choice
// gives (another remembered item, a window not the stored one).
TEST_F(WindowFollowsProject, UpdatingTheWindowInEveryGraphKindNeverWritesTheProject)
{
    CalculateEverything();
    for (const char* pszGraph : {"Variogram", "Histogram", "Scattergram", "None"})
    {
        Show(pszGraph, 1);
        ProjectSettings& s = g_projectSettings;
        s.m_nLastVariogram = s.m_nLastHistogram = s.m_nLastScattergram = 0;
        s.m_nLastVariogramType = s.m_nLastHistogramScale = 1;
        s.m_dZoomMinX = 0.25;
        s.m_dZoomMaxX = 0.25;
        s.m_bRefillGraphTypeCombo = s.m_bRefillAssayCombo = s.m_bRefillVarioCombo = 1;
        const std::vector<BYTE> image = ProjectImage();
        const int bValid = s.m_bZoomExtentsValid;
        const int bUpdateZoom = s.m_bUpdateZoomLevel;

        UpdateWindowRepeatedly();

        EXPECT_EQ(ProjectImage(), image) << pszGraph;
        EXPECT_EQ(s.m_bRefillGraphTypeCombo + s.m_bRefillAssayCombo + s.m_bRefillVarioCombo, 3) << pszGraph;
        EXPECT_EQ(s.m_bZoomExtentsValid, bValid) << pszGraph;
        EXPECT_EQ(s.m_bUpdateZoomLevel, bUpdateZoom) << pszGraph;
        EXPECT_EQ(Frame().m_pGraphCombo->currentText(), pszGraph);
        EXPECT_EQ(Frame().m_pAssayCombo->currentIndex(), s.m_nActiveItem) << pszGraph;
    }
}

TEST_F(WindowFollowsProject, CommandsAndCombosFollowEveryChangeAtOnce)
{
    EXPECT_FALSE(Shown(ID_IMPORT_COMPOSITES));
    EXPECT_EQ(Entries(*Frame().m_pGraphCombo), QStringList{"None"});

    ASSERT_NE(theApp.OpenDocumentFile(DemoProject()), nullptr);
    EXPECT_TRUE(Shown(ID_IMPORT_COMPOSITES));
    EXPECT_TRUE(Shown(ID_INFORMATION_DIALOG));
    EXPECT_TRUE(Shown(ID_VARIOGRAMS_SAVE_EXPERIMENTAL));
    EXPECT_EQ(Entries(*Frame().m_pGraphCombo),
              (QStringList{"Variogram", "Histogram", "Scattergram", "None"}));
    EXPECT_EQ(Frame().m_pGraphCombo->currentText(),
              GraphKindName(g_projectSettings.m_nGraphKind).GetString());
    // The graph window is worked out by the view's drawing, which the
    // commands that need one follow.
    Draw();
    EXPECT_TRUE(Shown(ID_EDIT_COPY));
    EXPECT_TRUE(Frame().m_pGraphCombo->isEnabled());

    // The user's choice in a combo shows its lists at once.
    Frame().m_pGraphCombo->setCurrentIndex(Frame().m_pGraphCombo->findText("Histogram"));
    Frame().OnSelchangeTypeCombo();
    EXPECT_EQ(g_projectSettings.m_nGraphKind, kGraphHistogram);
    EXPECT_EQ(Entries(*Frame().m_pDisplayCombo), (QStringList{"Regular", "Logarithmic"}));
    EXPECT_EQ(Entries(*Frame().m_pAssayCombo),
              (QStringList{"Cu", "Cumulative Freq. Cu", "Au", "Cumulative Freq. Au"}));

    ScriptedInteraction::Installed().QueueAnswer(IDYES);
    ASSERT_TRUE(Command(ID_FILE_CLEARPROJECT));
    EXPECT_FALSE(Shown(ID_INFORMATION_DIALOG));
    EXPECT_FALSE(Shown(ID_VARIOGRAMS_SAVE_EXPERIMENTAL));
    EXPECT_FALSE(Shown(ID_EXPORT_COMPOSITES));
    EXPECT_EQ(Entries(*Frame().m_pGraphCombo), QStringList{"None"});

    // A file that fails to load leaves the project, and the window, as they were.
    ImportComposites(CompositeTable());
    EXPECT_TRUE(Shown(ID_EXPORT_COMPOSITES));
    ScriptedInteraction::Installed().QueueAnswer(IDNO);
    EXPECT_EQ(theApp.OpenDocumentFile(m_dir.Write("damaged.vtd", "\xF6\x03 not a project")), nullptr);
    EXPECT_TRUE(Shown(ID_EXPORT_COMPOSITES));
    EXPECT_EQ(g_compositeSet.m_nNbComposites, 100);

    ScriptedInteraction::Installed().QueueAnswer(IDNO);
    ScriptedInteraction::Installed().QueueAnswer(IDYES);
    NewProject({"Cu"});
    EXPECT_FALSE(Shown(ID_EXPORT_COMPOSITES));
    EXPECT_TRUE(Shown(ID_IMPORT_COMPOSITES));
}

// A calculation shows its graph from the run's end: lists, item and the
// stored window, so that what a save writes does not wait on the window.
TEST_F(WindowFollowsProject, RunEndsWithItsGraphChosenAndListed)
{
    CalculateEverything();
    const ProjectSettings& s = g_projectSettings;
    EXPECT_EQ(s.m_nGraphKind, kGraphScattergram);
    EXPECT_EQ(s.m_nActiveItem, 0);
    EXPECT_EQ(s.m_bRefillGraphTypeCombo + s.m_bRefillAssayCombo + s.m_bRefillVarioCombo, 0);
    EXPECT_EQ(s.m_bUpdateZoomLevel, 1);
    EXPECT_EQ(Frame().m_pGraphCombo->currentText(), "Scattergram");
    EXPECT_EQ(Frame().m_pAssayCombo->currentText(), "Cu <=> Au");
    // The first scattergram's linear axes: Cu across, Au up.
    const AssayInfo& cu = s.m_aAssays[0];
    const AssayInfo& au = s.m_aAssays[1];
    EXPECT_EQ(s.m_dZoomMinX, cu.m_dScatMinValue);
    EXPECT_EQ(s.m_dZoomMaxX, cu.m_dScatMaxValue);
    EXPECT_EQ(s.m_dZoomMinY, au.m_dScatMinValue);
    EXPECT_EQ(s.m_dZoomMaxY, au.m_dScatMaxValue);
}

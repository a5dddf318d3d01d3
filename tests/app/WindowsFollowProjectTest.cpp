// The main window's graph commands, the graph's header and the graph tool
// windows follow the project that is shown: after a failed open, a Save As,
// another project opened or a new one made.
#include "data/ProjectSettings.h"
#include "platform/qt/DialogControls.h"
#include "support/PaintCounter.h"
#include "support/app/VariogramShownWindow.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>

#include <string>

namespace
{
class WindowsFollowProject : public VariogramShownWindow
{
protected:
    // File > Save As under that name in the test's folder.
    CString SaveAs(const char* pszName) const
    {
        const CString path = m_dir.File(pszName);
        ScriptedInteraction::Installed().QueueFileName(path);
        EXPECT_TRUE(Command(ID_FILE_SAVE_AS));
        EXPECT_EQ(Document().GetPathName(), path);
        return path;
    }

    static void Settle()
    {
        for (int nRound = 0; nRound < 3; ++nRound)
        {
            QCoreApplication::sendPostedEvents();
            QCoreApplication::processEvents();
        }
    }

    // The graph tool windows on screen.
    std::vector<const CGraphToolDialog*> ShownToolWindows() const
    {
        const CVeltrixView& v = View();
        std::vector<const CGraphToolDialog*> shown;
        for (const CGraphToolDialog* pWindow : std::initializer_list<const CGraphToolDialog*>{
                 &v.m_dlgExtents, &v.m_dlgDirections, &v.m_dlgModelling, &v.m_dlgProperties,
                 &v.m_dlgHistoProperties, &v.m_dlgCorrelProperties})
            if (pWindow->isVisible())
                shown.push_back(pWindow);
        return shown;
    }

    QString PropertiesTitle() const
    {
        return qobject_cast<QLineEdit*>(
                   FindControl(View().m_dlgProperties, CGraphPropertiesDialog::IDC_MAIN_TITLE))
            ->text();
    }
};
} // namespace

TEST_F(WindowsFollowProject, FailedOpenLeavesTheGraphCommandsOfTheProjectShown)
{
    VariogramShown();
    const CString path = SaveAs("shown.vtd");
    const std::string bytes = TempDir::Read(path);
    const CString cut = m_dir.Write("cut.vtd", bytes.substr(0, bytes.size() / 2));
    const UINT graphCommands[] = {ID_EDIT_COPY,          ID_EDIT_SAVE_METAFILE,    ID_FILE_PRINT,
                                  ID_FILE_PRINT_PREVIEW, ID_ZOOM_WINDOW,           ID_ZOOM_ALL,
                                  ID_ZOOM_DIALOG,        ID_VIEW_GRAPH_PROPERTIES, ID_VIEW_EXTENTS};
    for (const UINT nID : graphCommands)
        ASSERT_TRUE(Enabled(nID)) << nID;
    const double dMaxViewY = View().m_dMaxViewY;

    ScriptedInteraction& ui = ScriptedInteraction::Installed();
    EXPECT_EQ(theApp.OpenDocumentFile(cut), nullptr);
    ASSERT_FALSE(ui.Messages().empty());
    EXPECT_EQ(ui.Messages().back().strText, "Unexpected file format.");

    // The project shown is the former one, and so are its commands, as the
    // menus and Ctrl+C find them, and its graph lists.
    EXPECT_EQ(Document().GetPathName(), path);
    for (const UINT nID : graphCommands)
    {
        EXPECT_TRUE(Enabled(nID)) << nID;
        const auto* pAction = Frame().findChild<QAction*>(ControlName(static_cast<int>(nID)));
        ASSERT_NE(pAction, nullptr) << nID;
        EXPECT_TRUE(pAction->isEnabled()) << nID;
    }
    EXPECT_TRUE(Frame().m_pGraphCombo->isEnabled());
    EXPECT_TRUE(Frame().m_pAssayCombo->isEnabled());
    EXPECT_EQ(Frame().m_pGraphCombo->currentText(), "Variogram");
    // The graph keeps its window.
    Draw();
    EXPECT_EQ(View().m_dMaxViewY, dMaxViewY);
}

TEST_F(WindowsFollowProject, SaveAsRedrawsTheHeaderWithTheNewFileName)
{
    VariogramShown();
    g_projectSettings.m_bLegend = 1;
    View().update();
    Settle();
    PaintCounter paints;
    View().installEventFilter(&paints);

    const CString path = SaveAs("named.vtd");
    Settle();
    EXPECT_GE(paints.m_nPaints, 1);
    // What the repaint drew: the header's file line names the file.
    bool bNamed = false;
    for (const DrawOp& op : Draw().OpsOfKind(DrawOpKind::Text))
        bNamed = bNamed || op.strText.find("File     : " + path.str()) != std::string::npos;
    EXPECT_TRUE(bNamed);
    View().removeEventFilter(&paints);
}

TEST_F(WindowsFollowProject, AnotherProjectClosesOrRebindsTheFormerProjectsWindows)
{
    VariogramShown();
    const CString closed = SaveAs("closed.vtd");
    ASSERT_TRUE(Command(ID_VIEW_GRAPH_PROPERTIES));
    qobject_cast<QLineEdit*>(FindControl(View().m_dlgProperties, CGraphPropertiesDialog::IDC_MAIN_TITLE))
        ->setText("Bench 12");
    const CString open = SaveAs("open.vtd");
    ASSERT_EQ(ShownToolWindows().size(), 1u);

    // A project saved without windows: the former project's window goes, and
    // Graph Properties toggles the one window of the graph shown.
    ASSERT_NE(theApp.OpenDocumentFile(closed), nullptr);
    EXPECT_TRUE(ShownToolWindows().empty());
    EXPECT_EQ(g_projectSettings.m_bGraphPropertiesDialogOpen, 0);
    Settle(); // the graph of the project opened is drawn
    ASSERT_TRUE(Command(ID_VIEW_GRAPH_PROPERTIES));
    ASSERT_EQ(ShownToolWindows().size(), 1u);
    EXPECT_EQ(ShownToolWindows()[0], &View().m_dlgProperties);
    EXPECT_EQ(PropertiesTitle().toStdString(), g_projectSettings.m_strGraphTitle.str());
    EXPECT_NE(PropertiesTitle(), "Bench 12");
    ASSERT_TRUE(Command(ID_VIEW_GRAPH_PROPERTIES));
    EXPECT_TRUE(ShownToolWindows().empty());

    // A project saved with the window open: the window left open shows its records.
    ASSERT_TRUE(Command(ID_VIEW_GRAPH_PROPERTIES));
    ASSERT_NE(theApp.OpenDocumentFile(open), nullptr);
    ASSERT_EQ(ShownToolWindows().size(), 1u);
    EXPECT_EQ(PropertiesTitle(), "Bench 12");
    EXPECT_EQ(View().m_dlgProperties.m_pView, static_cast<ViewHandle*>(&View()));

    // Clearing the project closes its windows, on screen as in the records.
    ScriptedInteraction::Installed().QueueAnswer(IDYES);
    ASSERT_TRUE(Command(ID_FILE_CLEARPROJECT));
    EXPECT_TRUE(ShownToolWindows().empty());
    EXPECT_EQ(g_projectSettings.m_bGraphPropertiesDialogOpen, 0);

    // A new project has no windows open.
    ScriptedInteraction::Installed().QueueAnswer(IDYES);
    NewProject({"Au"});
    EXPECT_TRUE(ShownToolWindows().empty());
    EXPECT_EQ(g_projectSettings.m_bGraphPropertiesDialogOpen, 0);
}

#include "data/ProjectSettings.h"
#include "data/VariogramStructure.h"
#include "platform/core/MessageBox.h"
#include "platform/qt/DialogControls.h"
#include "support/app/VariogramShownWindow.h"
#include "support/platform/ScriptedInteraction.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QEvent>
#include <QLineEdit>

namespace
{
// Counts the paint events a widget receives.
class PaintCounter : public QObject
{
public:
    int m_nPaints = 0;

protected:
    bool eventFilter(QObject*, QEvent* pEvent) override
    {
        if (pEvent->type() == QEvent::Paint)
            ++m_nPaints;
        return false;
    }
};

class ModellingWindow : public VariogramShownWindow
{
protected:
    CGraphModellingDialog& Window() const { return View().m_dlgModelling; }
    CCmdUI State(UINT nID) const { return Frame().QueryCommandState(nID); }
};
} // namespace

TEST_F(ModellingWindow, MenuCommandOpensTheWindowWhoseEditsMarkTheProjectAndRedrawTheView)
{
    EXPECT_EQ(g_projectSettings.m_pView, static_cast<ViewHandle*>(&View()));
    EXPECT_FALSE(Window().isVisible());
    EXPECT_FALSE(State(ID_VIEW_MODELLING).m_bEnabled);
    VariogramShown();
    ASSERT_TRUE(State(ID_VIEW_MODELLING).m_bEnabled);
    EXPECT_EQ(State(ID_VIEW_MODELLING).m_nCheck, 0);

    ASSERT_TRUE(Command(ID_VIEW_MODELLING));
    EXPECT_TRUE(Window().isVisible());
    EXPECT_EQ(g_projectSettings.m_bModellingDialogOpen, 1);
    EXPECT_EQ(State(ID_VIEW_MODELLING).m_nCheck, 1);
    EXPECT_EQ(Window().m_pView, static_cast<ViewHandle*>(&View()));
    EXPECT_TRUE(Window().windowFlags() & Qt::WindowStaysOnTopHint);

    // A spherical structure of range 30, its sill edited in the window.
    Variogram& model = g_projectSettings.m_aModelVariograms[0][0];
    ASSERT_EQ(model.m_aComponents.GetSize(), 1);
    model.m_aComponents[0].m_nType = VariogramStructure::Spherical;
    model.m_aComponents[0].m_dSill = 0.01;
    model.m_aComponents[0].m_dRangeMax = model.m_aComponents[0].m_dRangeInt =
        model.m_aComponents[0].m_dRangeMin = 30.0;
    model.m_aComponents[0].m_bIsotropic = 1;
    ASSERT_TRUE(Command(ID_VIEW_MODELLING));
    ASSERT_TRUE(Command(ID_VIEW_MODELLING));
    Document().SetModifiedFlag(FALSE);
    PaintCounter paints;
    View().installEventFilter(&paints);
    QCoreApplication::processEvents();
    paints.m_nPaints = 0;

    auto* pSill = Window().findChild<QLineEdit*>(ControlName(CGraphModellingDialog::IDC_SILL));
    ASSERT_NE(pSill, nullptr);
    ASSERT_TRUE(pSill->isEnabled());
    pSill->setText(QStringLiteral("0.02"));
    EXPECT_DOUBLE_EQ(model.m_aComponents[0].m_dSill, 0.02);
    EXPECT_TRUE(Document().IsModified());
    ASSERT_TRUE(View().isVisible());
    QCoreApplication::processEvents();
    EXPECT_GT(paints.m_nPaints, 0);

    // A second press hides the window and clears the check.
    ASSERT_TRUE(Command(ID_VIEW_MODELLING));
    EXPECT_FALSE(Window().isVisible());
    EXPECT_EQ(g_projectSettings.m_bModellingDialogOpen, 0);
    EXPECT_EQ(State(ID_VIEW_MODELLING).m_nCheck, 0);
    View().removeEventFilter(&paints);

    theApp.ExitInstance();
    EXPECT_EQ(g_projectSettings.m_pView, nullptr);
}

TEST_F(ModellingWindow, ProjectSavedWithTheWindowOpenShowsItAgainWhenLoaded)
{
    VariogramShown();
    const CString path = m_dir.File("open.vtd");
    for (const int bOpen : {1, 0})
    {
        g_projectSettings.m_bModellingDialogOpen = bOpen;
        ScriptedInteraction::Installed().QueueFileName(path);
        Document().SetPathName(CString());
        ASSERT_TRUE(Command(ID_FILE_SAVE_AS));
        Window().hide();
        g_projectSettings.m_bModellingDialogOpen = 0;
        Window().m_pView = nullptr;

        ASSERT_NE(theApp.OpenDocumentFile(path), nullptr);
        EXPECT_EQ(Window().isVisible(), bOpen == 1) << bOpen;
        EXPECT_EQ(g_projectSettings.m_bModellingDialogOpen, bOpen);
        EXPECT_EQ(Window().m_pView, bOpen ? static_cast<ViewHandle*>(&View()) : nullptr);
        EXPECT_FALSE(Document().IsModified());
    }
}

#include "data/ProjectSettings.h"
#include "data/VariogramComponent.h"
#include "data/VariogramStructure.h"
#include "platform/core/MessageBox.h"
#include "platform/qt/DialogControls.h"
#include "support/app/VariogramShownWindow.h"
#include "support/core/ModelStructure.h"
#include "support/platform/ScriptedInteraction.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QCoreApplication>
#include <QEvent>
#include <QLineEdit>

#include <vector>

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
    QLineEdit& Edit(int nID) const
    {
        auto* pEdit = Window().findChild<QLineEdit*>(ControlName(nID));
        EXPECT_NE(pEdit, nullptr);
        return *pEdit;
    }
    double Shown(int nID) const { return Edit(nID).text().toDouble(); }
    // The user picks a variant in the view tool bar's "Displayed" list.
    void Display(const char* pszVariant) const
    {
        QComboBox& combo = *Frame().m_pDisplayCombo;
        const int nIndex = combo.findText(QString::fromLatin1(pszVariant));
        ASSERT_GE(nIndex, 0) << pszVariant;
        combo.setCurrentIndex(nIndex);
        emit combo.activated(nIndex);
    }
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

TEST_F(ModellingWindow, AnotherVariantDisplayedShowsItsModelAndTakesTheEditsAlone)
{
    VariogramShown();
    ProjectSettings& s = g_projectSettings;
    s.m_aAssays[0].m_bNormalizedVariogram = 1;
    // Absolute S(0.4025, 200/100/40, 45); Normalized S(0.9, 150/75/75, 30).
    const auto spherical = [](double dSill, double dMax, double dMid, double dMin, double dAzimuth)
    { return Structure(VariogramStructure::Spherical, dSill, dMax, dMid, dMin, dAzimuth, 0.0, 0.0); };
    Variogram& absolute = s.m_aModelVariograms[0][0];
    Variogram& normalized = s.m_aModelVariograms[3][0];
    absolute.m_aComponents.RemoveAll();
    absolute.m_aComponents.Add(spherical(0.4025, 200.0, 100.0, 40.0, 45.0));
    normalized.m_aComponents.RemoveAll();
    normalized.m_aComponents.Add(spherical(0.9, 150.0, 75.0, 75.0, 30.0));
    Frame().UpdateGraphCombos();
    ASSERT_TRUE(Command(ID_VIEW_MODELLING));
    EXPECT_DOUBLE_EQ(Shown(CGraphModellingDialog::IDC_SILL), 0.4025);

    struct Step
    {
        const char* pszVariant;
        int nType;
        double adShown[5]; // C, Max, Mid, Min Range, Azimuth
    };
    const Step steps[] = {
        {"Normalized", 3, {0.9, 150.0, 75.0, 75.0, 30.0}},
        {"Absolute", 0, {0.4025, 200.0, 100.0, 40.0, 45.0}},
        {"Normalized", 3, {0.9, 150.0, 75.0, 75.0, 30.0}},
    };
    const int fields[] = {CGraphModellingDialog::IDC_SILL, CGraphModellingDialog::IDC_MAX_RANGE,
                          CGraphModellingDialog::IDC_MID_RANGE, CGraphModellingDialog::IDC_MIN_RANGE,
                          CGraphModellingDialog::IDC_AZIMUTH};
    for (const Step& step : steps)
    {
        SCOPED_TRACE(step.pszVariant);
        Display(step.pszVariant);
        ASSERT_EQ(s.m_nVariogramType, step.nType);
        for (int i = 0; i < 5; ++i)
            EXPECT_DOUBLE_EQ(Shown(fields[i]), step.adShown[i]) << i;
    }

    // The edits go to the model shown, and to it alone.
    Edit(CGraphModellingDialog::IDC_SILL).setText(QStringLiteral("0.81"));
    Edit(CGraphModellingDialog::IDC_MAX_RANGE).setText(QStringLiteral("210"));
    EXPECT_DOUBLE_EQ(normalized.m_aComponents[0].m_dSill, 0.81);
    EXPECT_DOUBLE_EQ(normalized.m_aComponents[0].m_dRangeMax, 210.0);
    EXPECT_DOUBLE_EQ(normalized.m_aComponents[0].m_dRangeInt, 75.0);
    EXPECT_DOUBLE_EQ(Shown(CGraphModellingDialog::IDC_MAX_RANGE), 210.0);
    const VariogramComponent& kept = absolute.m_aComponents[0];
    EXPECT_EQ((std::vector<double>{kept.m_dSill, kept.m_dRangeMax, kept.m_dRangeInt, kept.m_dRangeMin,
                                   kept.m_dAzimuth}),
              (std::vector<double>{0.4025, 200.0, 100.0, 40.0, 45.0}));
}

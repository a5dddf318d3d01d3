#include "dialogs/estimation/CRotationParamsWindow.h"

#include "data/CompositeSet.h"
#include "data/InputDataType.h"
#include "data/RotationParamsDialogHandler.h"
#include "platform/core/MessageBox.h"
#include "platform/qt/DialogControls.h"
#include "support/ModalDriver.h"
#include "support/TempDir.h"
#include "support/base/ScriptedFlatFileDialogs.h"
#include "support/core/CompositeProject.h"
#include "support/platform/ScriptedInteraction.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>

#include <cmath>
#include <memory>
#include <numbers>

namespace
{
using enum CRotationParamsWindow::ControlID;

QLineEdit& Edit(CRotationParamsWindow& window, int nID)
{
    return *qobject_cast<QLineEdit*>(window.GetDlgItem(nID));
}

void Press(CRotationParamsWindow& window, int nID)
{
    qobject_cast<QPushButton*>(window.GetDlgItem(nID))->click();
}

CDialogRotationParams Rotation(double theta, double phi, double psi)
{
    CDialogRotationParams params;
    params.m_dTheta = theta;
    params.m_dPhi = phi;
    params.m_dPsi = psi;
    params.m_dCentreX = 100.0;
    params.m_dCentreY = 200.0;
    params.m_dCentreZ = -5.5;
    params.m_bInverse = 1;
    return params;
}

bool Same(const CDialogRotationParams& a, const CDialogRotationParams& b)
{
    return a.m_bInverse == b.m_bInverse && a.m_dCentreX == b.m_dCentreX && a.m_dCentreY == b.m_dCentreY &&
           a.m_dCentreZ == b.m_dCentreZ && a.m_dPhi == b.m_dPhi && a.m_dPsi == b.m_dPsi &&
           a.m_dTheta == b.m_dTheta;
}
} // namespace

TEST(RotationParamsWindow, ZeroRotationOpensWithZerosAndTheBoxUnticked)
{
    CRotationParamsWindowHandler handler;
    CDialogRotationParams params;
    QStringList shown;
    bool bTicked = true;
    QString title;
    ModalDriver driver;
    driver.Then<CRotationParamsWindow>(
        [&](CRotationParamsWindow& window)
        {
            title = window.windowTitle();
            for (int nID : {IDC_CENTRE_X, IDC_CENTRE_Y, IDC_CENTRE_Z, IDC_PHI, IDC_PSI, IDC_THETA})
                shown << Edit(window, nID).text();
            bTicked = qobject_cast<QCheckBox*>(window.GetDlgItem(IDC_INVERSE))->isChecked();
            Press(window, IDOK);
        });
    EXPECT_EQ(handler.RunRotationParamsDialog(params), IDOK);
    EXPECT_EQ(title, "Rotation Parameters");
    EXPECT_EQ(shown, QStringList(6, "0"));
    EXPECT_FALSE(bTicked);
}

TEST(RotationParamsWindow, AnglesOfPlusMinus360AreTakenAndTheFirstWrongValueInOrderIsRefused)
{
    ScriptedInteraction& ui = ScriptedInteraction::Installed();
    CRotationParamsWindowHandler handler;
    CDialogRotationParams params = Rotation(10.0, 20.0, 30.0);
    bool bFocusOnCentreY = false, bFocusOnTheta = false;
    ModalDriver driver;
    driver.Then<CRotationParamsWindow>(
        [&](CRotationParamsWindow& window)
        {
            // The centre comes before the angles in the exchange.
            Edit(window, IDC_THETA).setText("360.5");
            Edit(window, IDC_CENTRE_Y).setText("north");
            Press(window, IDOK);
            bFocusOnCentreY = window.focusWidget() == window.GetDlgItem(IDC_CENTRE_Y);
            Edit(window, IDC_CENTRE_Y).setText("250");
            Press(window, IDOK);
            bFocusOnTheta = window.focusWidget() == window.GetDlgItem(IDC_THETA);
            Edit(window, IDC_THETA).setText("-360");
            Edit(window, IDC_PHI).setText("360");
            qobject_cast<QCheckBox*>(window.GetDlgItem(IDC_INVERSE))->setChecked(false);
            Press(window, IDOK);
        });

    EXPECT_EQ(handler.RunRotationParamsDialog(params), IDOK);
    ASSERT_EQ(ui.Messages().size(), 2u);
    EXPECT_EQ(ui.Messages()[0].strText, "Please enter a number.");
    EXPECT_EQ(ui.Messages()[1].strText, "Please enter a number between -360 and 360.");
    EXPECT_TRUE(bFocusOnCentreY);
    EXPECT_TRUE(bFocusOnTheta);
    CDialogRotationParams expected = Rotation(-360.0, 360.0, 30.0);
    expected.m_dCentreY = 250.0;
    expected.m_bInverse = 0;
    EXPECT_TRUE(Same(params, expected));
}

TEST(RotationParamsWindow, CancelAfterChangingEveryValueLeavesTheRotationAsItWas)
{
    CRotationParamsWindowHandler handler;
    const CDialogRotationParams before = Rotation(10.0, 20.0, 30.0);
    CDialogRotationParams params = before;
    ModalDriver driver;
    driver.Then<CRotationParamsWindow>(
        [](CRotationParamsWindow& window)
        {
            for (int nID : {IDC_CENTRE_X, IDC_CENTRE_Y, IDC_CENTRE_Z, IDC_PHI, IDC_PSI, IDC_THETA})
                Edit(window, nID).setText("45");
            qobject_cast<QCheckBox*>(window.GetDlgItem(IDC_INVERSE))->setChecked(false);
            // A refused value is stored in the dialog before its check; Cancel drops it too.
            Edit(window, IDC_PHI).setText("720");
            Press(window, IDOK);
            Press(window, IDCANCEL);
        });
    EXPECT_EQ(handler.RunRotationParamsDialog(params), IDCANCEL);
    EXPECT_TRUE(Same(params, before));
}

TEST(RotationParamsWindow, ImportAnsweredYesRotatesTheCompositesAsTheDialogSays)
{
    UseProject(kInputData3D, {{"Cu", -999.0}});
    TempDir dir;
    const CString file =
        dir.Write("holes.csv", "Name,X,Y,Z,Cu\nA,110,200,5,1\nB,100,230,-7,2\nC,97,196,0,3\n");
    ScriptedFlatFileDialogs::Install().ChooseFile(file.str());
    ScriptedInteraction::Installed().QueueAnswer(IDYES);
    InstallRotationParamsDialogHandler(std::make_unique<CRotationParamsWindowHandler>());
    ModalDriver driver;
    driver.Then<CRotationParamsWindow>(
        [](CRotationParamsWindow& window)
        {
            Edit(window, IDC_THETA).setText("30");
            Edit(window, IDC_CENTRE_X).setText("100");
            Edit(window, IDC_CENTRE_Y).setText("200");
            Edit(window, IDC_CENTRE_Z).setText("-1");
            Press(window, IDOK);
        });
    ASSERT_EQ(g_compositeSet.AnalyzeCompositeDatasetText(CompositeSet::kReplaceComposites, g_projectSettings),
              1);
    EXPECT_TRUE(driver.AllStepsRan());

    // Coordinates in the frame turned 30 degrees about Z, relative to the centre.
    const double c = std::cos(std::numbers::pi / 6.0), s = std::sin(std::numbers::pi / 6.0);
    const double input[3][3] = {{110, 200, 5}, {100, 230, -7}, {97, 196, 0}};
    ASSERT_EQ(g_compositeSet.m_aComposites.GetSize(), 3);
    for (INT_PTR i = 0; i < 3; ++i)
    {
        const double dx = input[i][0] - 100.0, dy = input[i][1] - 200.0, dz = input[i][2] + 1.0;
        const DPoint3D& pos = g_compositeSet.m_aComposites[i].m_pos;
        EXPECT_NEAR(pos.m_dX, c * dx + s * dy, 1e-9) << i;
        EXPECT_NEAR(pos.m_dY, -s * dx + c * dy, 1e-9) << i;
        EXPECT_NEAR(pos.m_dZ, dz, 1e-9) << i;
    }
    EXPECT_EQ(g_compositeSet.m_importRotation.GetTheta(), 30.0);
}

#include "data/CDialogRotationParams.h"

#include "data/ScriptedRotationParamsDialog.h"
#include "platform/core/MessageBox.h"

#include <gtest/gtest.h>

#include <limits>
#include <stdexcept>

namespace
{
CDialogRotationParams Filled(int bInverse, double dCentreX, double dCentreY, double dCentreZ, double dPhi,
                             double dPsi, double dTheta)
{
    CDialogRotationParams dialog;
    dialog.m_bInverse = bInverse;
    dialog.m_dCentreX = dCentreX;
    dialog.m_dCentreY = dCentreY;
    dialog.m_dCentreZ = dCentreZ;
    dialog.m_dPhi = dPhi;
    dialog.m_dPsi = dPsi;
    dialog.m_dTheta = dTheta;
    return dialog;
}

void ExpectSameMembers(const CDialogRotationParams& actual, const CDialogRotationParams& expected)
{
    EXPECT_EQ(actual.m_bInverse, expected.m_bInverse);
    EXPECT_EQ(actual.m_dCentreX, expected.m_dCentreX);
    EXPECT_EQ(actual.m_dCentreY, expected.m_dCentreY);
    EXPECT_EQ(actual.m_dCentreZ, expected.m_dCentreZ);
    EXPECT_EQ(actual.m_dPhi, expected.m_dPhi);
    EXPECT_EQ(actual.m_dPsi, expected.m_dPsi);
    EXPECT_EQ(actual.m_dTheta, expected.m_dTheta);
}
} // namespace

TEST(CDialogRotationParams, NewDialogHasEveryMemberZero)
{
    ExpectSameMembers(CDialogRotationParams(), Filled(0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0));
}

TEST(CDialogRotationParams, OKReturnsTheEditedMembersAndTheScriptSeesWhatWasFilledIn)
{
    ScriptedRotationParamsDialog& scripted = ScriptedRotationParamsDialog::Installed();
    const CDialogRotationParams edited = Filled(1, 1000.5, 2000.25, -300.0, -45.0, 360.0, -360.0);
    scripted.QueueOK(edited);

    CDialogRotationParams dialog = Filled(0, 1.0, 2.0, 3.0, 10.0, 20.0, 30.0);
    EXPECT_EQ(dialog.DoModal(), IDOK);

    ExpectSameMembers(dialog, edited);
    ASSERT_EQ(scripted.Shown().size(), 1u);
    ExpectSameMembers(scripted.Shown()[0], Filled(0, 1.0, 2.0, 3.0, 10.0, 20.0, 30.0));
    EXPECT_EQ(scripted.UnscriptedCount(), 0);
    EXPECT_EQ(scripted.PendingCount(), 0u);
}

TEST(CDialogRotationParams, CancelLeavesTheMembersAsTheyWereFilled)
{
    ScriptedRotationParamsDialog& scripted = ScriptedRotationParamsDialog::Installed();
    scripted.QueueCancel();
    scripted.QueueOK(Filled(1, 5.0, 6.0, 7.0, 8.0, 9.0, 10.0));

    CDialogRotationParams dialog = Filled(0, 1.0, 2.0, 3.0, 10.0, 20.0, 30.0);
    EXPECT_EQ(dialog.DoModal(), IDCANCEL);
    ExpectSameMembers(dialog, Filled(0, 1.0, 2.0, 3.0, 10.0, 20.0, 30.0));
    // The answers are taken in the order they were queued.
    EXPECT_EQ(dialog.DoModal(), IDOK);
    ExpectSameMembers(dialog, Filled(1, 5.0, 6.0, 7.0, 8.0, 9.0, 10.0));
    EXPECT_EQ(scripted.Shown().size(), 2u);
}

TEST(CDialogRotationParams, AnUnscriptedDialogIsCancelledAndCounted)
{
    CDialogRotationParams dialog = Filled(1, 1.0, 2.0, 3.0, 4.0, 5.0, 6.0);
    EXPECT_EQ(dialog.DoModal(), IDCANCEL);
    ExpectSameMembers(dialog, Filled(1, 1.0, 2.0, 3.0, 4.0, 5.0, 6.0));
    EXPECT_EQ(ScriptedRotationParamsDialog::Installed().UnscriptedCount(), 1);
}

TEST(CDialogRotationParams, WithoutAHandlerEveryDialogIsCancelled)
{
    InstallRotationParamsDialogHandler(nullptr);
    CDialogRotationParams dialog = Filled(1, 1.0, 2.0, 3.0, 4.0, 5.0, 6.0);
    EXPECT_EQ(dialog.DoModal(), IDCANCEL);
    ExpectSameMembers(dialog, Filled(1, 1.0, 2.0, 3.0, 4.0, 5.0, 6.0));
    EXPECT_THROW(ScriptedRotationParamsDialog::Installed(), std::logic_error);
}

TEST(ScriptedRotationParamsDialog, RefusesToScriptAnAngleTheDialogWouldNotAccept)
{
    ScriptedRotationParamsDialog& scripted = ScriptedRotationParamsDialog::Installed();
    const double nan = std::numeric_limits<double>::quiet_NaN();
    EXPECT_THROW(scripted.QueueOK(Filled(0, 0, 0, 0, 360.5, 0, 0)), std::logic_error);
    EXPECT_THROW(scripted.QueueOK(Filled(0, 0, 0, 0, 0, -361, 0)), std::logic_error);
    EXPECT_THROW(scripted.QueueOK(Filled(0, 0, 0, 0, 0, 0, nan)), std::logic_error);
    // Centres have no limit.
    EXPECT_NO_THROW(scripted.QueueOK(Filled(0, -1e9, 1e9, 0, -360, 360, 0)));
    EXPECT_EQ(scripted.PendingCount(), 1u);
}

#include "data/CDialogRotationParams.h"

#include "platform/core/MessageBox.h"
#include "support/core/RotationDialogMembers.h"
#include "support/core/ScriptedRotationParamsDialog.h"

#include <gtest/gtest.h>

#include <limits>
#include <stdexcept>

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

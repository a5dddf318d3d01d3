#include "platform/core/HeadlessInteraction.h"

#include "platform/core/CFileDialog.h"
#include "platform/core/CThreadedProgressBar.h"
#include "platform/core/MessageBox.h"
#include "platform/core/ShellExecute.h"
#include "support/platform/ScriptedInteraction.h"

#include <gtest/gtest.h>

// What a program run without windows gets once the test's interaction is taken out.
TEST(HeadlessInteraction, ServesWhenNothingIsInstalledAndAnswersEveryQuestionWithItsDefault)
{
    const UserInteraction* pScripted = &ScriptedInteraction::Installed();
    EXPECT_EQ(InstallUserInteraction(nullptr).get(), pScripted);
    ASSERT_NE(dynamic_cast<HeadlessInteraction*>(&GetUserInteraction()), nullptr);

    testing::internal::CaptureStderr();
    EXPECT_EQ(AfxMessageBox("Replace the Composites?", MB_YESNO | MB_DEFBUTTON2), IDNO);
    EXPECT_EQ(AfxMessageBox("Save the project?", MB_YESNOCANCEL), IDYES);
    EXPECT_EQ(AfxMessageBox("Done."), IDOK);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "Replace the Composites?\nSave the project?\nDone.\n");

    CFileDialog dialog(TRUE, "csv", "holes.csv", 0, "Composites (*.csv)|*.csv||");
    EXPECT_EQ(dialog.DoModal(), IDCANCEL);
    EXPECT_EQ(ShellExecuteOpen("/tmp/holes.csv"), ShellOpenResult::NoAssociation);

    // A run with a progress window goes through without showing one.
    CThreadedProgressBar progress;
    EXPECT_TRUE(progress.Start());
    progress.SetText("Kriging");
    progress.SetPercent(50);
    EXPECT_FALSE(progress.IsCancelled());
    EXPECT_FALSE(TakeEscapeKey());
    progress.Finish();
}

#include "platform/core/CFileDialog.h"
#include "platform/core/MessageBox.h"
#include "support/platform/ScriptedInteraction.h"

#include <gtest/gtest.h>

TEST(CFileDialog, ScriptedNameComesBackWithItsPartsAndTheRequestIsRecorded)
{
    ScriptedInteraction& scripted = ScriptedInteraction::Installed();
    scripted.QueueFileName("/home/geo/run 2/blocks.out.blk");

    CFileDialog dialog(FALSE, "blk", "old.blk", OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT,
                       "Block Dataset Files (*.blk)|*.blk|All Files (*.*)|*.*||");
    dialog.m_ofn.lpstrTitle = "Open Block Datafile";
    ASSERT_EQ(dialog.DoModal(), IDOK);
    EXPECT_EQ(dialog.GetPathName(), "/home/geo/run 2/blocks.out.blk");
    EXPECT_EQ(dialog.GetFileName(), "blocks.out.blk");
    EXPECT_EQ(dialog.GetFileExt(), "blk");
    EXPECT_EQ(dialog.GetFileTitle(), "blocks.out");

    ASSERT_EQ(scripted.FileDialogs().size(), 1u);
    const FileDialogRequest& request = scripted.FileDialogs()[0].request;
    EXPECT_FALSE(request.bOpenFileDialog);
    EXPECT_EQ(request.strTitle, "Open Block Datafile");
    EXPECT_EQ(request.strDefExt, "blk");
    EXPECT_EQ(request.strFileName, "old.blk");
    EXPECT_EQ(request.dwFlags, OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT);
    EXPECT_EQ(request.strFilter, "Block Dataset Files (*.blk)|*.blk|All Files (*.*)|*.*||");
}

TEST(CFileDialog, NameWithoutExtensionOrFolder)
{
    ScriptedInteraction::Installed().QueueFileName("/data.d/README");
    CFileDialog dialog(TRUE);
    ASSERT_EQ(dialog.DoModal(), IDOK);
    EXPECT_EQ(dialog.GetFileName(), "README");
    EXPECT_EQ(dialog.GetFileExt(), "");
    EXPECT_EQ(dialog.GetFileTitle(), "README");

    ScriptedInteraction::Installed().QueueFileName("plain.txt");
    ASSERT_EQ(dialog.DoModal(), IDOK);
    EXPECT_EQ(dialog.GetFileName(), "plain.txt");
    EXPECT_EQ(dialog.GetFileTitle(), "plain");
}

TEST(CFileDialog, CancelledOrUnscriptedDialogKeepsTheInitialName)
{
    ScriptedInteraction& scripted = ScriptedInteraction::Installed();
    scripted.QueueFileCancel();
    CFileDialog dialog(TRUE, "txt", "debug.txt");
    EXPECT_EQ(dialog.DoModal(), IDCANCEL);
    EXPECT_EQ(dialog.GetPathName(), "debug.txt");
    EXPECT_EQ(scripted.UnscriptedCount(), 0);

    EXPECT_EQ(dialog.DoModal(), IDCANCEL);
    EXPECT_EQ(scripted.UnscriptedCount(), 1);
    EXPECT_FALSE(scripted.FileDialogs()[1].bScripted);
}

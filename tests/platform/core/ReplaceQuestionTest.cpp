#include "platform/core/ReplaceQuestion.h"

#include "platform/core/MessageBox.h"
#include "support/TempDir.h"
#include "support/platform/ScriptedInteraction.h"

#include <gtest/gtest.h>

TEST(ReplaceQuestion, OnlyAnExistingFileIsAskedAboutAndNamedWithoutItsFolder)
{
    TempDir dir;
    const CString strExisting = dir.Write("kept.csv", "kept\n");
    struct Case
    {
        CString strPath;
        int nAnswer; // 0: no question
        bool bReplace;
    };
    const Case cases[] = {
        {strExisting, IDYES, true},
        {strExisting, IDNO, false},
        {dir.File("new.csv"), 0, true},
        {CString(dir.Path().string()), 0, true}, // a folder: the write fails and says so
    };
    for (const Case& c : cases)
    {
        ScriptedInteraction& ui = ScriptedInteraction::Install();
        if (c.nAnswer != 0)
            ui.QueueAnswer(c.nAnswer);
        EXPECT_EQ(AskToReplaceExistingFile(c.strPath), c.bReplace) << c.strPath.GetString();
        ASSERT_EQ(ui.Messages().size(), c.nAnswer != 0 ? 1u : 0u) << c.strPath.GetString();
        if (c.nAnswer != 0)
        {
            EXPECT_EQ(ui.Messages()[0].strText, "kept.csv already exists.\nDo you want to replace it?");
            EXPECT_EQ(ui.Messages()[0].nType, MB_YESNO | MB_ICONEXCLAMATION | MB_DEFBUTTON2);
        }
    }
    EXPECT_EQ(TempDir::Read(strExisting), "kept\n");
}

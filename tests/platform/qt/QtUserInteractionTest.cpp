#include "platform/qt/QtUserInteraction.h"

#include "support/TempDir.h"
#include "support/platform/FakeDesktopOpener.h"

#include <gtest/gtest.h>

TEST(QtUserInteraction, OpenerExitStatusSaysWhetherTheFileWasOpened)
{
    struct Case
    {
        int nExitStatus;
        ShellOpenResult expected;
    };
    // 3: no method available for the file's kind; 4: the program it started failed.
    const Case cases[] = {
        {0, ShellOpenResult::Started},
        {3, ShellOpenResult::NoAssociation},
        {4, ShellOpenResult::NoAssociation},
    };
    TempDir dir;
    const CString table = dir.Write("table.csv", "Name,X\n");
    QtUserInteraction interaction;
    for (const Case& c : cases)
    {
        const FakeDesktopOpener opener(c.nExitStatus);
        EXPECT_EQ(interaction.OpenWithShell(table), c.expected) << c.nExitStatus;
        EXPECT_EQ(opener.AskedFile(), table.str()) << c.nExitStatus;
    }
    // A file that is gone is not handed on.
    const FakeDesktopOpener opener(0);
    EXPECT_EQ(interaction.OpenWithShell(dir.File("gone.csv")), ShellOpenResult::Failed);
    EXPECT_EQ(opener.AskedFile(), "");
}

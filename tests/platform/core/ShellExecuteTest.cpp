#include "platform/core/ShellExecute.h"
#include "support/platform/ScriptedInteraction.h"

#include <gtest/gtest.h>

TEST(ShellExecuteOpen, CallsAreRecordedAndQueuedResultsComeBack)
{
    ScriptedInteraction& scripted = ScriptedInteraction::Installed();
    scripted.QueueShellResult(ShellOpenResult::NoAssociation);

    EXPECT_EQ(ShellExecuteOpen("/tmp/debug.log"), ShellOpenResult::NoAssociation);
    EXPECT_EQ(ShellExecuteOpen("veltrix_data.csv"), ShellOpenResult::Started);
    EXPECT_EQ(scripted.ShellOpens(), (std::vector<CString>{"/tmp/debug.log", "veltrix_data.csv"}));
}

// A desktop that is still at it when the wait ends counts as having started the
// program, never as having failed.
TEST(ShellExecuteOpen, EachAnswerIsAStartOrAFailureOrNeither)
{
    struct Case
    {
        ShellOpenResult result;
        bool bStarted;
        bool bFailure;
    };
    const Case cases[] = {{ShellOpenResult::Started, true, false},
                          {ShellOpenResult::StillRunning, true, false},
                          {ShellOpenResult::NoAssociation, false, true},
                          {ShellOpenResult::ProgramFailed, false, true},
                          {ShellOpenResult::Failed, false, false}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(static_cast<int>(c.result));
        EXPECT_EQ(IsOpenStarted(c.result), c.bStarted);
        EXPECT_EQ(IsOpenFailure(c.result), c.bFailure);
    }
}

TEST(ShellExecuteOpen, ScriptedActionRunsOnlyForAStartedProgram)
{
    ScriptedInteraction& scripted = ScriptedInteraction::Installed();
    std::vector<CString> acted;
    scripted.SetShellOpenAction([&acted](const CString& strPath) { acted.push_back(strPath); });
    scripted.QueueShellResult(ShellOpenResult::Failed);
    scripted.QueueShellResult(ShellOpenResult::NoAssociation);
    scripted.QueueShellResult(ShellOpenResult::StillRunning);

    ShellExecuteOpen("missing.csv");
    ShellExecuteOpen("unknown.xyz");
    ShellExecuteOpen("slow.csv");
    ShellExecuteOpen("veltrix_data.csv");
    EXPECT_EQ(acted, (std::vector<CString>{"slow.csv", "veltrix_data.csv"}));
}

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

TEST(ShellExecuteOpen, ScriptedActionRunsOnlyForAStartedProgram)
{
    ScriptedInteraction& scripted = ScriptedInteraction::Installed();
    std::vector<CString> acted;
    scripted.SetShellOpenAction([&acted](const CString& strPath) { acted.push_back(strPath); });
    scripted.QueueShellResult(ShellOpenResult::Failed);
    scripted.QueueShellResult(ShellOpenResult::NoAssociation);

    ShellExecuteOpen("missing.csv");
    ShellExecuteOpen("unknown.xyz");
    ShellExecuteOpen("veltrix_data.csv");
    EXPECT_EQ(acted, std::vector<CString>{"veltrix_data.csv"});
}

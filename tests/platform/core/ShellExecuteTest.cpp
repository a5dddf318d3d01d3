#include "platform/core/ShellExecute.h"
#include "support/platform/ScriptedInteraction.h"

#include <gtest/gtest.h>

TEST(ShellExecuteOpen, CallsAreRecordedAndQueuedResultsComeBack)
{
    ScriptedInteraction& scripted = ScriptedInteraction::Installed();
    scripted.QueueShellResult(ShellOpenResult::NoAssociation);

    std::vector<ShellOpenResult> answers;
    const auto answer = [&answers](ShellOpenResult result) { answers.push_back(result); };
    ShellExecuteOpen("/tmp/debug.log", answer);
    ShellExecuteOpen("veltrix_data.csv", answer);
    // An open that asks for no answer is recorded all the same.
    ShellExecuteOpen("bug.eml");
    EXPECT_EQ(answers,
              (std::vector<ShellOpenResult>{ShellOpenResult::NoAssociation, ShellOpenResult::Started}));
    EXPECT_EQ(scripted.ShellOpens(), (std::vector<CString>{"/tmp/debug.log", "veltrix_data.csv", "bug.eml"}));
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

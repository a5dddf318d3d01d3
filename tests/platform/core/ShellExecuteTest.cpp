#include "platform/core/ShellExecute.h"
#include "platform/core/ScriptedInteraction.h"

#include <gtest/gtest.h>

TEST(ShellExecuteOpen, CallsAreRecordedAndQueuedResultsComeBack)
{
    ScriptedInteraction& scripted = ScriptedInteraction::Installed();
    scripted.QueueShellResult(ShellOpenResult::NoAssociation);

    EXPECT_EQ(ShellExecuteOpen("/tmp/debug.log"), ShellOpenResult::NoAssociation);
    EXPECT_EQ(ShellExecuteOpen("veltrix_data.csv"), ShellOpenResult::Started);
    EXPECT_EQ(scripted.ShellOpens(), (std::vector<CString>{"/tmp/debug.log", "veltrix_data.csv"}));
}

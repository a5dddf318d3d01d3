#include "platform/core/ShellExecute.h"

#include "platform/core/UserInteraction.h"

ShellOpenResult ShellExecuteOpen(const CString& strPath)
{
    return GetUserInteraction().OpenWithShell(strPath);
}

bool IsOpenFailure(ShellOpenResult result)
{
    return result == ShellOpenResult::NoAssociation || result == ShellOpenResult::ProgramFailed;
}

bool IsOpenStarted(ShellOpenResult result)
{
    return result == ShellOpenResult::Started || result == ShellOpenResult::StillRunning;
}

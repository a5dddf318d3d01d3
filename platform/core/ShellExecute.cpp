#include "platform/core/ShellExecute.h"

#include "platform/core/UserInteraction.h"

ShellOpenResult ShellExecuteOpen(const CString& strPath)
{
    return GetUserInteraction().OpenWithShell(strPath);
}

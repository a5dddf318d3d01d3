#include "platform/core/ShellExecute.h"

#include "platform/core/UserInteraction.h"

#include <utility>

void ShellExecuteOpen(const CString& strPath, ShellOpenAnswer onAnswer)
{
    GetUserInteraction().OpenWithShell(strPath, std::move(onAnswer));
}

bool IsOpenFailure(ShellOpenResult result)
{
    return result == ShellOpenResult::NoAssociation || result == ShellOpenResult::ProgramFailed;
}

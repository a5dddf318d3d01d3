#pragma once
// The shell's "open" action: show a file in the program associated with it.

#include "platform/core/CString.h"

enum class ShellOpenResult
{
    Started,       // a program was started for the file; it is not waited for
    NoAssociation, // no program could be started for the file, or none was found for it
    Failed,        // the file is missing
};

ShellOpenResult ShellExecuteOpen(const CString& strPath);

#pragma once
// The shell's "open" action: show a file in the program associated with it.

#include "platform/core/CString.h"

#include <functional>

enum class ShellOpenResult
{
    Started,       // a program took the file; it is not waited for
    NoAssociation, // no program was found for the file, or none could be started
    ProgramFailed, // the desktop found a program, or tried one, and it failed to open the file
    Failed,        // the file is missing
};

using ShellOpenAnswer = std::function<void(ShellOpenResult)>;

// Starts the open action and returns without waiting for it, so that the
// program's windows keep answering however long the desktop takes. onAnswer,
// when given, is called on the GUI thread with the desktop's answer once it
// comes: within this call when it is known at once, else later from the event
// loop. An action still running when the program ends is left to run.
void ShellExecuteOpen(const CString& strPath, ShellOpenAnswer onAnswer = {});

// Whether the answer says the file is not shown: the user should be told where it is.
bool IsOpenFailure(ShellOpenResult result);

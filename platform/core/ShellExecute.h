#pragma once
// The shell's "open" action: show a file in the program associated with it.

#include "platform/core/CString.h"

enum class ShellOpenResult
{
    Started,       // a program took the file; it is not waited for
    StillRunning,  // the desktop had not answered when the wait for it ended: counted as started
    NoAssociation, // no program was found for the file, or none could be started
    ProgramFailed, // the desktop found a program, or tried one, and it failed to open the file
    Failed,        // the file is missing
};

// Starts the open action and waits a short while for the desktop's answer (a
// couple of seconds at most), the windows repainting meanwhile, so that the
// caller tells what the answer says in its own course. A desktop that has not
// answered by then is left to run as started: what it answers later is not
// told, for it would come at any time, over whatever window is up then.
ShellOpenResult ShellExecuteOpen(const CString& strPath);

// Whether the answer says the file is not shown: the user should be told where it is.
bool IsOpenFailure(ShellOpenResult result);

// Whether the file is taken to be shown: a program took it, or the desktop is still at it.
bool IsOpenStarted(ShellOpenResult result);

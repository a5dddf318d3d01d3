#pragma once
// The sentences that tell how a run or a command ended with its output file,
// one wording for every command that writes one.

#include "platform/core/CString.h"
#include "platform/core/ShellExecute.h"

// "Kriging cancelled: FILE was left as it was."; "Kriging cancelled: no file
// was written to FILE." when no file stands at the path; without a name,
// "Kriging not run: no output file was chosen." or, for a run that failed or
// stopped, "Kriging failed: no file was written."
CString OutputLeftText(const char* pszRun, const char* pszEnd, const CString& strFile);

// "No program is associated with this kind of file. " followed by what the
// user needs to know of the file instead.
CString NoProgramText(const CString& strWhereItIs);

// What a failed shell open tells the user: NoProgramText, or for a program
// that failed "The program associated with this kind of file could not open
// it. " followed by the same.
CString OpenFailureText(ShellOpenResult result, const CString& strWhereItIs);

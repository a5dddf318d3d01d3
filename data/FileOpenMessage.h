#pragma once
// The program's one message for a file that a command needs and cannot open.

#include "platform/core/CString.h"
#include "platform/core/MessageBox.h"
#include "platform/core/Types.h"

// "Error Opening File %s" with the file's name, an OK button and nIcon.
void ShowErrorOpeningFile(const CString& strFileName, UINT nIcon = MB_ICONSTOP);
// The same with the system's reason on a line of its own below, as the
// kriging tells a file it could not write; just the name when no reason is known.
void ShowErrorOpeningFile(const CString& strFileName, const CString& strReason, UINT nIcon);

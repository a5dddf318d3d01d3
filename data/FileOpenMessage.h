#pragma once
// The program's one message for a file that a command needs and cannot open.

#include "platform/core/CString.h"
#include "platform/core/MessageBox.h"
#include "platform/core/Types.h"

// "Error Opening File %s" with the file's name, an OK button and nIcon.
void ShowErrorOpeningFile(const CString& strFileName, UINT nIcon = MB_ICONSTOP);

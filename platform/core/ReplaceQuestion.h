#pragma once
// The one question asked before a chosen output replaces an existing file,
// whichever way its name was chosen.

#include "platform/core/CString.h"

// True when nothing but a folder lies at the path, or when the user answers Yes to
// "<name> already exists.\nDo you want to replace it?" (No is the default).
bool AskToReplaceExistingFile(const CString& strPath);

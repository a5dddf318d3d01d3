#pragma once
// The start of a run's log, which tells the user of a log the run cannot write.

#include "platform/core/CString.h"

// Opens the log for appending and closes it again, so that it exists from
// then on. When it does not open, the user is told, with the file, the
// system's reason and the run's name ("Kriging"), that the run goes on
// without its log; false then. True when no log is named.
bool StartRunLog(const CString& strLogFile, const char* pszRun);

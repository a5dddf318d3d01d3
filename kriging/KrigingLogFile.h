#pragma once
// The kriging log is opened for appending, written and closed again by every
// writer, so that nothing keeps it open between writes.

#include "platform/core/CString.h"

// Appends strText to the log named strLogFile; nothing when the name is empty
// or the file does not open.
void AppendToKrigingLog(const CString& strLogFile, const CString& strText);

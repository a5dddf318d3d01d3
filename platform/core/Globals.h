#pragma once
// Globals of the framework stand-in and of the program's shell, defined in
// platform/core/Globals.cpp.

#include "platform/core/CString.h"

#include <atomic>

// 1 when the user pressed Escape in a progress window.
extern std::atomic<int> g_bCancelRequested;

// The program's own file version, read when the main window is created;
// g_strVersion is "major.minor".
extern int g_nVersionMajor;
extern int g_nVersionMinor;
extern int g_nVersionRelease;
extern CString g_strVersion;

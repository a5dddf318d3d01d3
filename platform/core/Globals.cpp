// The framework stand-in's globals. The computing core defines its own records
// beside each other (simulation/CoreGlobals.cpp) and the application its own
// (app/Globals.cpp).
#include "platform/core/Globals.h"
#include "platform/core/ExceptionHandler.h"

// Plain data, set before any object that reads it is used.
std::atomic<int> g_bCancelRequested{0};
int g_nVersionMajor = 0;
int g_nVersionMinor = 0;
int g_nVersionRelease = 0;
CString g_strVersion;

ExceptionHandler g_exceptionHandler;

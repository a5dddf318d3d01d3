// The framework stand-in's globals, for the test executables of the layers below
// the computing core.
#include "platform/core/ExceptionHandler.h"
#include "platform/core/Globals.h"

ExceptionHandler g_exceptionHandler;
std::atomic<int> g_bCancelRequested{0};

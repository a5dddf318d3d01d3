// Before every test of the framework stand-in: its globals as a new program has
// them and an empty interaction script.
#include "platform/core/ExceptionHandler.h"
#include "platform/core/Globals.h"
#include "support/TestGlobals.h"
#include "support/platform/ScriptedInteraction.h"

void ResetTestGlobals()
{
    g_exceptionHandler.Reset();
    g_bCancelRequested = 0;
    ScriptedInteraction::Install();
}

// Before every test of the flat-file, block-grid and serialisable-root
// libraries: the framework's globals as a new program has them, and empty
// interaction and flat-file dialog scripts.
#include "platform/core/ExceptionHandler.h"
#include "platform/core/Globals.h"
#include "support/TestGlobals.h"
#include "support/base/ScriptedFlatFileDialogs.h"
#include "support/platform/ScriptedInteraction.h"

void ResetTestGlobals()
{
    g_exceptionHandler.Reset();
    g_bCancelRequested = 0;
    ScriptedInteraction::Install();
    ScriptedFlatFileDialogs::Install();
}

#include "platform/core/ExceptionHandler.h"
#include "platform/core/Globals.h"
#include "platform/core/ScriptedInteraction.h"
#include "support/TestGlobals.h"

ExceptionHandler g_exceptionHandler;
std::atomic<int> g_bCancelRequested{0};

void ResetTestGlobals()
{
    g_exceptionHandler.Reset();
    g_bCancelRequested = 0;
    ScriptedInteraction::Install();
}

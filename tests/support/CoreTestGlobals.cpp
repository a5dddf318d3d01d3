#include "data/CompositeSet.h"
#include "data/ProjectSettings.h"
#include "platform/core/ExceptionHandler.h"
#include "platform/core/Globals.h"
#include "platform/core/ScriptedInteraction.h"
#include "support/TestGlobals.h"

ExceptionHandler g_exceptionHandler;
CompositeSet g_compositeSet;
ProjectSettings g_projectSettings;
std::atomic<int> g_bCancelRequested{0};

void ResetTestGlobals()
{
    g_exceptionHandler.Reset();
    RebuildGlobal(g_compositeSet);
    RebuildGlobal(g_projectSettings);
    g_bCancelRequested = 0;
    ScriptedInteraction::Install();
}

#include "data/CompositeSet.h"
#include "data/ProjectSettings.h"
#include "kriging/KrigeSettings.h"
#include "platform/core/ExceptionHandler.h"
#include "platform/core/Globals.h"
#include "platform/core/ScriptedInteraction.h"
#include "support/TestGlobals.h"

ExceptionHandler g_exceptionHandler;
CompositeSet g_compositeSet;
ProjectSettings g_projectSettings;
std::atomic<int> g_bCancelRequested{0};
KrigeSettings g_krigeSettings;

void ResetTestGlobals()
{
    g_exceptionHandler.Reset();
    RebuildTestGlobal(g_compositeSet);
    RebuildTestGlobal(g_projectSettings);
    g_bCancelRequested = 0;
    RebuildTestGlobal(g_krigeSettings);
    ScriptedInteraction::Install();
}

// The UI tests use the program's own globals (app/Globals.cpp) and reset them here.
#include "data/BlockModel.h"
#include "data/EnvelopeSet.h"
#include "kriging/KrigeSettings.h"
#include "platform/core/ExceptionHandler.h"
#include "platform/core/Globals.h"
#include "platform/core/ScriptedInteraction.h"
#include "support/TestGlobals.h"

void ResetTestGlobals()
{
    g_exceptionHandler.Reset();
    g_bCancelRequested = 0;
    RebuildTestGlobal(g_krigeSettings);
    RebuildTestGlobal(g_blockModel);
    RebuildTestGlobal(g_envelopeSet);
    ScriptedInteraction::Install();
}

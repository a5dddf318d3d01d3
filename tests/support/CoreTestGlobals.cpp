#include "data/BlockModel.h"
#include "data/EnvelopeSet.h"
#include "kriging/KrigeSettings.h"
#include "platform/core/ExceptionHandler.h"
#include "platform/core/Globals.h"
#include "platform/core/ScriptedInteraction.h"
#include "statistics/CorrelationSettings.h"
#include "support/TestGlobals.h"

ExceptionHandler g_exceptionHandler;
CorrelationSettings g_correlationSettings;
std::atomic<int> g_bCancelRequested{0};
KrigeSettings g_krigeSettings;
BlockModel g_blockModel;
EnvelopeSet g_envelopeSet;

void ResetTestGlobals()
{
    g_exceptionHandler.Reset();
    g_correlationSettings = CorrelationSettings();
    g_bCancelRequested = 0;
    RebuildTestGlobal(g_krigeSettings);
    RebuildTestGlobal(g_blockModel);
    RebuildTestGlobal(g_envelopeSet);
    ScriptedInteraction::Install();
}

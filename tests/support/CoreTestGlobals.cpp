#include "data/BlockModel.h"
#include "data/EnvelopeSet.h"
#include "platform/core/ExceptionHandler.h"
#include "platform/core/Globals.h"
#include "platform/core/ScriptedInteraction.h"
#include "support/TestGlobals.h"

ExceptionHandler g_exceptionHandler;
BlockModel g_blockModel;
EnvelopeSet g_envelopeSet;
std::atomic<int> g_bCancelRequested{0};

void ResetTestGlobals()
{
    g_exceptionHandler.Reset();
    g_blockModel = BlockModel();
    g_envelopeSet = EnvelopeSet();
    g_bCancelRequested = 0;
    ScriptedInteraction::Install();
}

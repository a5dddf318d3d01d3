// Before every test of the core and of the user interface: the program's
// globals as a new program has them, and empty interaction and dialog scripts.
#include "data/BlockModel.h"
#include "data/CompositeSet.h"
#include "data/EnvelopeSet.h"
#include "data/KrigeSettings.h"
#include "data/ProjectSettings.h"
#include "platform/core/ChunkPass.h"
#include "platform/core/ExceptionHandler.h"
#include "platform/core/Globals.h"
#include "simulation/CSimulationWrapper.h"
#include "statistics/CorrelationSettings.h"
#include "statistics/HistogramSettings.h"
#include "support/TestGlobals.h"
#include "support/base/ScriptedFlatFileDialogs.h"
#include "support/core/ScriptedRotationParamsDialog.h"
#include "support/platform/ScriptedInteraction.h"

#include <cstdlib>

void ResetTestGlobals()
{
    g_bCancelRequested = 0;
    g_defaultLogFont = LOGFONT();
    g_exceptionHandler.Reset();
    RebuildTestGlobal(g_compositeSet);
    RebuildTestGlobal(g_projectSettings);
    RebuildTestGlobal(g_histogramSettings);
    RebuildTestGlobal(g_correlationSettings);
    RebuildTestGlobal(g_krigeSettings);
    RebuildTestGlobal(g_blockModel);
    RebuildTestGlobal(g_envelopeSet);
    std::destroy_at(&g_simulationWrapper);
    std::construct_at(&g_simulationWrapper, &g_compositeSet);
    ScriptedInteraction::Install();
    ScriptedFlatFileDialogs::Install();
    ScriptedRotationParamsDialog::Install();
    // ctest runs the variogram tests once more on a single worker thread.
    const char* pszThreads = std::getenv("VELTRIX_WORKER_THREADS");
    SetWorkerThreadCount(pszThreads ? static_cast<unsigned>(std::atoi(pszThreads)) : 0);
}

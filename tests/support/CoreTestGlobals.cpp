// The core tests' and benchmarks' own set of the program's globals, in the
// program's order.
#include "data/BlockModel.h"
#include "data/CompositeSet.h"
#include "data/EnvelopeSet.h"
#include "data/KrigeSettings.h"
#include "data/ProjectSettings.h"
#include "platform/core/ExceptionHandler.h"
#include "platform/core/Globals.h"
#include "simulation/CSimulationWrapper.h"
#include "statistics/CorrelationSettings.h"
#include "statistics/HistogramSettings.h"

std::atomic<int> g_bCancelRequested{0};
LOGFONT g_defaultLogFont;

ExceptionHandler g_exceptionHandler;
CompositeSet g_compositeSet;
ProjectSettings g_projectSettings;
HistogramSettings g_histogramSettings;
CorrelationSettings g_correlationSettings;
KrigeSettings g_krigeSettings;
BlockModel g_blockModel;
EnvelopeSet g_envelopeSet;
CSimulationWrapper g_simulationWrapper(&g_compositeSet);

// The program's global objects, in the order they must be built; they are
// destroyed in the reverse order when the program ends.
#include "platform/core/Globals.h"
#include "data/BlockModel.h"
#include "data/CompositeSet.h"
#include "data/EnvelopeSet.h"
#include "data/KrigeSettings.h"
#include "data/ProjectSettings.h"
#include "platform/core/ExceptionHandler.h"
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

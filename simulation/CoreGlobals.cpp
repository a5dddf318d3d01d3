// The computing core's global records, in the order they must be built; they
// are destroyed in the reverse order when the program ends. Only the commands
// read them, at their entry, and pass them down.
#include "data/BlockModel.h"
#include "data/CompositeSet.h"
#include "data/EnvelopeSet.h"
#include "data/KrigeSettings.h"
#include "data/ProjectSettings.h"
#include "simulation/CSimulationWrapper.h"
#include "statistics/CorrelationSettings.h"
#include "statistics/HistogramSettings.h"

LOGFONT g_defaultLogFont;

CompositeSet g_compositeSet;
ProjectSettings g_projectSettings;
HistogramSettings g_histogramSettings;
CorrelationSettings g_correlationSettings;
KrigeSettings g_krigeSettings;
BlockModel g_blockModel;
EnvelopeSet g_envelopeSet;
CSimulationWrapper g_simulationWrapper(&g_compositeSet);

#include "app/ProjectReset.h"

#include "data/BlockModel.h"
#include "data/CompositeSet.h"
#include "data/EnvelopeSet.h"
#include "data/KrigeSettings.h"
#include "data/ProjectSettings.h"
#include "simulation/CSimulationWrapper.h"
#include "statistics/CorrelationSettings.h"
#include "statistics/HistogramSettings.h"

void ResetProjectGlobals()
{
    g_projectSettings.ResetToDefaults();
    g_compositeSet.ResetToDefaults();
    g_histogramSettings.ResetToDefault();
    g_correlationSettings.ResetToDefault();
    g_blockModel.ResetGrid();
    g_envelopeSet.ResetToDefault();
    g_krigeSettings.ResetToDefaults();
    g_simulationWrapper.ResetSettings();
}

void ResetProjectGlobalsForLoading()
{
    ResetProjectGlobals();
    g_simulationWrapper.ResetProjectPart();
}

// The program's global objects, in the order they must be built; they are
// destroyed in the reverse order when the program ends.
#include "platform/core/Globals.h"
#include "app/CVeltrixApp.h"
#include "data/BlockModel.h"
#include "data/CompositeSet.h"
#include "data/EnvelopeSet.h"
#include "data/KrigeSettings.h"
#include "data/ProjectSettings.h"
#include "platform/core/ExceptionHandler.h"
#include "simulation/CSimulationWrapper.h"
#include "statistics/CorrelationSettings.h"
#include "statistics/HistogramSettings.h"

// Plain data, set before any of the objects below is used.
std::atomic<int> g_bCancelRequested{0};
LOGFONT g_defaultLogFont;
int g_nVersionMajor = 0;
int g_nVersionMinor = 0;
int g_nVersionRelease = 0;

CVeltrixApp theApp;
ExceptionHandler g_exceptionHandler;
CompositeSet g_compositeSet;
ProjectSettings g_projectSettings;
HistogramSettings g_histogramSettings;
CorrelationSettings g_correlationSettings;
KrigeSettings g_krigeSettings;
BlockModel g_blockModel;
EnvelopeSet g_envelopeSet;
CSimulationWrapper g_simulationWrapper(&g_compositeSet);
CString g_strVersion;

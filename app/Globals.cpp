// The program's global objects, in the order they must be built; they are
// destroyed in the reverse order when the program ends.
#include "data/CompositeSet.h"
#include "data/ProjectSettings.h"
#include "kriging/KrigeSettings.h"
#include "platform/core/ExceptionHandler.h"
#include "platform/core/Globals.h"

ExceptionHandler g_exceptionHandler;
CompositeSet g_compositeSet;
ProjectSettings g_projectSettings;
std::atomic<int> g_bCancelRequested{0};
KrigeSettings g_krigeSettings;

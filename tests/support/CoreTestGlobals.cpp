#include "data/CompositeSet.h"
#include "data/ProjectSettings.h"
#include "platform/core/ExceptionHandler.h"
#include "platform/core/Globals.h"
#include "support/TestGlobals.h"

#include <memory>

ExceptionHandler g_exceptionHandler;
CompositeSet g_compositeSet;
ProjectSettings g_projectSettings;
std::atomic<int> g_bCancelRequested{0};

namespace
{
// Back to the state the program starts with, every field included.
template <class T> void Rebuild(T& object)
{
    std::destroy_at(&object);
    std::construct_at(&object);
}
} // namespace

void ResetTestGlobals()
{
    g_exceptionHandler.Reset();
    Rebuild(g_compositeSet);
    Rebuild(g_projectSettings);
    g_bCancelRequested = 0;
}

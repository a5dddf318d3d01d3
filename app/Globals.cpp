// The program's global objects, in the order they must be built; they are
// destroyed in the reverse order when the program ends.
#include "platform/core/ExceptionHandler.h"
#include "platform/core/Globals.h"

ExceptionHandler g_exceptionHandler;
std::atomic<int> g_bCancelRequested{0};

// The program's global objects, in the order they must be built; they are
// destroyed in the reverse order when the program ends.
#include "data/BlockModel.h"
#include "data/EnvelopeSet.h"
#include "platform/core/ExceptionHandler.h"
#include "platform/core/Globals.h"

ExceptionHandler g_exceptionHandler;
BlockModel g_blockModel;
EnvelopeSet g_envelopeSet;
std::atomic<int> g_bCancelRequested{0};

#pragma once
// Globals of the framework stand-in, defined with the program's other globals.

#include <atomic>

// 1 when the user pressed Escape in a progress window.
extern std::atomic<int> g_bCancelRequested;

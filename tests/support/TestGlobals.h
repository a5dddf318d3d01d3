#pragma once
// Each test executable defines the program's globals it needs, in the program's
// order, and resets them before every test.

#include <memory>

void ResetTestGlobals();

// Runs the tests of the command line, calling ResetTestGlobals before each.
int RunTestsResettingGlobals(int argc, char** argv);

// Rebuilds a global record in place, for records whose assignment leaves some
// fields of the destination as they were.
template <class T> void RebuildTestGlobal(T& global)
{
    std::destroy_at(&global);
    std::construct_at(&global);
}

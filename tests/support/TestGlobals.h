#pragma once
// Each test executable defines the program's globals it needs, in the program's
// order, and resets them before every test.

#include <memory>

void ResetTestGlobals();

// Rebuilds a global object in place, so that every field is back to what the
// program starts with.
template <class T> void RebuildGlobal(T& object)
{
    std::destroy_at(&object);
    std::construct_at(&object);
}

// Runs the tests of the command line, calling ResetTestGlobals before each.
int RunTestsResettingGlobals(int argc, char** argv);

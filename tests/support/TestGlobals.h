#pragma once
// Each test executable defines the program's globals it needs, in the program's
// order, and resets them before every test.

void ResetTestGlobals();

// Runs the tests of the command line, calling ResetTestGlobals before each.
int RunTestsResettingGlobals(int argc, char** argv);

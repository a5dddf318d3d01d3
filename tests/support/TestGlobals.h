#pragma once
// Each test executable defines the program's globals it needs, in the program's
// order, and resets them before every test.

void ResetTestGlobals();

#pragma once
// Every global record of the project back to a new project's state.

void ResetProjectGlobals();

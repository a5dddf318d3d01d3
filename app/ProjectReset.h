#pragma once
// The program's global records back to a new project's state.

// File > New: every record's reset.
void ResetProjectGlobals();
// Before a project is loaded: the same, and the simulation part as a new
// program has it, since an older file has no simulation part, or not all of
// it, and nothing of the former project may stay in what the file lacks.
void ResetProjectGlobalsForLoading();

#pragma once
// How many threads krige the blocks of a grid run and simulate the realizations
// of a simulation. No output file, log or run record depends on it.

// 0, the default, for one per core; 1 for the calling thread alone.
void SetKrigingThreadCount(unsigned nThreads);
// The count set, 0 resolved to the number of cores (at least 1).
unsigned KrigingThreadCount();

#pragma once
// How many threads krige the blocks of a grid run. The output block file, the
// kriging log and the run record do not depend on it.

// 0, the default, for one per core; 1 for the calling thread alone.
void SetKrigingThreadCount(unsigned nThreads);
// The count set, 0 resolved to the number of cores (at least 1).
unsigned KrigingThreadCount();

#pragma once
// The one way the program runs work on every core: the chunks of a computation
// on worker threads while the calling thread, which owns the windows, waits for
// them: each chunk on one thread, taken in order. Whenever a chunk is done, and
// at least every kTickInterval, the calling thread runs tick(): there it shows
// progress and takes Escape. When tick() returns true the workers stop taking
// chunks, and the chunk in hand sees the stop token. tick() runs once more after
// the last worker ended. An exception of a worker or of tick() stops the others
// and is rethrown here.

#include <chrono>
#include <cstddef>
#include <functional>
#include <stop_token>

inline constexpr std::chrono::milliseconds kTickInterval{50};

// The threads of the passes to come (the variogram pair loop, the kriging run
// over the grid, the simulation's realizations): 0, the start value, for one
// per core. No file, log or record depends on it.
void SetWorkerThreadCount(unsigned nThreads);
// The count set, 0 resolved to the number of cores (at least 1).
unsigned WorkerThreadCount();

void RunChunkPass(std::size_t nChunks, unsigned nThreads,
                  const std::function<void(std::size_t nChunk, const std::stop_token& stop)>& work,
                  const std::function<bool()>& tick);
// The same, for work that keeps state per worker: work also gets the index of the
// worker that runs the chunk, below min(nThreads, nChunks) and used by no other
// worker at the same time.
void RunChunkPass(
    std::size_t nChunks, unsigned nThreads,
    const std::function<void(std::size_t nChunk, std::size_t nWorker, const std::stop_token& stop)>& work,
    const std::function<bool()>& tick);

// Chunks whose results the calling thread takes one by one in their order, as
// a run on one thread would give them. take(nChunk) runs on the calling thread
// once the chunk and every chunk before it have run to their end unstopped, so
// that it reads what their work wrote; it returns true to stop the run there:
// no later chunk is taken and the workers stop as after tick(). No more than
// nWindow (at least 1) results wait at a time: chunk n, in place n % nWindow
// of the caller's, starts once chunk n - nWindow was taken. tick, when given,
// runs on the calling thread as RunChunkPass's does, after the chunks done so
// far were taken, however long the chunks: there the run shows progress and
// takes Escape; true stops the run as take does. False when take or tick
// stopped the run.
bool RunChunksInOrder(
    std::size_t nChunks, unsigned nThreads, std::size_t nWindow,
    const std::function<void(std::size_t nChunk, std::size_t nWorker, const std::stop_token& stop)>& work,
    const std::function<bool(std::size_t nChunk)>& take, const std::function<bool()>& tick = nullptr);

#pragma once
// The rows of the grid run kriged on several threads. The calling thread
// queues the benches, each with a copy of its window of composites (two
// benches at most are queued, so that it can sort the next while the threads
// krige the current one), and takes the rows back in the order of the walk,
// with the block lines built. Each thread has an engine of its own on its own
// copy of the settings, which counts the thread's errors; it writes no log, so
// that the log comes from the calling thread alone, in order. A bounded number
// of rows is kriged ahead of the calling thread: the memory does not grow with
// the number of blocks.

#include "data/BlockRuns.h"
#include "data/Composite.h"
#include "kriging/GridRowKriging.h"
#include "platform/core/Types.h"

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <exception>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

class BlockModel;
class KrigeSettings;

// The row window of a bench: the candidates of row nIY within the bench's window.
struct RowWindow
{
    LONG nIY = 0;
    LONG nFirst = 0;
    LONG nLast = -1;
    const RowRuns* pLimits = nullptr;
};

class ParallelRowKriging
{
public:
    struct KrigedBlock
    {
        LONG nIX = 0;
        BlockOutcome outcome = BlockOutcome::Skipped;
        double dGrade = 0.0;
        int nOverflowRow = -1;
        std::size_t nLineStart = 0;
        std::size_t nLineLength = 0;
    };
    struct KrigedRow
    {
        LONG nIZ = 0;
        LONG nIY = 0;
        std::vector<KrigedBlock> aBlocks;
        // The lines of the written blocks, one after the other.
        std::string strLines;
        int nEquationErrors = 0;
        int nNegativeVarianceErrors = 0;
        int nNegativeGradeErrors = 0;
    };

    // nThreads threads with engines like the run's, whose settings hold the
    // selection's cut-offs already; block lines nLineLength long; about
    // nRowBlocks blocks per row.
    ParallelRowKriging(unsigned nThreads, const KrigeSettings& settings, const BlockModel& blockModel,
                       const Kriging& runEngine, int nLineLength, std::size_t nRowBlocks);
    ParallelRowKriging(const ParallelRowKriging&) = delete;
    ParallelRowKriging& operator=(const ParallelRowKriging&) = delete;
    // Stops the threads and waits for them.
    ~ParallelRowKriging();

    // Queues the rows of bench iz over a copy of the window's nWindow
    // composites. The bench queued two before must have been taken back whole.
    void QueueBench(LONG iz, const Composite* pWindow, LONG nWindow, const std::vector<RowWindow>& rows);
    // The next row in walk order, once kriged; rethrows what a thread threw.
    const KrigedRow& NextRow();
    // Done with the row NextRow gave.
    void ReleaseRow();

private:
    struct Task
    {
        LONG nIZ = 0;
        RowWindow window;
        const Composite* pWindow = nullptr;
    };
    struct QueuedBench
    {
        std::vector<Composite> aWindow;
        std::vector<Task> aTasks;
        std::int64_t nFirstTask = 0;
    };
    struct Slot
    {
        KrigedRow row;
        bool bReady = false;
    };
    class Worker;

    void Work(Worker& worker);
    // Under the lock: the task of sequence number nTask.
    Task TaskAt(std::int64_t nTask) const;
    void Stop();

    std::mutex m_mutex;
    std::condition_variable m_taskAvailable;
    std::condition_variable m_rowReady;
    std::atomic<bool> m_bStop{false};
    std::exception_ptr m_pError;
    QueuedBench m_aBenches[2];
    std::int64_t m_nBenches = 0;
    std::int64_t m_nQueued = 0;
    std::int64_t m_nNextTask = 0;
    std::int64_t m_nTaken = 0;
    std::vector<Slot> m_aSlots;
    std::vector<std::unique_ptr<Worker>> m_aWorkers;
};

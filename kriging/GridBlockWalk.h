#pragma once
// The walk of the grid run over the kriging area: bench after bench, the
// run's working copy sorted by Z and the bench's window by Y, so that each row
// of blocks has its candidates in one stretch of the copy; row after row, the
// blocks of the block-limit envelope, each counted, kriged and written. The
// progress shows the share of the walk's blocks kriged, and a cancel is looked
// for at each bench and each row and while the blocks are kriged, so that the
// walk stops within a block however fine the blocks' discretisation: a row
// stopped part way on the calling thread is left there, and on worker threads
// no row is written after the cancel. The blocks are kriged on
// the calling thread, or on worker threads when the log asks for no lines of
// the engine (debug level 0): there the rows of a bench are kriged a window at
// a time, each row into a buffer, and the calling thread writes them in the
// order of the walk as they come; the files and the record are the same.

#include "data/BlockRuns.h"
#include "kriging/BenchOrder.h"
#include "kriging/GridRowKriging.h"
#include "platform/core/ProgressPercent.h"
#include "platform/core/Types.h"

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

class BlockModel;
class BufferedRowKriging;
class Envelope;
class KrigeSettings;
class Kriging;
struct KrigedRow;

class GridBlockWalk
{
public:
    // The walk of the run's engine, whose samples are selected and whose
    // output statistics are started, over the envelope of the block limits.
    GridBlockWalk(KrigeSettings& settings, BlockModel& blockModel, Kriging& runEngine, const Envelope& limits,
                  CThreadedProgressBar& progress);

    // Walks every bench; false when a cancel ended the walk.
    bool Run(unsigned nThreads);

    // The rows kriged ahead of the calling thread on nThreads threads, for rows
    // of nColumns blocks: enough per thread that the wait for a window's last
    // row stays a small share of it, few enough blocks that the memory does not
    // grow with the grid.
    static std::size_t WindowRows(unsigned nThreads, std::int64_t nColumns);

private:
    struct Bench
    {
        LONG nIZ = 0;
        // The bench's window of the working copy; none for a bench beyond its benches.
        bool bHasWindow = false;
        LONG nLo = 0;
        LONG nHi = -1;
        std::vector<GridRow> aRows;
    };
    using RowEngines = std::vector<std::unique_ptr<BufferedRowKriging>>;

    bool RunOnThisThread();
    bool RunOnThreads(unsigned nThreads);
    // The rows of the bench on the engines' threads, written in order, and the
    // next bench's order planned beside them; false when a cancel ended them.
    bool KrigeBenchOnThreads(const Bench& bench, RowEngines& engines, std::vector<KrigedRow>& window,
                             bool bPlanNext);
    // At a bench's start: false when a cancel was asked for; else the progress shows the bench.
    bool StartBench(LONG iz);
    CString BenchCaption(LONG iz) const;
    // At a row's start: true when the progress window was cancelled.
    bool RowCancelled();
    // Shows the share of the blocks kriged so far; true when the progress
    // window was cancelled.
    bool ShowBlocksDone();
    // The blocks of the walk: those of the limits' runs inside the kriging area.
    std::int64_t CountWalkBlocks() const;
    // Puts the working copy in the bench's planned order and finds its rows' windows.
    void PrepareBench(LONG iz, Bench& bench);
    const RowRuns* LimitRow(LONG iz, LONG iy) const;
    // The counts, errors and lines of a row kriged on a thread.
    void TakeRow(const KrigedRow& row);

    KrigeSettings& m_settings;
    BlockModel& m_blockModel;
    Kriging& m_runEngine;
    const Envelope& m_limits;
    CThreadedProgressBar& m_progress;
    BenchOrder m_order;
    std::atomic<std::int64_t> m_nBlocksDone{0};
    ProgressPercent m_percent;
};

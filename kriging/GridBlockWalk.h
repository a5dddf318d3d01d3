#pragma once
// The walk of the grid run over the kriging area: bench after bench, the
// run's working copy sorted by Z and the bench's window by Y, so that each row
// of blocks has its candidates in one stretch of the copy; row after row, the
// blocks of the block-limit envelope, each counted, kriged and written. A
// cancel is looked for at each bench and each row. The blocks are kriged on
// the calling thread, or on several threads when the log asks for no lines of
// the engine (debug level 0); the files and the record are the same.

#include "data/BlockRuns.h"
#include "kriging/ParallelRowKriging.h"
#include "platform/core/Types.h"

#include <vector>

class BlockModel;
class CThreadedProgressBar;
class Envelope;
class KrigeSettings;
class Kriging;

class GridBlockWalk
{
public:
    // The walk of the run's engine, whose samples are selected and whose
    // output statistics are started, over the envelope of the block limits.
    GridBlockWalk(KrigeSettings& settings, BlockModel& blockModel, Kriging& runEngine, const Envelope& limits,
                  CThreadedProgressBar& progress);

    // Walks every bench; false when a cancel ended the walk.
    bool Run(unsigned nThreads);

private:
    struct Bench
    {
        LONG nIZ = 0;
        // The bench's window of the working copy; none for a bench beyond its benches.
        bool bHasWindow = false;
        LONG nLo = 0;
        LONG nHi = -1;
        std::vector<RowWindow> aRows;
    };

    bool RunOnThisThread();
    bool RunOnThreads(unsigned nThreads);
    // At a bench's start: false when a cancel was asked for; else the progress shows the bench.
    bool StartBench(LONG iz);
    // At a row's start: true when the progress window was cancelled.
    bool RowCancelled();
    // Sorts the working copy for the bench and finds its rows' windows.
    void PrepareBench(LONG iz, Bench& bench);
    const RowRuns* LimitRow(LONG iz, LONG iy) const;
    // The counts, errors and lines of a row kriged on a thread.
    void TakeRow(const ParallelRowKriging::KrigedRow& row);

    KrigeSettings& m_settings;
    BlockModel& m_blockModel;
    Kriging& m_runEngine;
    const Envelope& m_limits;
    CThreadedProgressBar& m_progress;
    // The window the working copy was last sorted by Y over.
    LONG m_nLo = 0;
    LONG m_nHi = -1;
};

#pragma once
// The rows of the grid run kriged on a worker thread, each into a buffer that
// the calling thread writes to the output in the order of the walk: the block
// outcomes, the block lines built and the errors counted. A worker has an
// engine of its own on its own copy of the settings, which counts the worker's
// errors; it writes no log, so that the log comes from the calling thread
// alone, in order.

#include "data/KrigeSettings.h"
#include "kriging/GridRowKriging.h"
#include "kriging/OutputBlockLine.h"
#include "platform/core/Types.h"

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <stop_token>
#include <string>
#include <vector>

class BlockModel;
class Kriging;

// A row as a worker left it.
struct KrigedRow
{
    struct Block
    {
        LONG nIX = 0;
        BlockOutcome outcome = BlockOutcome::Skipped;
        double dGrade = 0.0;
        OutputFieldOverflow overflow;
        std::size_t nLineStart = 0;
        std::size_t nLineLength = 0;
    };

    LONG nIZ = 0;
    LONG nIY = 0;
    std::vector<Block> aBlocks;
    // The lines of the written blocks, one after the other.
    std::string strLines;
    int nEquationErrors = 0;
    int nNegativeVarianceErrors = 0;
    int nNegativeGradeErrors = 0;
};

class BufferedRowKriging : private GridBlockSink
{
public:
    // An engine like the run's, on settings that hold the selection's cut-offs
    // already; block lines nLineLength long. Adds the blocks it kriges to
    // nBlocksDone, a few at a time, for the run's progress.
    BufferedRowKriging(const KrigeSettings& settings, const BlockModel& blockModel, const Kriging& runEngine,
                       int nLineLength, std::atomic<std::int64_t>& nBlocksDone);
    BufferedRowKriging(const BufferedRowKriging&) = delete;
    BufferedRowKriging& operator=(const BufferedRowKriging&) = delete;

    // Kriges the row into kriged, whose storage it keeps from row to row; stops
    // before the next block once a stop is asked for.
    void KrigeRow(const GridRow& row, KrigedRow& kriged, const std::stop_token& stop);

private:
    void OnBlock(LONG ix, BlockOutcome outcome, Kriging& krige) override;
    void CountBlocks();

    KrigeSettings m_settings;
    GridRowKriging m_rows;
    int m_nLineLength;
    std::string m_strLine;
    std::string m_strField;
    KrigedRow* m_pRow = nullptr;
    std::atomic<std::int64_t>& m_nBlocksDone;
    int m_nUncounted = 0;
};

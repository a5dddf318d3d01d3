#pragma once
// The blocks of one row of a bench, kriged in the order of the grid walk by an
// engine of their own. The row's candidates are the composites of its window
// (a stretch of the bench's window, which is sorted by Y); for each group of
// neighbouring blocks the engine gets those of them that lie within reach
// along X too, in the window's order. A composite beyond that reach lies
// outside the search ellipsoid of every block of the group, and the searches
// depend only on the order of the candidates, not on their places: each block
// finds the samples, in the order, that a search over the whole row window
// finds, while the time per block no longer grows with the length of the rows.

#include "data/BlockRuns.h"
#include "kriging/BlockKriging.h"
#include "kriging/Kriging.h"
#include "platform/core/Types.h"

#include <cstdint>
#include <stop_token>
#include <utility>
#include <vector>

class BlockModel;
class Composite;
class KrigeSettings;

struct GridRow
{
    LONG nIZ = 0;
    LONG nIY = 0;
    // The block-limit runs of the row; null for a row outside the envelope.
    const RowRuns* pLimits = nullptr;
    // The bench's window of composites, and the row's candidates within it.
    const Composite* pWindow = nullptr;
    LONG nFirst = 0;
    LONG nLast = -1;
};

// The blocks of a row's limit runs inside the kriging area, those KrigeRow
// kriges; none for a row outside the envelope (null limits).
std::int64_t CountRowBlocks(const KrigeSettings& settings, const RowRuns* pLimits);

class GridBlockSink
{
public:
    virtual ~GridBlockSink() = default;
    // After each block of the row; krige holds the block's results.
    virtual void OnBlock(LONG ix, BlockOutcome outcome, Kriging& krige) = 0;
};

class GridRowKriging
{
public:
    // An engine on settings with the run values and the median-indicator
    // classes of the run's engine, whose samples were selected already.
    GridRowKriging(KrigeSettings& settings, const BlockModel& blockModel, const Kriging& runEngine);
    GridRowKriging(const GridRowKriging&) = delete;
    GridRowKriging& operator=(const GridRowKriging&) = delete;

    // Kriges the row's blocks: the columns of each run of its limits inside the
    // kriging area, runs in order; stops before the next block once a stop is asked for.
    void KrigeRow(const GridRow& row, GridBlockSink& sink, const std::stop_token& stop = {});

private:
    double CentreX(LONG ix) const;
    // The window's composites by X, without those whose X is not a number
    // (no search takes them).
    void SortRowByX(const GridRow& row);
    // Copies into the engine's sample what the engine reads of the composite.
    static void TakeSample(Composite& sample, const Composite& composite);
    // Gives the engine the candidates within reach of the blocks ixFirst..ixLast, in window order.
    LONG TakeCandidates(const GridRow& row, LONG ixFirst, LONG ixLast);
    // Tells the engine where the samples of the last group went.
    void RenumberSamples(const GridRow& row);

    Kriging m_krige;
    const KrigeSettings& m_settings;
    // Half the reach along X, margin included; not finite when the row is not narrowed.
    double m_dReachX = 0.0;
    // Neighbouring blocks that share their candidates.
    LONG m_nGroupBlocks = 1;
    std::vector<std::pair<double, LONG>> m_aByX;
    std::vector<LONG> m_anCandidates;
    std::vector<LONG> m_anPreviousCandidates;
    // The window the candidates were taken from.
    const Composite* m_pCandidateWindow = nullptr;
};

#include "kriging/GridBlockWalk.h"

#include "data/BlockModel.h"
#include "data/CompositeSet.h"
#include "data/Envelope.h"
#include "data/KrigeSettings.h"
#include "kriging/BufferedRowKriging.h"
#include "kriging/Kriging.h"
#include "kriging/KrigingRun.h"
#include "platform/core/CThreadedProgressBar.h"
#include "platform/core/ChunkPass.h"
#include "platform/core/Globals.h"

#include <algorithm>
#include <functional>
#include <stop_token>
#include <string_view>
#include <utility>

namespace
{
// Rows per thread in a window, and the blocks a window holds at most (unless
// one row a thread is more).
constexpr std::size_t kWindowRowsPerThread = 16;
constexpr std::size_t kWindowBlocks = 65536;

// Counts each block of a row kriged on this thread and writes its line at once;
// then runs afterBlock.
class WriteAtOnce : public GridBlockSink
{
public:
    WriteAtOnce(KrigeSettings& settings, BlockModel& blockModel, std::function<void()> afterBlock)
        : m_settings(settings), m_blockModel(blockModel), m_afterBlock(std::move(afterBlock))
    {
    }

    void StartRow(LONG iz, LONG iy)
    {
        m_nIZ = iz;
        m_nIY = iy;
    }

    void OnBlock(LONG ix, BlockOutcome outcome, Kriging& krige) override
    {
        ++m_settings.m_nTotalBlocks;
        CountBlockOutcome(m_settings, outcome);
        if (HasBlockLine(outcome))
            m_blockModel.WriteBlock(m_settings, ix + 1, m_nIY + 1, m_nIZ + 1, krige,
                                    outcome == BlockOutcome::Defaulted ? TRUE : FALSE);
        m_afterBlock();
    }

private:
    KrigeSettings& m_settings;
    BlockModel& m_blockModel;
    std::function<void()> m_afterBlock;
    LONG m_nIZ = 0;
    LONG m_nIY = 0;
};
} // namespace

GridBlockWalk::GridBlockWalk(KrigeSettings& settings, BlockModel& blockModel, Kriging& runEngine,
                             const Envelope& limits, CThreadedProgressBar& progress)
    : m_settings(settings), m_blockModel(blockModel), m_runEngine(runEngine), m_limits(limits),
      m_progress(progress), m_order(runEngine.m_samples, runEngine.InputDataType()),
      m_percent(progress, BenchCaption(settings.m_nMinIZ), CountWalkBlocks())
{
}

std::int64_t GridBlockWalk::CountWalkBlocks() const
{
    std::int64_t nBlocks = 0;
    for (std::int64_t iz = m_settings.m_nMinIZ; iz <= m_settings.m_nMaxIZ; ++iz)
        for (std::int64_t iy = m_settings.m_nMinIY; iy <= m_settings.m_nMaxIY; ++iy)
            nBlocks += CountRowBlocks(m_settings, LimitRow(static_cast<LONG>(iz), static_cast<LONG>(iy)));
    return nBlocks;
}

bool GridBlockWalk::Run(unsigned nThreads)
{
    // The engine's log lines come block by block between the block lines: a
    // run that writes them kriges on this thread alone.
    const bool bCompleted =
        nThreads > 1 && m_settings.m_nDebugLevel <= 0 ? RunOnThreads(nThreads) : RunOnThisThread();
    if (bCompleted)
        m_percent.ShowCompleted();
    return bCompleted;
}

bool GridBlockWalk::StartBench(LONG iz)
{
    if (g_bCancelRequested == 1)
        return false;
    // The caption shows with the blocks kriged so far, as the walk goes on.
    m_percent.ShowStep(BenchCaption(iz), m_nBlocksDone);
    return true;
}

CString GridBlockWalk::BenchCaption(LONG iz) const
{
    CString strText;
    strText.Format("Estimating Bench %d/%d", iz + 1, m_settings.m_nMaxIZ + 1);
    return strText;
}

bool GridBlockWalk::RowCancelled()
{
    return KrigingRun::Cancelled(m_progress);
}

bool GridBlockWalk::ShowBlocksDone()
{
    m_percent.Show(m_nBlocksDone);
    return RowCancelled();
}

const RowRuns* GridBlockWalk::LimitRow(LONG iz, LONG iy) const
{
    const std::int64_t nBench = static_cast<std::int64_t>(iz) - m_blockModel.m_nMinIndexZ;
    const std::int64_t nRow = static_cast<std::int64_t>(iy) - m_blockModel.m_nMinIndexY;
    if (nBench < 0 || nBench >= m_limits.m_aBlockRuns.GetSize())
        return nullptr;
    const BenchRuns& bench = m_limits.m_aBlockRuns[static_cast<INT_PTR>(nBench)];
    if (nRow < 0 || nRow >= bench.GetSize())
        return nullptr;
    return &bench[static_cast<INT_PTR>(nRow)];
}

void GridBlockWalk::PrepareBench(LONG iz, Bench& bench)
{
    CompositeSet& copy = m_runEngine.m_samples;
    bench.nIZ = iz;
    bench.bHasWindow = m_order.Apply(bench.nLo, bench.nHi);
    bench.aRows.clear();
    const Composite* const pWindow = copy.m_aComposites.GetData() + (bench.bHasWindow ? bench.nLo : 0);
    for (std::int64_t iy = m_settings.m_nMinIY; iy <= m_settings.m_nMaxIY; ++iy)
    {
        GridRow row;
        row.nIZ = iz;
        row.nIY = static_cast<LONG>(iy);
        row.pLimits = LimitRow(iz, row.nIY);
        row.pWindow = pWindow;
        if (bench.bHasWindow)
        {
            LONG nFirst = 0;
            LONG nLast = 0;
            copy.CalcCompositeRangeForColumn(m_settings, m_blockModel, row.nIY, bench.nLo, bench.nHi, nFirst,
                                             nLast);
            row.nFirst = nFirst - bench.nLo;
            row.nLast = nLast - bench.nLo;
        }
        bench.aRows.push_back(row);
    }
}

bool GridBlockWalk::RunOnThisThread()
{
    GridRowKriging rows(m_settings, m_blockModel, m_runEngine);
    std::stop_source stop;
    WriteAtOnce sink(m_settings, m_blockModel,
                     [&]
                     {
                         ++m_nBlocksDone;
                         if (ShowBlocksDone())
                             stop.request_stop();
                     });
    Bench bench;
    for (std::int64_t iz = m_settings.m_nMinIZ; iz <= m_settings.m_nMaxIZ; ++iz)
    {
        const LONG nIZ = static_cast<LONG>(iz);
        if (!StartBench(nIZ))
            return false;
        m_order.Plan(nIZ);
        PrepareBench(nIZ, bench);
        for (const GridRow& row : bench.aRows)
        {
            if (RowCancelled())
                return false;
            sink.StartRow(row.nIZ, row.nIY);
            rows.KrigeRow(row, sink, stop.get_token());
            if (stop.stop_requested())
                return false;
        }
    }
    return true;
}

std::size_t GridBlockWalk::WindowRows(unsigned nThreads, std::int64_t nColumns)
{
    const std::size_t nRowBlocks = static_cast<std::size_t>(std::max<std::int64_t>(nColumns, 1));
    const std::size_t nThreadRows = std::max(nThreads, 1u);
    return std::clamp(kWindowBlocks / nRowBlocks, nThreadRows, kWindowRowsPerThread * nThreadRows);
}

bool GridBlockWalk::RunOnThreads(unsigned nThreads)
{
    RowEngines engines;
    for (unsigned t = 0; t < nThreads; ++t)
        engines.push_back(std::make_unique<BufferedRowKriging>(m_settings, m_blockModel, m_runEngine,
                                                               m_blockModel.m_nMaxLineLength, m_nBlocksDone));
    std::vector<KrigedRow> window(
        WindowRows(nThreads, std::int64_t(m_settings.m_nMaxIX) - m_settings.m_nMinIX + 1));
    Bench bench;
    // Each bench's order is found while the bench before it is kriged.
    m_order.Plan(m_settings.m_nMinIZ);
    for (std::int64_t iz = m_settings.m_nMinIZ; iz <= m_settings.m_nMaxIZ; ++iz)
    {
        const LONG nIZ = static_cast<LONG>(iz);
        if (!StartBench(nIZ))
            return false;
        PrepareBench(nIZ, bench);
        if (!KrigeBenchOnThreads(bench, engines, window, iz < m_settings.m_nMaxIZ))
            return false;
    }
    return true;
}

bool GridBlockWalk::KrigeBenchOnThreads(const Bench& bench, RowEngines& engines,
                                        std::vector<KrigedRow>& window, bool bPlanNext)
{
    // Chunk 0 plans the next bench's order, chunk n > 0 kriges row n - 1 into
    // place n of the window. The cancel is looked for before each row is
    // written, as on one thread: a cancel leaves the rows kriged ahead unwritten.
    return RunChunksInOrder(
        bench.aRows.size() + 1, static_cast<unsigned>(engines.size()), window.size(),
        [&](std::size_t nChunk, std::size_t nWorker, const std::stop_token& stop)
        {
            if (nChunk == 0)
            {
                if (bPlanNext)
                    m_order.Plan(bench.nIZ + 1);
                return;
            }
            engines[nWorker]->KrigeRow(bench.aRows[nChunk - 1], window[nChunk % window.size()], stop);
        },
        [&](std::size_t nChunk)
        {
            if (nChunk == 0)
                return false;
            if (RowCancelled())
                return true;
            TakeRow(window[nChunk % window.size()]);
            return false;
        },
        [&] { return ShowBlocksDone(); });
}

void GridBlockWalk::TakeRow(const KrigedRow& row)
{
    const std::string_view lines(row.strLines);
    for (const KrigedRow::Block& block : row.aBlocks)
    {
        ++m_settings.m_nTotalBlocks;
        CountBlockOutcome(m_settings, block.outcome);
        if (!HasBlockLine(block.outcome))
            continue;
        m_blockModel.WriteOutputLine(m_settings, block.nIX + 1, row.nIY + 1, row.nIZ + 1, block.dGrade,
                                     block.overflow, lines.substr(block.nLineStart, block.nLineLength));
    }
    m_settings.m_nEquationErrors += row.nEquationErrors;
    m_settings.m_nNegativeVarianceErrors += row.nNegativeVarianceErrors;
    m_settings.m_nNegativeGradeErrors += row.nNegativeGradeErrors;
}

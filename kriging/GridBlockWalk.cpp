#include "kriging/GridBlockWalk.h"

#include "data/BlockModel.h"
#include "data/CompositeSet.h"
#include "data/Envelope.h"
#include "data/KrigeSettings.h"
#include "kriging/Kriging.h"
#include "kriging/KrigingRun.h"
#include "platform/core/CThreadedProgressBar.h"
#include "platform/core/Globals.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string_view>

namespace
{
// Counts each block of a row kriged on this thread and writes its line at once.
class WriteAtOnce : public GridBlockSink
{
public:
    WriteAtOnce(KrigeSettings& settings, BlockModel& blockModel)
        : m_settings(settings), m_blockModel(blockModel)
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
        if (outcome == BlockOutcome::Kriged)
        {
            ++m_settings.m_nKrigedBlocks;
            m_blockModel.WriteBlock(m_settings, ix + 1, m_nIY + 1, m_nIZ + 1, krige, FALSE);
        }
        else if (outcome == BlockOutcome::Defaulted)
        {
            ++m_settings.m_nDefaultBlocks;
            m_blockModel.WriteBlock(m_settings, ix + 1, m_nIY + 1, m_nIZ + 1, krige, TRUE);
        }
    }

private:
    KrigeSettings& m_settings;
    BlockModel& m_blockModel;
    LONG m_nIZ = 0;
    LONG m_nIY = 0;
};
} // namespace

GridBlockWalk::GridBlockWalk(KrigeSettings& settings, BlockModel& blockModel, Kriging& runEngine,
                             const Envelope& limits, CThreadedProgressBar& progress)
    : m_settings(settings), m_blockModel(blockModel), m_runEngine(runEngine), m_limits(limits),
      m_progress(progress), m_nHi(static_cast<LONG>(runEngine.m_samples.m_aComposites.GetSize()) - 1)
{
}

bool GridBlockWalk::Run(unsigned nThreads)
{
    // The engine's log lines come block by block between the block lines: a
    // run that writes them kriges on this thread alone.
    if (nThreads > 1 && m_settings.m_nDebugLevel <= 0)
        return RunOnThreads(nThreads);
    return RunOnThisThread();
}

bool GridBlockWalk::StartBench(LONG iz)
{
    if (g_bCancelRequested == 1)
        return false;
    CString strText;
    strText.Format("Estimating Bench %d/%d", iz + 1, m_settings.m_nMaxIZ + 1);
    m_progress.SetText(strText);
    const double dBenches = static_cast<double>(m_settings.m_nMaxIZ) + 1.0;
    const double dPercent =
        dBenches > 0.0 ? std::trunc(100.0 * (static_cast<double>(iz) - m_settings.m_nMinIZ) / dBenches) : 0.0;
    m_progress.SetPercent(static_cast<LONG>(std::clamp(dPercent, 0.0, 100.0)));
    return true;
}

bool GridBlockWalk::RowCancelled()
{
    if (!m_progress.IsCancelled())
        return false;
    g_bCancelRequested = 1;
    return true;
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
    // Puts back the Z order of the previous bench's window (the whole copy at first).
    copy.SortZ(m_nLo, m_nHi, TRUE);
    bench.nIZ = iz;
    bench.bHasWindow = KrigingRun::BenchWindow(copy, iz, bench.nLo, bench.nHi);
    if (bench.bHasWindow)
    {
        m_nLo = bench.nLo;
        m_nHi = bench.nHi;
        copy.SortY(m_nLo, m_nHi, TRUE);
    }
    bench.aRows.clear();
    for (std::int64_t iy = m_settings.m_nMinIY; iy <= m_settings.m_nMaxIY; ++iy)
    {
        RowWindow window;
        window.nIY = static_cast<LONG>(iy);
        window.pLimits = LimitRow(iz, window.nIY);
        if (bench.bHasWindow)
        {
            LONG nFirst = 0;
            LONG nLast = 0;
            copy.CalcCompositeRangeForColumn(m_settings, m_blockModel, window.nIY, bench.nLo, bench.nHi,
                                             nFirst, nLast);
            window.nFirst = nFirst - bench.nLo;
            window.nLast = nLast - bench.nLo;
        }
        bench.aRows.push_back(window);
    }
}

bool GridBlockWalk::RunOnThisThread()
{
    GridRowKriging rows(m_settings, m_blockModel, m_runEngine);
    WriteAtOnce sink(m_settings, m_blockModel);
    Bench bench;
    for (std::int64_t iz = m_settings.m_nMinIZ; iz <= m_settings.m_nMaxIZ; ++iz)
    {
        const LONG nIZ = static_cast<LONG>(iz);
        if (!StartBench(nIZ))
            return false;
        PrepareBench(nIZ, bench);
        for (const RowWindow& window : bench.aRows)
        {
            if (RowCancelled())
                return false;
            GridRow row;
            row.nIZ = nIZ;
            row.nIY = window.nIY;
            row.pLimits = window.pLimits;
            row.pWindow = m_runEngine.m_samples.m_aComposites.GetData() + (bench.bHasWindow ? bench.nLo : 0);
            row.nFirst = window.nFirst;
            row.nLast = window.nLast;
            sink.StartRow(nIZ, window.nIY);
            rows.KrigeRow(row, sink);
        }
    }
    return true;
}

bool GridBlockWalk::RunOnThreads(unsigned nThreads)
{
    const std::int64_t nColumns = std::int64_t(m_settings.m_nMaxIX) - m_settings.m_nMinIX + 1;
    ParallelRowKriging threads(nThreads, m_settings, m_blockModel, m_runEngine, m_blockModel.m_nMaxLineLength,
                               static_cast<std::size_t>(std::clamp<std::int64_t>(nColumns, 1, INT32_MAX)));
    Bench benches[2];
    const auto queue = [&](std::int64_t iz)
    {
        Bench& bench = benches[(iz - m_settings.m_nMinIZ) % 2];
        PrepareBench(static_cast<LONG>(iz), bench);
        const Composite* const pCopy = m_runEngine.m_samples.m_aComposites.GetData();
        if (bench.bHasWindow)
            threads.QueueBench(bench.nIZ, pCopy + bench.nLo, bench.nHi - bench.nLo + 1, bench.aRows);
        else
            threads.QueueBench(bench.nIZ, pCopy, 0, bench.aRows);
    };
    if (m_settings.m_nMinIZ <= m_settings.m_nMaxIZ)
        queue(m_settings.m_nMinIZ);
    for (std::int64_t iz = m_settings.m_nMinIZ; iz <= m_settings.m_nMaxIZ; ++iz)
    {
        const std::size_t nRows = benches[(iz - m_settings.m_nMinIZ) % 2].aRows.size();
        // The next bench is sorted while the threads krige this one.
        if (iz < m_settings.m_nMaxIZ)
            queue(iz + 1);
        if (!StartBench(static_cast<LONG>(iz)))
            return false;
        for (std::size_t r = 0; r < nRows; ++r)
        {
            if (RowCancelled())
                return false;
            TakeRow(threads.NextRow());
            threads.ReleaseRow();
        }
    }
    return true;
}

void GridBlockWalk::TakeRow(const ParallelRowKriging::KrigedRow& row)
{
    const std::string_view lines(row.strLines);
    for (const ParallelRowKriging::KrigedBlock& block : row.aBlocks)
    {
        ++m_settings.m_nTotalBlocks;
        if (block.outcome == BlockOutcome::Skipped)
            continue;
        if (block.outcome == BlockOutcome::Kriged)
            ++m_settings.m_nKrigedBlocks;
        else
            ++m_settings.m_nDefaultBlocks;
        m_blockModel.WriteOutputLine(m_settings, block.nIX + 1, row.nIY + 1, row.nIZ + 1, block.dGrade,
                                     block.nOverflowRow, lines.substr(block.nLineStart, block.nLineLength));
    }
    m_settings.m_nEquationErrors += row.nEquationErrors;
    m_settings.m_nNegativeVarianceErrors += row.nNegativeVarianceErrors;
    m_settings.m_nNegativeGradeErrors += row.nNegativeGradeErrors;
}

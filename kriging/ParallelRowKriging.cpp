#include "kriging/ParallelRowKriging.h"

#include "data/KrigeSettings.h"
#include "kriging/OutputBlockLine.h"

#include <algorithm>

namespace
{
// Blocks kriged ahead of the calling thread, in whole rows: enough to keep
// the threads busy while it sorts the next bench, few enough to stay small.
constexpr std::size_t kBlocksAhead = 32768;
constexpr std::size_t kMaxRowsAhead = 4096;

// The settings of a thread: it counts its errors and writes no log.
KrigeSettings QuietCopy(const KrigeSettings& settings)
{
    KrigeSettings copy = settings;
    copy.m_strLogFile.Empty();
    copy.m_nDebugLevel = 0;
    return copy;
}
} // namespace

class ParallelRowKriging::Worker : public GridBlockSink
{
public:
    Worker(const KrigeSettings& settings, const BlockModel& blockModel, const Kriging& runEngine,
           int nLineLength)
        : m_settings(QuietCopy(settings)), m_rows(m_settings, blockModel, runEngine),
          m_nLineLength(nLineLength)
    {
    }

    void KrigeRow(const Task& task, KrigedRow& row, const std::atomic<bool>& bStop)
    {
        row.nIZ = task.nIZ;
        row.nIY = task.window.nIY;
        row.aBlocks.clear();
        row.strLines.clear();
        const int nEquationErrors = m_settings.m_nEquationErrors;
        const int nNegativeVarianceErrors = m_settings.m_nNegativeVarianceErrors;
        const int nNegativeGradeErrors = m_settings.m_nNegativeGradeErrors;
        m_pRow = &row;
        GridRow gridRow;
        gridRow.nIZ = task.nIZ;
        gridRow.nIY = task.window.nIY;
        gridRow.pLimits = task.window.pLimits;
        gridRow.pWindow = task.pWindow;
        gridRow.nFirst = task.window.nFirst;
        gridRow.nLast = task.window.nLast;
        m_rows.KrigeRow(gridRow, *this, &bStop);
        m_pRow = nullptr;
        row.nEquationErrors = m_settings.m_nEquationErrors - nEquationErrors;
        row.nNegativeVarianceErrors = m_settings.m_nNegativeVarianceErrors - nNegativeVarianceErrors;
        row.nNegativeGradeErrors = m_settings.m_nNegativeGradeErrors - nNegativeGradeErrors;
    }

    void OnBlock(LONG ix, BlockOutcome outcome, Kriging& krige) override
    {
        KrigedBlock block;
        block.nIX = ix;
        block.outcome = outcome;
        if (outcome != BlockOutcome::Skipped)
        {
            const OutputBlockValues values = BlockLineValues(ix + 1, m_pRow->nIY + 1, m_pRow->nIZ + 1, krige,
                                                             outcome == BlockOutcome::Defaulted);
            block.dGrade = values.dGrade;
            block.nOverflowRow =
                BuildOutputBlockLine(m_settings, m_nLineLength, values, m_strLine, m_strField);
            block.nLineStart = m_pRow->strLines.size();
            block.nLineLength = m_strLine.size();
            m_pRow->strLines += m_strLine;
        }
        m_pRow->aBlocks.push_back(block);
    }

    std::thread m_thread;

private:
    KrigeSettings m_settings;
    GridRowKriging m_rows;
    int m_nLineLength;
    std::string m_strLine;
    std::string m_strField;
    KrigedRow* m_pRow = nullptr;
};

ParallelRowKriging::ParallelRowKriging(unsigned nThreads, const KrigeSettings& settings,
                                       const BlockModel& blockModel, const Kriging& runEngine,
                                       int nLineLength, std::size_t nRowBlocks)
{
    const std::size_t nRowsAhead = std::clamp(kBlocksAhead / std::max<std::size_t>(nRowBlocks, 1),
                                              std::size_t(2) * nThreads, kMaxRowsAhead);
    m_aSlots.resize(nRowsAhead);
    for (unsigned t = 0; t < nThreads; ++t)
        m_aWorkers.push_back(std::make_unique<Worker>(settings, blockModel, runEngine, nLineLength));
    try
    {
        for (std::unique_ptr<Worker>& worker : m_aWorkers)
            worker->m_thread = std::thread([this, &worker = *worker] { Work(worker); });
    }
    catch (...)
    {
        Stop();
        for (std::unique_ptr<Worker>& worker : m_aWorkers)
            if (worker->m_thread.joinable())
                worker->m_thread.join();
        throw;
    }
}

ParallelRowKriging::~ParallelRowKriging()
{
    Stop();
    for (std::unique_ptr<Worker>& worker : m_aWorkers)
        if (worker->m_thread.joinable())
            worker->m_thread.join();
}

void ParallelRowKriging::Stop()
{
    {
        std::lock_guard lock(m_mutex);
        m_bStop = true;
    }
    m_taskAvailable.notify_all();
    m_rowReady.notify_all();
}

void ParallelRowKriging::QueueBench(LONG iz, const Composite* pWindow, LONG nWindow,
                                    const std::vector<RowWindow>& rows)
{
    // No thread reads this bench's copy: the rows of the bench it held were all taken back.
    QueuedBench& bench = m_aBenches[m_nBenches % 2];
    const std::size_t nComposites = static_cast<std::size_t>(std::max<LONG>(nWindow, 0));
    if (bench.aWindow.size() < nComposites)
        bench.aWindow.resize(nComposites);
    std::copy(pWindow, pWindow + nComposites, bench.aWindow.begin());
    {
        std::lock_guard lock(m_mutex);
        bench.aTasks.clear();
        for (const RowWindow& window : rows)
            bench.aTasks.push_back(Task{iz, window, bench.aWindow.data()});
        bench.nFirstTask = m_nQueued;
        m_nQueued += static_cast<std::int64_t>(rows.size());
        ++m_nBenches;
    }
    m_taskAvailable.notify_all();
}

ParallelRowKriging::Task ParallelRowKriging::TaskAt(std::int64_t nTask) const
{
    for (const QueuedBench& bench : m_aBenches)
    {
        const std::int64_t nIndex = nTask - bench.nFirstTask;
        if (nIndex >= 0 && nIndex < static_cast<std::int64_t>(bench.aTasks.size()))
            return bench.aTasks[static_cast<std::size_t>(nIndex)];
    }
    return Task();
}

void ParallelRowKriging::Work(Worker& worker)
{
    const std::int64_t nSlots = static_cast<std::int64_t>(m_aSlots.size());
    try
    {
        for (;;)
        {
            std::int64_t nTask = 0;
            Task task;
            {
                std::unique_lock lock(m_mutex);
                m_taskAvailable.wait(
                    lock,
                    [&] { return m_bStop || (m_nNextTask < m_nQueued && m_nNextTask < m_nTaken + nSlots); });
                if (m_bStop)
                    return;
                nTask = m_nNextTask++;
                task = TaskAt(nTask);
            }
            Slot& slot = m_aSlots[static_cast<std::size_t>(nTask % nSlots)];
            worker.KrigeRow(task, slot.row, m_bStop);
            {
                std::lock_guard lock(m_mutex);
                slot.bReady = true;
            }
            m_rowReady.notify_one();
        }
    }
    catch (...)
    {
        {
            std::lock_guard lock(m_mutex);
            if (!m_pError)
                m_pError = std::current_exception();
            m_bStop = true;
        }
        m_taskAvailable.notify_all();
        m_rowReady.notify_all();
    }
}

const ParallelRowKriging::KrigedRow& ParallelRowKriging::NextRow()
{
    std::unique_lock lock(m_mutex);
    Slot& slot = m_aSlots[static_cast<std::size_t>(m_nTaken % static_cast<std::int64_t>(m_aSlots.size()))];
    m_rowReady.wait(lock, [&] { return slot.bReady || m_pError; });
    if (m_pError)
        std::rethrow_exception(m_pError);
    return slot.row;
}

void ParallelRowKriging::ReleaseRow()
{
    {
        std::lock_guard lock(m_mutex);
        m_aSlots[static_cast<std::size_t>(m_nTaken % static_cast<std::int64_t>(m_aSlots.size()))].bReady =
            false;
        ++m_nTaken;
    }
    m_taskAvailable.notify_all();
}

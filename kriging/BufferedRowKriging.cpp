#include "kriging/BufferedRowKriging.h"

#include "kriging/OutputBlockLine.h"

namespace
{
// Blocks kriged between two additions to the run's count: few enough that the
// bar moves within a row of fine blocks, enough that the threads seldom meet on it.
constexpr int kBlocksPerCount = 8;

KrigeSettings QuietCopy(const KrigeSettings& settings)
{
    KrigeSettings copy = settings;
    copy.m_strLogFile.Empty();
    copy.m_nDebugLevel = 0;
    return copy;
}
} // namespace

BufferedRowKriging::BufferedRowKriging(const KrigeSettings& settings, const BlockModel& blockModel,
                                       const Kriging& runEngine, int nLineLength,
                                       std::atomic<std::int64_t>& nBlocksDone)
    : m_settings(QuietCopy(settings)), m_rows(m_settings, blockModel, runEngine), m_nLineLength(nLineLength),
      m_nBlocksDone(nBlocksDone)
{
}

void BufferedRowKriging::CountBlocks()
{
    m_nBlocksDone.fetch_add(m_nUncounted, std::memory_order_relaxed);
    m_nUncounted = 0;
}

void BufferedRowKriging::KrigeRow(const GridRow& row, KrigedRow& kriged, const std::stop_token& stop)
{
    kriged.nIZ = row.nIZ;
    kriged.nIY = row.nIY;
    kriged.aBlocks.clear();
    kriged.strLines.clear();
    const int nEquationErrors = m_settings.m_nEquationErrors;
    const int nNegativeVarianceErrors = m_settings.m_nNegativeVarianceErrors;
    const int nNegativeGradeErrors = m_settings.m_nNegativeGradeErrors;
    m_pRow = &kriged;
    m_rows.KrigeRow(row, *this, stop);
    CountBlocks();
    m_pRow = nullptr;
    kriged.nEquationErrors = m_settings.m_nEquationErrors - nEquationErrors;
    kriged.nNegativeVarianceErrors = m_settings.m_nNegativeVarianceErrors - nNegativeVarianceErrors;
    kriged.nNegativeGradeErrors = m_settings.m_nNegativeGradeErrors - nNegativeGradeErrors;
}

void BufferedRowKriging::OnBlock(LONG ix, BlockOutcome outcome, Kriging& krige)
{
    KrigedRow::Block block;
    block.nIX = ix;
    block.outcome = outcome;
    if (HasBlockLine(outcome))
    {
        const OutputBlockValues values = BlockLineValues(ix + 1, m_pRow->nIY + 1, m_pRow->nIZ + 1, krige,
                                                         outcome == BlockOutcome::Defaulted);
        block.dGrade = values.dGrade;
        block.overflow = BuildOutputBlockLine(m_settings, m_nLineLength, values, m_strLine, m_strField);
        block.nLineStart = m_pRow->strLines.size();
        block.nLineLength = m_strLine.size();
        m_pRow->strLines += m_strLine;
    }
    m_pRow->aBlocks.push_back(block);
    if (++m_nUncounted == kBlocksPerCount)
        CountBlocks();
}

// The members of BlockModel that write the output block file of a kriging run.
#include "data/Block.h"
#include "data/BlockModel.h"
#include "data/KrigeSettings.h"
#include "kriging/Kriging.h"
#include "kriging/KrigingLogFile.h"
#include "kriging/OutputBlockLine.h"

#include <algorithm>
#include <cstdio>

int BlockModel::DefineMaxOutputBlockLength(const KrigeSettings& settings)
{
    const long long nLast = std::min<long long>(LastOutputColumn(settings), kMaxOutputLineLength);
    m_nMaxLineLength = std::max(m_nMaxLineLength, static_cast<int>(nLast));
    return m_nMaxLineLength;
}

int BlockModel::WriteBlock(KrigeSettings& settings, LONG ix, LONG iy, LONG iz, Kriging& krige,
                           BOOL bWriteDefaultValues)
{
    const OutputBlockValues values = BlockLineValues(ix, iy, iz, krige, bWriteDefaultValues != FALSE);
    const OutputFieldOverflow overflow =
        BuildOutputBlockLine(settings, m_nMaxLineLength, values, m_strOutputLine, m_strOutputField);
    return WriteOutputLine(settings, ix, iy, iz, values.dGrade, overflow, m_strOutputLine);
}

int BlockModel::WriteBlock(KrigeSettings& settings, Block& aBlock, Kriging& krige, BOOL bWriteDefaultValues)
{
    // Indices are kept from 0 and written from 1.
    OutputBlockValues values = BlockLineValues(aBlock.m_nIX + 1, aBlock.m_nIY + 1, aBlock.m_nIZ + 1, krige,
                                               bWriteDefaultValues != FALSE);
    values.pVariables = aBlock.m_aValues.GetData();
    values.nVariables = static_cast<int>(aBlock.m_aValues.GetSize());
    const OutputFieldOverflow overflow =
        BuildOutputBlockLine(settings, m_nMaxLineLength, values, m_strOutputLine, m_strOutputField);
    return WriteOutputLine(settings, values.nIX, values.nIY, values.nIZ, values.dGrade, overflow,
                           m_strOutputLine);
}

int BlockModel::WriteOutputLine(KrigeSettings& settings, LONG ix, LONG iy, LONG iz, double dGrade,
                                const OutputFieldOverflow& overflow, std::string_view line)
{
    if (overflow.nFields > 0)
        settings.LogOutputFieldError(ix, iy, iz, overflow.nFirstRow, overflow.nFields);
    m_dSumValues += dGrade;
    m_dSumSquares += dGrade * dGrade;
    settings.m_dMinBlockValue = std::min(settings.m_dMinBlockValue, dGrade);
    settings.m_dMaxBlockValue = std::max(settings.m_dMaxBlockValue, dGrade);
    if (!m_pOutputFile)
        return 0;
    std::fwrite(line.data(), 1, line.size(), m_pOutputFile);
    std::fputc('\n', m_pOutputFile);
    ++m_nLinesWritten;
    if ((settings.m_nDebugLevel > 1 || settings.m_nBlockPrinting > 0) && !settings.m_strLogFile.IsEmpty())
        AppendToKrigingLog(settings.m_strLogFile, "\n" + CString(line));
    return 1;
}

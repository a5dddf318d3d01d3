#include "kriging/OutputBlockLine.h"

#include "data/KrigeSettings.h"
#include "kriging/Kriging.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <string_view>

namespace
{
enum OutputRow
{
    kRowIX = 0,
    kRowIY = 1,
    kRowIZ = 2,
    kRowSamples = 3,
    kRowGrade = 4,
    kRowFirstError = 5,
    kRowSecondError = 6,
    kRowFirstVariable = 7,
};

constexpr std::size_t kFieldStartSize = 64;

bool WritesSecondError(const KrigeSettings& settings)
{
    const int nType = settings.m_nKrigingType;
    return nType == KrigeSettings::Lognormal || nType == KrigeSettings::RegularMedianIndicator ||
           nType == KrigeSettings::NestedMedianIndicator;
}

// Calls onField(nRow, nStart, nWidth, nDecimals) for each row the run writes
// that has a place in the layout, in row order.
template <class OnField> void ForEachPlacedRow(const KrigeSettings& settings, int nVariables, OnField onField)
{
    const ColumnLayout& layout = settings.m_outputLayout;
    const INT_PTR nRows = std::min<INT_PTR>(kRowFirstVariable + std::max(nVariables, 0), layout.GetSize());
    for (INT_PTR row = 0; row < nRows; ++row)
    {
        if ((row == kRowSecondError && !WritesSecondError(settings)) || !layout.HasField(row))
            continue;
        const LONG nStart = layout.m_anPositions[row];
        const LONG nWidth = layout.m_anLengths[row];
        if (nStart < 1 || nWidth < 1)
            continue;
        const LONG nDecimals = row < layout.m_anDecimals.GetSize() ? layout.m_anDecimals[row] : 0;
        onField(static_cast<int>(row), nStart, nWidth, nDecimals);
    }
}

// The number as printf writes it without a width; empty when it cannot.
std::string_view Formatted(std::string& field, int nLength)
{
    return nLength < 0 ? std::string_view()
                       : std::string_view(field.data(), static_cast<std::size_t>(nLength));
}

std::string_view FormatWhole(std::string& field, long long nValue)
{
    field.resize(std::max(field.size(), kFieldStartSize));
    const auto result = std::to_chars(field.data(), field.data() + field.size(), nValue);
    return std::string_view(field.data(), static_cast<std::size_t>(result.ptr - field.data()));
}

std::string_view FormatDecimal(std::string& field, double dValue, int nDecimals)
{
    field.resize(std::max(field.size(), kFieldStartSize));
    // to_chars writes a finite number as printf's "%.*f" does, without its
    // cost per call; what it cannot hold and what is not finite printf writes.
    if (nDecimals >= 0 && std::isfinite(dValue))
    {
        const auto result = std::to_chars(field.data(), field.data() + field.size(), dValue,
                                          std::chars_format::fixed, nDecimals);
        if (result.ec == std::errc())
            return std::string_view(field.data(), static_cast<std::size_t>(result.ptr - field.data()));
    }
    int nLength = std::snprintf(field.data(), field.size(), "%.*f", nDecimals, dValue);
    if (nLength >= 0 && static_cast<std::size_t>(nLength) >= field.size())
    {
        field.resize(static_cast<std::size_t>(nLength) + 1);
        nLength = std::snprintf(field.data(), field.size(), "%.*f", nDecimals, dValue);
    }
    return Formatted(field, nLength);
}
} // namespace

OutputBlockValues BlockLineValues(LONG ix, LONG iy, LONG iz, const Kriging& krige, bool bWriteDefaultValues)
{
    OutputBlockValues values;
    values.nIX = ix;
    values.nIY = iy;
    values.nIZ = iz;
    if (bWriteDefaultValues)
        values.dGrade = krige.Settings().m_dDefaultValue1;
    else
    {
        values.nSamples = krige.m_nSamples;
        values.dGrade = krige.m_adEstimate[0];
        values.dFirstError = krige.m_dStdError;
        values.dSecondError = krige.m_dSecondError;
    }
    return values;
}

long long LastOutputColumn(const KrigeSettings& settings)
{
    const int nVariables =
        settings.m_nBlockLimitsType == KrigeSettings::ScreenBlockFile ? settings.m_nBlockFileVariables : 0;
    long long nLast = 0;
    ForEachPlacedRow(settings, nVariables,
                     [&nLast](int, LONG nStart, LONG nWidth, LONG)
                     { nLast = std::max(nLast, static_cast<long long>(nStart) + nWidth - 1); });
    return nLast;
}

long long IndexWiderThanItsColumn(const KrigeSettings& settings)
{
    const LONG anFirst[] = {settings.m_nMinIX, settings.m_nMinIY, settings.m_nMinIZ};
    const LONG anLast[] = {settings.m_nMaxIX, settings.m_nMaxIY, settings.m_nMaxIZ};
    std::string field;
    long long nWidest = 0;
    std::size_t nWidestLength = 0;
    ForEachPlacedRow(settings, 0,
                     [&](int nRow, LONG, LONG nWidth, LONG)
                     {
                         if (nRow > kRowIZ)
                             return;
                         // The widest index of an axis is at one of its ends, a negative one too.
                         for (const LONG nIndex : {anFirst[nRow], anLast[nRow]})
                         {
                             const long long nWritten = static_cast<long long>(nIndex) + 1;
                             const std::size_t nLength = FormatWhole(field, nWritten).size();
                             if (nLength > static_cast<std::size_t>(nWidth) && nLength > nWidestLength)
                             {
                                 nWidest = nWritten;
                                 nWidestLength = nLength;
                             }
                         }
                     });
    return nWidest;
}

OutputFieldOverflow BuildOutputBlockLine(const KrigeSettings& settings, int nLineLength,
                                         const OutputBlockValues& values, std::string& line,
                                         std::string& field)
{
    line.assign(static_cast<std::size_t>(std::max(nLineLength, 0)), ' ');
    OutputFieldOverflow overflow;
    ForEachPlacedRow(settings, values.nVariables,
                     [&](int nRow, LONG nStart, LONG nWidth, LONG nDecimals)
                     {
                         // More decimals than the width overflow whatever the number: the
                         // verdict stays, and the formatting stays short.
                         const int nPrecision = static_cast<int>(std::min(nDecimals, nWidth));
                         std::string_view text;
                         switch (nRow)
                         {
                         case kRowIX:
                             text = FormatWhole(field, values.nIX);
                             break;
                         case kRowIY:
                             text = FormatWhole(field, values.nIY);
                             break;
                         case kRowIZ:
                             text = FormatWhole(field, values.nIZ);
                             break;
                         case kRowSamples:
                             text = FormatWhole(field, values.nSamples);
                             break;
                         case kRowGrade:
                             text = FormatDecimal(field, values.dGrade, nPrecision);
                             break;
                         case kRowFirstError:
                             text = FormatDecimal(field, values.dFirstError, nPrecision);
                             break;
                         case kRowSecondError:
                             text = FormatDecimal(field, values.dSecondError, nPrecision);
                             break;
                         default:
                             text = FormatDecimal(field, values.pVariables[nRow - kRowFirstVariable],
                                                  nPrecision);
                             break;
                         }
                         const std::size_t nFirst = static_cast<std::size_t>(nStart) - 1;
                         const std::size_t nCount = static_cast<std::size_t>(nWidth);
                         if (line.size() < nFirst + nCount)
                             line.resize(nFirst + nCount, ' ');
                         // The whole field is written, its padding too, as a field laid over
                         // an earlier one in the layout replaces it.
                         if (text.size() > nCount)
                         {
                             line.replace(nFirst, nCount, nCount, '*');
                             if (overflow.nFields++ == 0)
                                 overflow.nFirstRow = nRow;
                             return;
                         }
                         line.replace(nFirst, nCount - text.size(), nCount - text.size(), ' ');
                         line.replace(nFirst + nCount - text.size(), text.size(), text);
                     });
    return overflow;
}

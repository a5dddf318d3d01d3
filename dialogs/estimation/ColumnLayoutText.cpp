#include "dialogs/estimation/ColumnLayoutText.h"

#include "data/ColumnLayout.h"

#include <algorithm>
#include <array>
#include <string>

namespace
{
constexpr std::array kNoDecimalPrefixes = {"Name", "IX (", "IY (", "IZ (", "Numb", "Enve"};
constexpr std::array kRequiredFields = {"IX (Column)",  "IY (Row)",     "IZ (Bench)", "X Coordinate",
                                        "Y Coordinate", "Z Coordinate", "Elevation"};
} // namespace

CString OutputTensRuler()
{
    std::string ruler(kOutputRulerColumns, ' ');
    // Only whole numbers: 20 would need column 201.
    for (int k = 1; 10 * k + static_cast<int>(std::to_string(k).size()) - 1 <= kOutputRulerColumns; ++k)
        ruler.replace(static_cast<size_t>(10 * k - 1), std::to_string(k).size(), std::to_string(k));
    return CString(ruler);
}

CString OutputUnitsRuler()
{
    std::string ruler;
    for (int nColumn = 1; nColumn <= kOutputRulerColumns; ++nColumn)
        ruler += static_cast<char>('0' + nColumn % 10);
    return CString(ruler);
}

CString ColumnPattern(const CArray<LONG, LONG>& anPositions, const CArray<LONG, LONG>& anLengths)
{
    std::string pattern(kOutputRulerColumns, '-');
    const INT_PTR nFields = std::min(anPositions.GetSize(), anLengths.GetSize());
    for (INT_PTR i = 0; i < nFields; ++i)
    {
        for (LONG j = 0; j < anLengths[i]; ++j)
        {
            const long long nIndex = std::max(0LL, static_cast<long long>(anPositions[i]) + j - 1);
            if (nIndex >= kOutputRulerColumns)
                break;
            char& mark = pattern[static_cast<size_t>(nIndex)];
            mark = mark == '-' ? '*' : '?';
        }
    }
    return CString(pattern);
}

int ColumnInLine(const CString& strText, int nOffset)
{
    const std::string& text = strText.str();
    nOffset = std::clamp(nOffset, 0, static_cast<int>(text.size()));
    const size_t nBreak =
        nOffset == 0 ? std::string::npos : text.rfind('\n', static_cast<size_t>(nOffset - 1));
    const int nLineStart = nBreak == std::string::npos ? 0 : static_cast<int>(nBreak) + 1;
    return nOffset - nLineStart;
}

bool SelectionToField(int nSelStart, int nSelEnd, LONG& nPosition, LONG& nLength)
{
    if (nSelStart >= nSelEnd)
        return false;
    nPosition = nSelStart + 1;
    nLength = nSelEnd - nSelStart;
    return true;
}

bool FieldTakesDecimals(const CString& strName)
{
    const CString strStart = strName.Left(4);
    return std::none_of(kNoDecimalPrefixes.begin(), kNoDecimalPrefixes.end(),
                        [&](const char* pszPrefix) { return strStart == pszPrefix; });
}

bool FieldNeedsLength(const CString& strName)
{
    return std::any_of(kRequiredFields.begin(), kRequiredFields.end(),
                       [&](const char* pszName) { return strName == pszName; });
}

INT_PTR FirstFieldWithoutLength(const CArray<CString>& astrNames, const CArray<LONG, LONG>& anLengths)
{
    const INT_PTR nFields = std::min(astrNames.GetSize(), anLengths.GetSize());
    for (INT_PTR i = 0; i < nFields; ++i)
        if (anLengths[i] == 0 && FieldNeedsLength(astrNames[i]))
            return i;
    return -1;
}

void TakeEditedLayout(ColumnLayout& layout, const CArray<CString>& astrNames,
                      const CArray<LONG, LONG>& anPositions, const CArray<LONG, LONG>& anLengths)
{
    const INT_PTR nFields = astrNames.GetSize();
    layout.m_astrNames = astrNames;
    layout.m_anPositions = anPositions;
    layout.m_anLengths = anLengths;
    layout.m_anPositions.SetSize(nFields);
    layout.m_anLengths.SetSize(nFields);
    layout.m_anDecimals.SetSize(nFields);
}

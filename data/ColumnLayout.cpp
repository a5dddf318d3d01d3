#include "data/ColumnLayout.h"

#include "platform/core/CArchive.h"

namespace
{
// Smallest archive size of one entry: an empty name and three ints.
constexpr size_t ENTRY_MIN_BYTES = 1 + 3 * sizeof(LONG);
} // namespace

void SetColumnLayout(std::span<const ColumnLayoutEntry> entries, CArray<CString>& astrNames,
                     CArray<LONG>& anPositions, CArray<LONG>& anLengths, CArray<LONG>& anDecimals)
{
    const INT_PTR nEntries = static_cast<INT_PTR>(entries.size());
    astrNames.SetSize(nEntries);
    anPositions.SetSize(nEntries);
    anLengths.SetSize(nEntries);
    anDecimals.SetSize(nEntries);
    for (INT_PTR i = 0; i < nEntries; ++i)
    {
        const ColumnLayoutEntry& entry = entries[static_cast<size_t>(i)];
        astrNames[i] = entry.pszName;
        anPositions[i] = entry.nPosition;
        anLengths[i] = entry.nLength;
        anDecimals[i] = entry.nDecimals;
    }
}

void SerializeColumnLayout(CArchive& ar, CArray<CString>& astrNames, CArray<LONG>& anPositions,
                           CArray<LONG>& anLengths, CArray<LONG>& anDecimals)
{
    if (ar.IsStoring())
    {
        const INT_PTR nEntries = astrNames.GetSize();
        ar.WriteIntCount(nEntries);
        for (INT_PTR i = 0; i < nEntries; ++i)
            ar << astrNames[i] << anPositions[i] << anLengths[i] << anDecimals[i];
        return;
    }
    const INT_PTR nEntries = static_cast<INT_PTR>(ar.ReadIntCount(ENTRY_MIN_BYTES));
    CArray<CString> names;
    CArray<LONG> positions, lengths, decimals;
    names.SetSize(nEntries);
    positions.SetSize(nEntries);
    lengths.SetSize(nEntries);
    decimals.SetSize(nEntries);
    for (INT_PTR i = 0; i < nEntries; ++i)
        ar >> names[i] >> positions[i] >> lengths[i] >> decimals[i];
    astrNames = names;
    anPositions = positions;
    anLengths = lengths;
    anDecimals = decimals;
}

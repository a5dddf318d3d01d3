#include "data/ColumnLayout.h"

#include "platform/core/CArchive.h"

namespace
{
// Smallest archived row: an empty name (one length byte) and three 4-byte integers.
constexpr size_t kMinRowBytes = 1 + 3 * 4;

constexpr ColumnLayoutEntry kBlockFileLayout[] = {
    {"IX (Column)", 1, 3, 0},
    {"IY (Row)", 4, 3, 0},
    {"IZ (Bench)", 7, 3, 0},
};

constexpr ColumnLayoutEntry kDigFileLayout[] = {
    {"X Coordinate", 2, 10, 0},
    {"Y Coordinate", 12, 10, 0},
    {"Z Coordinate", 22, 10, 0},
};
} // namespace

void SetColumnLayout(std::span<const ColumnLayoutEntry> entries, CArray<CString>& astrNames,
                     CArray<LONG, LONG>& anPositions, CArray<LONG, LONG>& anLengths,
                     CArray<LONG, LONG>& anDecimals)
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

void SetDefaultBlockFileLayout(CArray<CString>& astrNames, CArray<LONG, LONG>& anPositions,
                               CArray<LONG, LONG>& anLengths, CArray<LONG, LONG>& anDecimals)
{
    SetColumnLayout(kBlockFileLayout, astrNames, anPositions, anLengths, anDecimals);
}

void SetDefaultDigFileLayout(CArray<CString>& astrNames, CArray<LONG, LONG>& anPositions,
                             CArray<LONG, LONG>& anLengths, CArray<LONG, LONG>& anDecimals)
{
    SetColumnLayout(kDigFileLayout, astrNames, anPositions, anLengths, anDecimals);
}

void SerializeColumnLayout(CArchive& ar, CArray<CString>& astrNames, CArray<LONG, LONG>& anPositions,
                           CArray<LONG, LONG>& anLengths, CArray<LONG, LONG>& anDecimals)
{
    if (ar.IsStoring())
    {
        const INT_PTR nRows = astrNames.GetSize();
        ar.WriteIntCount(nRows);
        for (INT_PTR i = 0; i < nRows; ++i)
            ar << astrNames[i] << anPositions[i] << anLengths[i] << anDecimals[i];
        return;
    }
    const INT_PTR nRows = static_cast<INT_PTR>(ar.ReadIntCount(kMinRowBytes));
    CArray<CString> names;
    CArray<LONG, LONG> positions, lengths, decimals;
    names.SetSize(nRows);
    positions.SetSize(nRows);
    lengths.SetSize(nRows);
    decimals.SetSize(nRows);
    for (INT_PTR i = 0; i < nRows; ++i)
        ar >> names[i] >> positions[i] >> lengths[i] >> decimals[i];
    astrNames = names;
    anPositions = positions;
    anLengths = lengths;
    anDecimals = decimals;
}

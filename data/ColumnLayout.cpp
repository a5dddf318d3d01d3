#include "data/ColumnLayout.h"

#include "platform/core/CArchive.h"

#include <utility>

namespace
{
constexpr size_t kIntBytes = 4;
// Smallest archived name: its one length byte.
constexpr size_t kShortestStringBytes = 1;
// Smallest archived row: an empty name and three 4-byte integers.
constexpr size_t kMinRowBytes = kShortestStringBytes + 3 * kIntBytes;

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

// A counted list of its own: the 4-byte count, then each element.
template <class List> void SerializeList(CArchive& ar, List& list, size_t nMinBytesPerElement)
{
    const INT_PTR nSize = ar.ExchangeIntCount(list, nMinBytesPerElement);
    for (INT_PTR i = 0; i < nSize; ++i)
        ar.Exchange(list[i]);
}
} // namespace

ColumnLayout::ColumnLayout(std::span<const ColumnLayoutEntry> entries)
{
    for (const ColumnLayoutEntry& entry : entries)
        Add(entry.pszName, entry.nPosition, entry.nLength, entry.nDecimals);
}

ColumnLayout ColumnLayout::DefaultBlockFile()
{
    return ColumnLayout(kBlockFileLayout);
}

ColumnLayout ColumnLayout::DefaultDigFile()
{
    return ColumnLayout(kDigFileLayout);
}

void ColumnLayout::Add(const CString& strName, LONG nPosition, LONG nLength, LONG nDecimals)
{
    m_astrNames.Add(strName);
    m_anPositions.Add(nPosition);
    m_anLengths.Add(nLength);
    m_anDecimals.Add(nDecimals);
}

void ColumnLayout::Serialize(CArchive& ar)
{
    if (ar.IsStoring())
    {
        const INT_PTR nRows = GetSize();
        ar.WriteIntCount(nRows);
        for (INT_PTR i = 0; i < nRows; ++i)
            ar << m_astrNames[i] << m_anPositions[i] << m_anLengths[i] << m_anDecimals[i];
        return;
    }
    const INT_PTR nRows = static_cast<INT_PTR>(ar.ReadIntCount(kMinRowBytes));
    ColumnLayout loaded;
    loaded.m_astrNames.SetSize(nRows);
    loaded.m_anPositions.SetSize(nRows);
    loaded.m_anLengths.SetSize(nRows);
    loaded.m_anDecimals.SetSize(nRows);
    for (INT_PTR i = 0; i < nRows; ++i)
        ar >> loaded.m_astrNames[i] >> loaded.m_anPositions[i] >> loaded.m_anLengths[i] >>
            loaded.m_anDecimals[i];
    *this = std::move(loaded);
}

void ColumnLayout::SerializeSeparateLists(CArchive& ar)
{
    ColumnLayout loaded;
    ColumnLayout& layout = ar.IsStoring() ? *this : loaded;
    SerializeList(ar, layout.m_astrNames, kShortestStringBytes);
    for (CArray<LONG, LONG>* list : {&layout.m_anPositions, &layout.m_anLengths, &layout.m_anDecimals})
        SerializeList(ar, *list, kIntBytes);
    if (ar.IsLoading())
        *this = std::move(loaded);
}

#pragma once
// A fixed-column layout of a text file: per row a field name, its 1-based start
// column, its width and its number of decimals, held as the four parallel arrays
// that the layout dialogs edit and the archives write. Every operation of the
// type keeps the four the same size; code that edits single entries keeps them so.

#include "platform/core/CArray.h"
#include "platform/core/CString.h"
#include "platform/core/Types.h"

#include <span>

class CArchive;

struct ColumnLayoutEntry
{
    const char* pszName;
    LONG nPosition;
    LONG nLength;
    LONG nDecimals;
};

class ColumnLayout
{
public:
    ColumnLayout() = default;
    // One row per entry, in their order.
    explicit ColumnLayout(std::span<const ColumnLayoutEntry> entries);

    // "IX (Column)", "IY (Row)", "IZ (Bench)" at columns 1, 4, 7, widths 3, no decimals.
    static ColumnLayout DefaultBlockFile();
    // "X Coordinate", "Y Coordinate", "Z Coordinate" at columns 2, 12, 22, widths 10, no decimals.
    static ColumnLayout DefaultDigFile();

    INT_PTR GetSize() const { return m_astrNames.GetSize(); }
    void Add(const CString& strName, LONG nPosition, LONG nLength, LONG nDecimals);
    // The row has a start column and a width, which reading its field needs.
    bool HasField(INT_PTR nRow) const
    {
        return nRow >= 0 && nRow < m_anPositions.GetSize() && nRow < m_anLengths.GetSize();
    }

    // A 4-byte row count (the number of names), then per row the name and the
    // start column, width and decimals as 4-byte integers. A count that the
    // bytes left cannot hold throws CArchiveException before anything is
    // allocated, and a load that fails leaves the layout as it was.
    void Serialize(CArchive& ar);
    // The kriging output layout's form: the four arrays as counted lists one
    // after the other, each with its own 4-byte count, so that arrays of
    // different sizes load back as they were stored. A failed load leaves the
    // layout as it was.
    void SerializeSeparateLists(CArchive& ar);

    bool operator==(const ColumnLayout&) const = default;

    CArray<CString> m_astrNames;
    CArray<LONG, LONG> m_anPositions;
    CArray<LONG, LONG> m_anLengths;
    CArray<LONG, LONG> m_anDecimals;
};

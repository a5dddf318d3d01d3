#pragma once
// A fixed-column layout of a text file is four parallel arrays: the field names,
// the 1-based start columns, the widths and the numbers of decimals. Every
// record that keeps a layout shares these defaults and this archive form.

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

// Replaces the four arrays by the entries.
void SetColumnLayout(std::span<const ColumnLayoutEntry> entries, CArray<CString>& astrNames,
                     CArray<LONG, LONG>& anPositions, CArray<LONG, LONG>& anLengths,
                     CArray<LONG, LONG>& anDecimals);

// "IX (Column)", "IY (Row)", "IZ (Bench)" at columns 1, 4, 7, widths 3, no decimals.
void SetDefaultBlockFileLayout(CArray<CString>& astrNames, CArray<LONG, LONG>& anPositions,
                               CArray<LONG, LONG>& anLengths, CArray<LONG, LONG>& anDecimals);

// "X Coordinate", "Y Coordinate", "Z Coordinate" at columns 2, 12, 22, widths 10, no decimals.
void SetDefaultDigFileLayout(CArray<CString>& astrNames, CArray<LONG, LONG>& anPositions,
                             CArray<LONG, LONG>& anLengths, CArray<LONG, LONG>& anDecimals);

// A 4-byte row count (the number of names), then per row the name and the start
// column, width and decimals as 4-byte integers. A count that the bytes left
// cannot hold throws CArchiveException before anything is allocated, and a load
// that fails leaves the arrays as they were.
void SerializeColumnLayout(CArchive& ar, CArray<CString>& astrNames, CArray<LONG, LONG>& anPositions,
                           CArray<LONG, LONG>& anLengths, CArray<LONG, LONG>& anDecimals);

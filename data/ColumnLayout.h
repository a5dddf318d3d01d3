#pragma once
// A column layout of a fixed-column text file: parallel arrays of field
// names, 1-based start columns, widths and decimals.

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
                     CArray<LONG>& anPositions, CArray<LONG>& anLengths, CArray<LONG>& anDecimals);

// Stores the number of entries (int) and then each entry's name, position,
// length and decimals, or loads them in that order. A load that fails leaves
// the arrays as they were.
void SerializeColumnLayout(CArchive& ar, CArray<CString>& astrNames, CArray<LONG>& anPositions,
                           CArray<LONG>& anLengths, CArray<LONG>& anDecimals);

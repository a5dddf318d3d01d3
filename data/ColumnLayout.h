#pragma once
// A fixed-column layout of a text file is four parallel arrays: the field names,
// the 1-based start columns, the widths and the numbers of decimals. The
// settings records share these defaults and this archive form.

#include "platform/core/CArray.h"
#include "platform/core/CString.h"
#include "platform/core/Types.h"

class CArchive;

// "IX (Column)", "IY (Row)", "IZ (Bench)" at columns 1, 4, 7, widths 3, no decimals.
void SetDefaultBlockFileLayout(CArray<CString>& astrNames, CArray<LONG, LONG>& anPositions,
                               CArray<LONG, LONG>& anLengths, CArray<LONG, LONG>& anDecimals);

// "X Coordinate", "Y Coordinate", "Z Coordinate" at columns 2, 12, 22, widths 10, no decimals.
void SetDefaultDigFileLayout(CArray<CString>& astrNames, CArray<LONG, LONG>& anPositions,
                             CArray<LONG, LONG>& anLengths, CArray<LONG, LONG>& anDecimals);

// A 4-byte row count (the number of names), then per row the name and the start
// column, width and decimals as 4-byte integers. Loading gives all four arrays
// the stored count before the rows are read; a count that the bytes left cannot
// hold throws CArchiveException before anything is allocated.
void SerializeColumnLayout(CArchive& ar, CArray<CString>& astrNames, CArray<LONG, LONG>& anPositions,
                           CArray<LONG, LONG>& anLengths, CArray<LONG, LONG>& anDecimals);

#include "data/ColumnLayout.h"

#include "platform/core/CArchive.h"

#include <array>

namespace
{
constexpr int kDefaultRows = 3;

// Smallest archived row: an empty name (one length byte) and three 4-byte integers.
constexpr size_t kMinRowBytes = 1 + 3 * 4;

void SetLayout(CArray<CString>& astrNames, CArray<LONG, LONG>& anPositions, CArray<LONG, LONG>& anLengths,
               CArray<LONG, LONG>& anDecimals, const std::array<const char*, kDefaultRows>& names,
               const std::array<LONG, kDefaultRows>& positions, LONG nLength)
{
    astrNames.SetSize(kDefaultRows);
    anPositions.SetSize(kDefaultRows);
    anLengths.SetSize(kDefaultRows);
    anDecimals.SetSize(kDefaultRows);
    for (int i = 0; i < kDefaultRows; ++i)
    {
        astrNames[i] = names[static_cast<size_t>(i)];
        anPositions[i] = positions[static_cast<size_t>(i)];
        anLengths[i] = nLength;
        anDecimals[i] = 0;
    }
}
} // namespace

void SetDefaultBlockFileLayout(CArray<CString>& astrNames, CArray<LONG, LONG>& anPositions,
                               CArray<LONG, LONG>& anLengths, CArray<LONG, LONG>& anDecimals)
{
    SetLayout(astrNames, anPositions, anLengths, anDecimals, {"IX (Column)", "IY (Row)", "IZ (Bench)"},
              {1, 4, 7}, 3);
}

void SetDefaultDigFileLayout(CArray<CString>& astrNames, CArray<LONG, LONG>& anPositions,
                             CArray<LONG, LONG>& anLengths, CArray<LONG, LONG>& anDecimals)
{
    SetLayout(astrNames, anPositions, anLengths, anDecimals, {"X Coordinate", "Y Coordinate", "Z Coordinate"},
              {2, 12, 22}, 10);
}

void SerializeColumnLayout(CArchive& ar, CArray<CString>& astrNames, CArray<LONG, LONG>& anPositions,
                           CArray<LONG, LONG>& anLengths, CArray<LONG, LONG>& anDecimals)
{
    const INT_PTR nRows = ar.ExchangeIntCount(astrNames, kMinRowBytes);
    if (ar.IsLoading())
    {
        anPositions.SetSize(nRows);
        anLengths.SetSize(nRows);
        anDecimals.SetSize(nRows);
    }
    for (INT_PTR i = 0; i < nRows; ++i)
    {
        ar.Exchange(astrNames[i]);
        ar.Exchange(anPositions[i]);
        ar.Exchange(anLengths[i]);
        ar.Exchange(anDecimals[i]);
    }
}

#include "dialogs/analysis/GraphAppearanceRules.h"

#include <algorithm>

namespace
{
constexpr LONG kSmallestFontHeight = 2;
constexpr LONG kSmallestMarker = 2;
constexpr LONG kSmallestDirectionMarker = 4;
constexpr LONG kLargestMarker = 20;
constexpr LONG kTenths = 10;
} // namespace

LONG LimitFontHeight(LONG nHeight, LONG nSmallest, LONG nLargest)
{
    return nHeight < 0 ? std::clamp(nHeight, -nLargest, -nSmallest)
                       : std::clamp(nHeight, nSmallest, nLargest);
}

LONG FontDialogHeight(LONG nStoredHeight, LONG nBound)
{
    return LimitFontHeight(nStoredHeight / kTenths, kSmallestFontHeight, nBound);
}

LONG StoredFontHeight(LONG nDialogHeight, LONG nBound)
{
    // The dialog may give any size; the product is limited, not the factor, as
    // the record's units are finer.
    const LONG nHeight = std::clamp<LONG>(nDialogHeight, -nBound * kTenths, nBound * kTenths) * kTenths;
    return LimitFontHeight(nHeight, kSmallestFontHeight * kTenths, nBound * kTenths);
}

LONG ShownMarkerSize(LONG nStoredSize)
{
    return std::clamp(nStoredSize / kTenths, kSmallestMarker, kLargestMarker);
}

LONG StoredMarkerSize(LONG nShownSize)
{
    return std::clamp(nShownSize, kSmallestMarker, kLargestMarker) * kTenths;
}

LONG ShownDirectionMarkerSize(LONG nStoredSize)
{
    return std::clamp(nStoredSize / kTenths, kSmallestDirectionMarker, kLargestMarker);
}

LONG StoredDirectionMarkerSize(LONG nShownSize)
{
    return std::clamp(nShownSize, kSmallestDirectionMarker, kLargestMarker) * kTenths;
}

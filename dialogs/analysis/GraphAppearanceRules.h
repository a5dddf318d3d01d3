#pragma once
// The units the graph appearance windows convert between: graph records hold a
// font's height as ten times the height handed to the font dialog, and marker
// sizes in tenths of a point, while the windows show whole points.

#include "platform/core/Types.h"

// Largest font dialog heights: titles, axis texts, point labels and legend.
inline constexpr LONG kTitleFontBound = 50;
inline constexpr LONG kAxisFontBound = 30;
inline constexpr LONG kLabelFontBound = 20;

// The height kept within nSmallest..nLargest in size, keeping a negative sign;
// 0 counts as positive.
LONG LimitFontHeight(LONG nHeight, LONG nSmallest, LONG nLargest);
// The height the font dialog opens with, from a record's height: a tenth of
// it, 2 to nBound in size.
LONG FontDialogHeight(LONG nStoredHeight, LONG nBound);
// The record's height from the dialog's: ten times it, 20 to 10 x nBound in size.
LONG StoredFontHeight(LONG nDialogHeight, LONG nBound);

// Marker size of the histogram and scattergram graphs: shown 2 to 20 points,
// stored 20 to 200 tenths.
LONG ShownMarkerSize(LONG nStoredSize);
LONG StoredMarkerSize(LONG nShownSize);
// Marker size of a variogram direction: shown 4 to 20 points, stored 40 to 200 tenths.
LONG ShownDirectionMarkerSize(LONG nStoredSize);
LONG StoredDirectionMarkerSize(LONG nShownSize);

// The marker lists: the histogram and scattergram graphs number their markers
// from 0 ("Filled Box"); the directions' list starts with "None".
inline constexpr const char* kMarkerTypeNames[] = {
    "Filled Box",
    "Filled Diamond",
    "Filled Circle",
    "Filled Star",
    "Filled Triangle 1",
    "Filled Triangle 2",
    "Hollow Box",
    "Hollow Diamond",
    "Hollow Circle",
    "Hollow Star",
    "Hollow Triangle 1",
    "Hollow Triangle 2",
    "Cross",
    "X",
    "Bullseye",
};

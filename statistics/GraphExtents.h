#pragma once
// The rules that turn typed or computed axis limits into a graph's zoom window
// and stored extents: the ordering of a pair of limits, the decades of a
// logarithmic axis, and the data maxima that a reset of the extents starts from.

#include "platform/core/CArray.h"
#include "statistics/GraphWindow.h"

class Direction;

// Smallest value a logarithmic axis starts from, and the smallest upper end of
// a logarithmic histogram.
inline constexpr double kSmallestLogValue = 0.001;
inline constexpr double kSmallestLogHistogramMax = 0.01;
// The probabilities, in percent, at the two ends of the probability axis.
inline constexpr double kLowestPercent = 0.01;
inline constexpr double kHighestPercent = 99.99;
// Width an axis keeps when its two limits are equal or reversed.
inline constexpr double kSmallestAxisWidth = 1e-6;

// The slot of the stored variogram extents of a variogram kind (0 absolute, 1
// logarithmic, 2 relative, 3 normalized), whose slots run absolute, relative,
// logarithmic, normalized; -1 for any other kind.
int VariogramSlot(int nKind);

// The zoom window of the limits: equal limits give a window kSmallestAxisWidth
// wide; a minimum above its maximum gives the window from maximum + width to
// minimum + width.
GraphWindow OrderedZoomWindow(double dMinX, double dMaxX, double dMinY, double dMaxY);

// The decade at or below the value, and the decade above it, on a logarithmic
// axis; a value below kSmallestLogValue counts as kSmallestLogValue.
double DecadeBelow(double value);
double DecadeAbove(double value);

// The highest of the first nClasses frequencies (of those the table holds), never below 0.
double HighestFrequency(const CArray<double, double>& aFrequencies, int nClasses);

// The longest reach, number of lags times lag, of the first nNbDirections
// directions (of those the list holds); 0 for none.
double LongestDirection(const CArray<Direction>& aDirections, int nNbDirections);

// The highest variogram value among the graph points of kind nKind and assay
// nAssay, lags 0 to each direction's number of lags - 1, reading only the
// points the direction holds; 0 when no direction holds any.
double HighestVariogramPoint(const CArray<Direction>& aDirections, int nKind, int nAssay);

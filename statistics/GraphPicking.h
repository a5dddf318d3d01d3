#pragma once
// What lies under a point of the graph that the project shows: the nearest lag
// of the variogram graph, the histogram class that holds a value, the nearest
// sample of a scattergram, and the value at a place on a logarithmic axis.

#include "data/Direction.h"
#include "platform/core/CArray.h"
#include "platform/core/Types.h"

#include <optional>

class AssayInfo;
class CompositeSet;
class Correlation;
class ProjectSettings;

struct PickedLag
{
    INT_PTR nDirection = 0;
    INT_PTR nLag = 0;
    LONG nPairs = 0; // of the variogram kind shown
    double dDistance = 0.0;
    double dGamma = 0.0;
};

// Among the lags with pairs of every direction that shows its variogram for
// the graph of settings (see ShownVariogramOf), the one whose point lies
// nearest to (dX, dY) in data units; the first found wins a tie. None when no
// lag qualifies.
std::optional<PickedLag> NearestLag(const CArray<Direction>& aDirections, double dX, double dY,
                                    const ProjectSettings& settings);

struct PickedClass
{
    int nClass = 0; // from 0
    int nSamples = 0;
    double dFrequency = 0.0;
};

// The histogram class whose edges hold dX (HistogramClassRange::ClassHolding), on
// the regular scale or, with bLogarithmic, on the scale of natural logarithms
// (dX is then a logarithm). Its samples are its relative frequency, in percent,
// of the scale's sample count, rounded: the frequencies are counts x 100
// divided by that count. None when no class holds dX.
std::optional<PickedClass> HistogramClassAt(const AssayInfo& assay, bool bLogarithmic, double dX);

// Among the composites shown on scattergram nScattergram in variant nVariant,
// the one whose (X value, Y value) lies nearest to (dX, dY) (squared distance
// in value units; the first found wins a tie). None when it shows none.
std::optional<INT_PTR> NearestScattergramSample(const CompositeSet& composites,
                                                const Correlation& scattergram, INT_PTR nScattergram,
                                                int nVariant, double dX, double dY);

// The value at dOffset logical units along a logarithmic axis of dLength units
// drawn over the zoom extents dZoomMin .. dZoomMax (raised to at least 0.001
// and 0.01, as the axis is drawn).
double LogarithmicAxisValue(double dZoomMin, double dZoomMax, double dOffset, double dLength);

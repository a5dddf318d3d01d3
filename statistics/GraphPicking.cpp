#include "statistics/GraphPicking.h"

#include "data/AssayInfo.h"
#include "data/CompositeSet.h"
#include "statistics/Correlation.h"
#include "statistics/HistogramStatistics.h"
#include "statistics/ShownVariogram.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace
{
constexpr double kSmallestLogAxisLow = 0.001;
constexpr double kSmallestLogAxisHigh = 0.01;
} // namespace

std::optional<PickedLag> NearestLag(const CArray<Direction>& aDirections, double dX, double dY,
                                    const ProjectSettings& settings)
{
    std::optional<PickedLag> nearest;
    double dNearest = std::numeric_limits<double>::infinity();
    for (INT_PTR n = 0; n < aDirections.GetSize(); ++n)
    {
        const Direction& d = aDirections[n];
        const ShownVariogram shown = ShownVariogramOf(d, settings);
        if (!shown.pPoints)
            continue;
        for (INT_PTR i = 0; i < LagsWithPoints(d, *shown.pPoints); ++i)
        {
            const LONG nPairs = PairsOfShownLag(d, shown, i);
            if (nPairs == 0)
                continue;
            const DPoint3D& point = (*shown.pPoints)[i];
            const double dDistance = std::hypot(point.m_dX - dX, point.m_dY - dY);
            if (dDistance < dNearest)
            {
                dNearest = dDistance;
                nearest = PickedLag{n, i, nPairs, point.m_dX, point.m_dY};
            }
        }
    }
    return nearest;
}

std::optional<PickedClass> HistogramClassAt(const AssayInfo& assay, bool bLogarithmic, double dX)
{
    const HistogramClassRange range = bLogarithmic ? LogarithmicClassRange(assay) : LinearClassRange(assay);
    const CArray<double, double>& frequencies =
        bLogarithmic ? assay.m_aLogClassFrequencies : assay.m_aClassFrequencies;
    const int nSamples = bLogarithmic ? assay.m_nHistLogSamples : assay.m_nHistSamples;
    const int nClass = range.ClassHolding(dX);
    if (nClass < 0 || nClass >= frequencies.GetSize())
        return std::nullopt;
    // The frequencies are percentages of the scale's sample count.
    const double dFrequency = frequencies[nClass];
    return PickedClass{nClass, static_cast<int>(std::lround(dFrequency * nSamples / 100.0)), dFrequency};
}

std::optional<INT_PTR> NearestScattergramSample(const CompositeSet& composites,
                                                const Correlation& scattergram, INT_PTR nScattergram,
                                                int nVariant, double dX, double dY)
{
    if (nVariant < 0 || nVariant >= kScatVariants)
        return std::nullopt;
    const int nMarks = ShownScatterMarks(nVariant);
    const INT_PTR nComposites =
        std::clamp<INT_PTR>(composites.m_nNbComposites, 0, composites.m_aComposites.GetSize());
    std::optional<INT_PTR> nearest;
    double dNearest = std::numeric_limits<double>::infinity();
    for (INT_PTR i = 0; i < nComposites; ++i)
    {
        const Composite& composite = composites.m_aComposites[i];
        const CArray<int, int>& marks = composite.m_aScatFlags[nMarks];
        const INT_PTR nValues = composite.m_aValues.GetSize();
        if (nScattergram < 0 || nScattergram >= marks.GetSize() || !marks[nScattergram] ||
            scattergram.m_nAssayX < 0 || scattergram.m_nAssayX >= nValues || scattergram.m_nAssayY < 0 ||
            scattergram.m_nAssayY >= nValues)
            continue;
        const double dx = composite.m_aValues[scattergram.m_nAssayX] - dX;
        const double dy = composite.m_aValues[scattergram.m_nAssayY] - dY;
        const double dSquared = dx * dx + dy * dy;
        if (dSquared < dNearest)
        {
            dNearest = dSquared;
            nearest = i;
        }
    }
    return nearest;
}

double LogarithmicAxisValue(double dZoomMin, double dZoomMax, double dOffset, double dLength)
{
    const double dLow = std::log10(std::max(dZoomMin, kSmallestLogAxisLow));
    const double dHigh = std::log10(std::max(dZoomMax, kSmallestLogAxisHigh));
    return std::pow(10.0, dLow + dOffset * (dHigh - dLow) / dLength);
}

// The member of CorrelationSettings that draws the active scattergram's data.
#include "statistics/CorrelationSettings.h"

#include "data/CompositeSet.h"
#include "data/NumericConstants.h"
#include "data/ProjectSettings.h"
#include "platform/core/CDC.h"
#include "platform/core/ScopedSelection.h"
#include "platform/core/TraceScope.h"
#include "statistics/GraphMapping.h"
#include "statistics/GraphMarkers.h"
#include "statistics/GraphWindow.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <optional>

namespace
{
// Logical units over which a logarithmic axis spans its zoom window.
constexpr double kLogAxisLength = 26000.0;
constexpr double kPlotWidth = 26000.0;
// The logical Y of the top of the plot frame.
constexpr LONG kPlotTop = 2000;
// A logarithmic axis spans at least these, as the view's axes do.
constexpr double kSmallestLogLow = 0.001;
constexpr double kSmallestLogHigh = 0.01;

// One axis of the plot, in the coordinates its lines are clipped in: data
// units on a linear axis, the logical distance from the origin on a base-10
// logarithmic one.
class PlotAxis
{
public:
    static PlotAxis Linear(double dMin, double dMax, double dScale)
    {
        PlotAxis axis;
        axis.m_dLow = dMin;
        axis.m_dHigh = dMax;
        axis.m_dScale = dScale;
        return axis;
    }

    // Over the zoom window dZoomMin .. dZoomMax, shown up to dLength from the origin.
    static PlotAxis Logarithmic(double dZoomMin, double dZoomMax, double dLength)
    {
        PlotAxis axis;
        axis.m_dSmallest = std::max(dZoomMin, kSmallestLogLow);
        axis.m_logScale =
            LogarithmicScale(axis.m_dSmallest, std::max(dZoomMax, kSmallestLogHigh), kLogAxisLength);
        axis.m_dLow = 0.0;
        axis.m_dHigh = dLength;
        // A value at an end of the window lands on it only to within the rounding of its position.
        axis.m_dEdgeRounding = kEdgeRounding * dLength;
        return axis;
    }

    bool IsLogarithmic() const { return m_logScale.has_value(); }
    double Low() const { return m_dLow; }
    double High() const { return m_dHigh; }
    // The smallest value a logarithmic axis shows.
    double Smallest() const { return m_dSmallest; }
    // The decade at or below the smallest value shown, and the one above the largest.
    double LowerDecade() const { return std::floor(m_logScale->Log10Low()); }
    double UpperDecade() const { return std::floor(m_logScale->Log10High()) + 1.0; }

    // A value's coordinate; none for a value of 0 or below on a logarithmic axis,
    // which has no position, or on an axis without a scale.
    std::optional<double> OfValue(double dValue) const
    {
        if (!m_logScale)
            return dValue;
        if (!(dValue > 0.0))
            return std::nullopt;
        return m_logScale->PositionOfLog10(std::log10(dValue));
    }
    // A quantity of the variant: its natural logarithm on a logarithmic axis,
    // the value itself on a linear one.
    std::optional<double> OfQuantity(double dQuantity) const
    {
        if (!m_logScale)
            return dQuantity;
        return m_logScale->PositionOfLog10(dQuantity * std::numbers::log10e);
    }

    // A point on an edge is in the plot: the data's extremes often make it.
    bool Inside(double dCoordinate) const
    {
        return m_dLow - m_dEdgeRounding <= dCoordinate && dCoordinate <= m_dHigh + m_dEdgeRounding;
    }
    // Logical distance of a coordinate from the origin.
    double Offset(double dCoordinate) const
    {
        return m_logScale ? dCoordinate : (dCoordinate - m_dLow) / m_dScale;
    }

private:
    PlotAxis() = default;

    double m_dLow = 0.0;
    double m_dHigh = 0.0;
    double m_dScale = 1.0;
    double m_dSmallest = 0.0;
    double m_dEdgeRounding = 0.0;               // a linear axis compares the values themselves
    std::optional<LogarithmicScale> m_logScale; // set on a logarithmic axis
};

// The two axes of a variant and the logical position of their origin.
struct Plot
{
    PlotAxis x;
    PlotAxis y;
    LONG nOriginX;
    LONG nOriginY;

    LONG LogicalX(double dX) const { return TruncatedCoordinate(nOriginX + x.Offset(dX) + 0.5); }
    LONG LogicalY(double dY) const { return TruncatedCoordinate(nOriginY - y.Offset(dY) + 0.5); }

    // The segment between two coordinates, cut to the plot; nothing when an end
    // has no position or no part lies inside.
    void DrawSegment(CDC& dc, std::optional<double> x1, std::optional<double> y1, std::optional<double> x2,
                     std::optional<double> y2) const
    {
        if (!x1 || !y1 || !x2 || !y2)
            return;
        const GraphWindow window{x.Low(), y.Low(), x.High(), y.High()};
        double cx1 = *x1, cy1 = *y1, cx2 = *x2, cy2 = *y2;
        if (!window.Clip(cx1, cy1, cx2, cy2))
            return;
        dc.MoveTo(LogicalX(cx1), LogicalY(cy1));
        dc.LineTo(LogicalX(cx2), LogicalY(cy2));
    }
};

bool HasLogarithmicX(int nVariant)
{
    return nVariant == kScatLogXY || nVariant == kScatLogXLogY;
}

bool HasLogarithmicY(int nVariant)
{
    return nVariant == kScatXLogY || nVariant == kScatLogXLogY;
}

Plot PlotOf(int nVariant, double dMinViewX, double dMinViewY, double dMaxViewX, double dMaxViewY,
            double dScaleX, double dScaleY, LONG nOriginX, LONG nOriginY, const ProjectSettings& settings)
{
    const PlotAxis x = HasLogarithmicX(nVariant)
                           ? PlotAxis::Logarithmic(settings.m_dZoomMinX, settings.m_dZoomMaxX, kPlotWidth)
                           : PlotAxis::Linear(dMinViewX, dMaxViewX, dScaleX);
    const PlotAxis y = HasLogarithmicY(nVariant)
                           ? PlotAxis::Logarithmic(settings.m_dZoomMinY, settings.m_dZoomMaxY,
                                                   static_cast<double>(nOriginY - kPlotTop))
                           : PlotAxis::Linear(dMinViewY, dMaxViewY, dScaleY);
    return {x, y, nOriginX, nOriginY};
}

// A marker on every composite that the last run marked for the variant (the
// plain pairs' marks stand for the pairs of two logarithms too) and that lies
// in the plot, its edges included.
void DrawPoints(const CompositeSet& composites, const Correlation& scattergram, INT_PTR k, int nVariant,
                const Plot& plot, MarkerFont& markers, char chMarker)
{
    const int nMarks = ShownScatterMarks(nVariant);
    const INT_PTR nComposites =
        std::clamp<INT_PTR>(composites.m_nNbComposites, 0, composites.m_aComposites.GetSize());
    for (INT_PTR i = 0; i < nComposites; ++i)
    {
        const Composite& composite = composites.m_aComposites[i];
        const CArray<int, int>& marks = composite.m_aScatFlags[nMarks];
        const INT_PTR nValues = composite.m_aValues.GetSize();
        if (k >= marks.GetSize() || !marks[k] || scattergram.m_nAssayX < 0 ||
            scattergram.m_nAssayX >= nValues || scattergram.m_nAssayY < 0 || scattergram.m_nAssayY >= nValues)
            continue;
        const std::optional<double> x = plot.x.OfValue(composite.m_aValues[scattergram.m_nAssayX]);
        const std::optional<double> y = plot.y.OfValue(composite.m_aValues[scattergram.m_nAssayY]);
        if (x && y && plot.x.Inside(*x) && plot.y.Inside(*y))
            markers.Write(plot.LogicalX(*x), plot.nOriginY - plot.y.Offset(*y), chMarker);
    }
}

// From the smaller of the view's minima to the larger of its maxima. On two
// logarithmic axes a minimum without a logarithm is taken as the smaller of
// the axes' smallest values, where the line enters the plot all the same.
void DrawOneToOneLine(CDC& dc, const Plot& plot, double dMinViewX, double dMinViewY, double dMaxViewX,
                      double dMaxViewY)
{
    double m = std::min(dMinViewX, dMinViewY);
    const double M = std::max(dMaxViewX, dMaxViewY);
    if (plot.x.IsLogarithmic() && m <= 0.0)
        m = std::min(plot.x.Smallest(), plot.y.Smallest());
    plot.DrawSegment(dc, plot.x.OfValue(m), plot.y.OfValue(m), plot.x.OfValue(M), plot.y.OfValue(M));
}

// The line y = a x + b across the plot, and the lines one standard error above
// and below it; on a logarithmic X axis from the decade below the window to the
// decade above it.
void DrawRegressionLines(CDC& dc, const Plot& plot, const Correlation& scattergram, int nVariant,
                         double dMinViewX, double dMaxViewX, CPen& solidPen, CPen& dottedPen)
{
    const double* adLine = scattergram.m_dRegression[nVariant];
    const double a = adLine[Correlation::kSlope];
    const double b = adLine[Correlation::kIntercept];
    const double r = adLine[Correlation::kCorrelation];
    const double x1 = plot.x.IsLogarithmic() ? plot.x.LowerDecade() * std::numbers::ln10 : dMinViewX;
    const double x2 = plot.x.IsLogarithmic() ? plot.x.UpperDecade() * std::numbers::ln10 : dMaxViewX;
    const auto drawShifted = [&](double dShift)
    {
        plot.DrawSegment(dc, plot.x.OfQuantity(x1), plot.y.OfQuantity(a * x1 + b + dShift),
                         plot.x.OfQuantity(x2), plot.y.OfQuantity(a * x2 + b + dShift));
    };
    dc.SelectObject(&solidPen);
    drawShifted(0.0);

    const int nDeviation = (HasLogarithmicY(nVariant) ? Correlation::kStatsLogY : Correlation::kStatsY) + 2;
    const double dUnexplained = 1.0 - r * r;
    const double s = (dUnexplained > 0.0 ? std::sqrt(dUnexplained) : 0.0) * scattergram.m_dStats[nDeviation];
    dc.SelectObject(&dottedPen);
    drawShifted(s);
    drawShifted(-s);
}
} // namespace

void CorrelationSettings::DrawActiveCorrelation(CDC* pDC, double dMinViewX, double dMinViewY,
                                                double dMaxViewX, double dMaxViewY, double dScaleX,
                                                double dScaleY, LONG nOriginX, LONG nOriginY,
                                                const ProjectSettings& settings,
                                                const CompositeSet& composites) const
{
    TraceScope trace(
        "CorrelationSettings::DrawActiveCorrelation(CDC *pDC, double dMinViewX, double dMinViewY, "
        "double dMaxViewX, double dMaxViewY, double dScaleX, double dScaleY, long nOriginX, "
        "long nOriginY)");
    const int nActiveItem = settings.m_nActiveItem;
    const INT_PTR k = nActiveItem / kScatVariants;
    const int nVariant = nActiveItem % kScatVariants;
    if (!pDC || nActiveItem < 0 || k >= m_aCorrelations.GetSize())
        return;
    const Correlation& scattergram = m_aCorrelations[k];

    MarkerFont markers(*pDC, m_nMarkerSize);
    CPen solidPen(PS_SOLID, 0, m_crAxes);
    CPen dottedPen(PS_DOT, 0, m_crAxes);
    CPen dashedPen(PS_DASH, 0, m_crAxes);
    const ScopedSelection selection(*pDC);
    pDC->SelectObject(&dashedPen);
    markers.Select(m_crMarker);

    const Plot plot = PlotOf(nVariant, dMinViewX, dMinViewY, dMaxViewX, dMaxViewY, dScaleX, dScaleY, nOriginX,
                             nOriginY, settings);
    if (const std::optional<char> chMarker = MarkerCharacter(m_nMarkerType))
        DrawPoints(composites, scattergram, k, nVariant, plot, markers, *chMarker);
    if (m_bOneToOneLine && (nVariant == kScatXY || nVariant == kScatLogXLogY))
        DrawOneToOneLine(*pDC, plot, dMinViewX, dMinViewY, dMaxViewX, dMaxViewY);
    if (m_bRegressionLines)
        DrawRegressionLines(*pDC, plot, scattergram, nVariant, dMinViewX, dMaxViewX, solidPen, dottedPen);
}

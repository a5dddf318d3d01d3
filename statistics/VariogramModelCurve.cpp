// The members of Variogram that set the model against the experimental
// variograms: its curve along every direction on the graph, and its fit.
#include "data/Variogram.h"

#include "data/NumericConstants.h"
#include "data/ProjectSettings.h"
#include "platform/core/CDC.h"
#include "platform/core/ScopedSelection.h"
#include "platform/core/TraceScope.h"
#include "statistics/GraphMapping.h"
#include "statistics/GraphWindow.h"

#include <algorithm>
#include <cmath>

namespace
{
// The curve is sampled in this many steps over the zoomed-out distance axis.
constexpr int kCurveSteps = 120;
// The curve starts just off zero, so that a nugget shows from the start.
constexpr double kCurveStart = 0.00001;
constexpr int kLastVariogramKind = 3;
constexpr LONG kLastLineType = 5;
// Wider directions take pairs from every side and say nothing of the model's anisotropy.
constexpr double kWidestFittedTolerance = 90.0;

struct UnitVector
{
    double x, y, z;
};

// Azimuth clockwise from +Y, dip towards +Z.
UnitVector AlongDirection(const Direction& direction)
{
    const double A = (90.0 - direction.m_dAzimuth) * kDegreesToRadians;
    const double D = direction.m_dDip * kDegreesToRadians;
    return {std::cos(A) * std::cos(D), std::sin(A) * std::cos(D), std::sin(D)};
}

double GammaAlong(const Variogram& model, const UnitVector& u, double dDistance)
{
    return model.Gamma3(dDistance * u.x, dDistance * u.y, dDistance * u.z);
}

INT_PTR DirectionsInUse(const ProjectSettings& settings)
{
    return std::clamp<INT_PTR>(settings.m_nNbDirections, 0, settings.m_aDirections.GetSize());
}

// The direction shows assay a with a visible style and its points ready.
bool ShowsAssay(const Direction& d, int a)
{
    const INT_PTR nDisplayed =
        std::min({d.m_aVisible.GetSize(), d.m_aColour.GetSize(), d.m_aLineType.GetSize()});
    return a >= 0 && a < nDisplayed && d.m_aVisible[a] && d.m_bGraphPointsReady && d.m_aLineType[a] >= 0 &&
           d.m_aLineType[a] <= kLastLineType;
}

// One entry [lag][assay] of a table; false when the table has no such entry.
template <class Table, class Value> bool EntryOf(const Table& table, INT_PTR nLag, int nAssay, Value& value)
{
    if (nLag >= table.GetSize() || nAssay < 0 || nAssay >= table[nLag].GetSize())
        return false;
    value = table[nLag][nAssay];
    return true;
}
} // namespace

int Variogram::DrawLine(CDC* pDC, double dMinViewX, double dMinViewY, double dMaxViewX, double dMaxViewY,
                        double dMaxZoomOutX, double dScaleX, double dScaleY, LONG nOriginX, LONG nOriginY,
                        const ProjectSettings& settings) const
{
    TraceScope trace(
        "Variogram::DrawLine(CDC *pDC, double dMinViewX, double dMinViewY, double dMaxViewX, double "
        "dMaxViewY, double dMaxZoomOutX, double dScaleX, double dScaleY, long nOriginX, long nOriginY)");
    if (!pDC || m_aComponents.IsEmpty())
        return 0;

    const int a = settings.m_nActiveItem;
    const double dStep = dMaxZoomOutX / kCurveSteps;
    const GraphMapping mapping{dMinViewX, dMinViewY, dScaleX, dScaleY, nOriginX, nOriginY};
    const GraphWindow window{dMinViewX, dMinViewY, dMaxViewX, dMaxViewY};
    for (INT_PTR k = 0; k < DirectionsInUse(settings); ++k)
    {
        const Direction& direction = settings.m_aDirections[k];
        if (!ShowsAssay(direction, a))
            continue;
        CPen pen(direction.m_aLineType[a], 0, direction.m_aColour[a]);
        const ScopedSelection selection(*pDC);
        pDC->SelectObject(&pen);
        const UnitVector u = AlongDirection(direction);
        double x1 = 0.0;
        double y1 = GammaAlong(*this, u, kCurveStart);
        for (int i = 1; i <= kCurveSteps; ++i)
        {
            const double x2 = i * dStep;
            const double y2 = GammaAlong(*this, u, x2);
            double cx1 = x1, cy1 = y1, cx2 = x2, cy2 = y2;
            if (window.Clip(cx1, cy1, cx2, cy2))
            {
                pDC->MoveTo(mapping.X(cx1), mapping.Y(cy1));
                pDC->LineTo(mapping.X(cx2), mapping.Y(cy2));
            }
            x1 = x2;
            y1 = y2;
        }
    }
    return 1;
}

double Variogram::CalculateVariogramFit(const ProjectSettings& settings)
{
    TraceScope trace("Variogram::CalculateVariogramFit()");
    m_dPreviousFit = m_dFit;
    const int a = settings.m_nActiveItem;
    const int nKind = settings.m_nVariogramType;
    double S = 0.0;
    double W = 0.0;
    for (INT_PTR k = 0; k < DirectionsInUse(settings) && nKind >= 0 && nKind <= kLastVariogramKind; ++k)
    {
        const Direction& direction = settings.m_aDirections[k];
        if (direction.m_dTolerance > kWidestFittedTolerance)
            continue;
        const UnitVector u = AlongDirection(direction);
        const Direction::ConstKindTables tables = direction.Kind(nKind);
        for (INT_PTR i = 0; i < direction.m_nNbLags; ++i)
        {
            LONG N = 0;
            double d = 0.0;
            double dValue = 0.0;
            if (!EntryOf(tables.aNbPairs, i, a, N) || !EntryOf(tables.aDistance, i, a, d) ||
                !EntryOf(tables.aVariogram, i, a, dValue))
                continue;
            // A lag at no distance has no weight to give.
            if (N <= 0 || d == 0.0)
                continue;
            const double e = std::fabs(dValue - GammaAlong(*this, u, d));
            S += N * e / (d * d);
            W += N / (d * d);
        }
    }
    m_dFit = W > 0.0 ? S / W : -1.0;
    return m_dFit;
}

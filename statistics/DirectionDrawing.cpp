// The members of Direction that draw its experimental variogram on the graph.
#include "data/Direction.h"

#include "data/ProjectSettings.h"
#include "platform/core/CDC.h"
#include "platform/core/ScopedSelection.h"
#include "platform/core/TraceScope.h"
#include "statistics/GraphMapping.h"
#include "statistics/GraphMarkers.h"
#include "statistics/GraphWindow.h"
#include "statistics/ShownVariogram.h"

#include <algorithm>
#include <iterator>
#include <optional>

namespace
{
constexpr int kLastVariogramKind = 3;
constexpr LONG kLastLineType = 5; // "None": an invisible pen

// Where the pair counts go, by the project's point-label choice.
struct LabelPlacement
{
    LONG nEscapement; // tenths of a degree
    UINT nAlign;
    LONG dx;
    LONG dy;
};

constexpr LabelPlacement kLabelPlacements[] = {
    {450, TA_LEFT | TA_TOP, 50, -50},    // "Angled Upwards"
    {3250, TA_LEFT | TA_BOTTOM, 50, 50}, // "Angled Downwards"
    {0, TA_CENTER | TA_BOTTOM, 0, 75},   // "Centre Above Point"
    {0, TA_CENTER | TA_TOP, 0, -75},     // "Centre Below Point"
    {0, TA_LEFT | TA_BOTTOM, 50, 50},    // "Above & Right of Point"
    {0, TA_RIGHT | TA_BOTTOM, -50, 50},  // "Above & Left of Point"
    {0, TA_LEFT | TA_TOP, 50, -50},      // "Below & Right of Point"
    {0, TA_RIGHT | TA_TOP, -50, -50},    // "Below & Left of Point", and any other choice
};

const LabelPlacement& LabelPlacementOf(int nPointLabels)
{
    const int nLast = static_cast<int>(std::size(kLabelPlacements)) - 1;
    return kLabelPlacements[nPointLabels >= 0 && nPointLabels < nLast ? nPointLabels : nLast];
}

// Calls draw(lag, pairs, x, y) for each lag with pairs whose point lies in the
// view, its edges included. A lag without pairs has no value: its point, at 0,
// would lie on the lower edge of most views and stand for a variogram of 0.
template <class DrawPoint>
void ForEachPointInView(const Direction& d, const ShownVariogram& shown, const GraphWindow& window,
                        DrawPoint draw)
{
    const Direction::PointList& points = *shown.pPoints;
    for (INT_PTR i = 0; i < LagsWithPoints(d, points); ++i)
    {
        const LONG nPairs = PairsOfShownLag(d, shown, i);
        if (nPairs > 0 && window.Contains(points[i].m_dX, points[i].m_dY))
            draw(nPairs, points[i].m_dX, points[i].m_dY);
    }
}
} // namespace

ShownVariogram ShownVariogramOf(const Direction& d, const ProjectSettings& settings)
{
    ShownVariogram shown{settings.m_nActiveItem, settings.m_nVariogramType, nullptr};
    const INT_PTR nDisplayed =
        std::min({d.m_aColour.GetSize(), d.m_aMarkerType.GetSize(), d.m_aMarkerSize.GetSize(),
                  d.m_aLineType.GetSize(), d.m_aVisible.GetSize(), d.m_aShowLabels.GetSize()});
    const int a = shown.nAssay;
    const int k = shown.nKind;
    if (a < 0 || a >= nDisplayed || !d.m_aVisible[a] || !d.m_bGraphPointsReady)
        return shown;
    // A direction keeps graph points of every kind but the normal scores at least.
    if (d.m_aGraphPoints.GetSize() < 3 || k < 0 || k > kLastVariogramKind || k >= d.m_aGraphPoints.GetSize())
        return shown;
    const CArray<Direction::PointList>& lists = d.m_aGraphPoints[k];
    if (a >= lists.GetSize() || lists[a].IsEmpty())
        return shown;
    shown.pPoints = &lists[a];
    return shown;
}

int Direction::DrawLine(CDC* pDC, double dMinViewX, double dMinViewY, double dMaxViewX, double dMaxViewY,
                        double dScaleX, double dScaleY, LONG nOriginX, LONG nOriginY,
                        const ProjectSettings& settings) const
{
    TraceScope trace("Direction::DrawLine(CDC *pDC, double dMinViewX, double dMinViewY, double dMaxViewX, "
                     "double dMaxViewY, double dScaleX, double dScaleY, long nOriginX, long nOriginY)");
    const ShownVariogram shown = ShownVariogramOf(*this, settings);
    if (!pDC || !shown.pPoints)
        return 0;
    const LONG nLineType = m_aLineType[shown.nAssay];
    if (nLineType < 0 || nLineType > kLastLineType)
        return 0;
    CPen pen(nLineType, 0, m_aColour[shown.nAssay]);
    const ScopedSelection selection(*pDC);
    pDC->SelectObject(&pen);

    const GraphMapping mapping{dMinViewX, dMinViewY, dScaleX, dScaleY, nOriginX, nOriginY};
    const GraphWindow window{dMinViewX, dMinViewY, dMaxViewX, dMaxViewY};
    const PointList& points = *shown.pPoints;
    // The line starts at the first point with a value, never at the origin; a
    // lag without pairs (value 0) is bridged.
    double x1 = 0.0;
    double y1 = 0.0;
    bool bFirst = true;
    for (INT_PTR i = 0; i < LagsWithPoints(*this, points); ++i)
    {
        const double x2 = points[i].m_dX;
        const double y2 = points[i].m_dY;
        if (y2 <= 0.0)
            continue;
        double cx1 = x1, cy1 = y1, cx2 = x2, cy2 = y2;
        if (window.Clip(cx1, cy1, cx2, cy2))
        {
            if (!bFirst)
            {
                pDC->MoveTo(mapping.X(cx1), mapping.Y(cy1));
                pDC->LineTo(mapping.X(cx2), mapping.Y(cy2));
            }
            else
                pDC->MoveTo(mapping.X(cx2), mapping.Y(cy2));
        }
        bFirst = false;
        x1 = x2;
        y1 = y2;
    }
    return 1;
}

int Direction::DrawMarkers(CDC* pDC, double dMinViewX, double dMinViewY, double dMaxViewX, double dMaxViewY,
                           double dScaleX, double dScaleY, LONG nOriginX, LONG nOriginY,
                           const ProjectSettings& settings) const
{
    TraceScope trace("Direction::DrawMarkers(CDC *pDC, double dMinViewX, double dMinViewY, double dMaxViewX, "
                     "double dMaxViewY, double dScaleX, double dScaleY, long nOriginX, long nOriginY)");
    const ShownVariogram shown = ShownVariogramOf(*this, settings);
    if (!pDC || !shown.pPoints)
        return 0;
    // The variogram graph numbers its markers from 1; 0 is none.
    const std::optional<char> chMarker = MarkerCharacter(m_aMarkerType[shown.nAssay] - 1);
    if (!chMarker)
        return 0;
    MarkerFont markers(*pDC, m_aMarkerSize[shown.nAssay]);
    const ScopedSelection selection(*pDC);
    markers.Select(m_aColour[shown.nAssay]);

    const GraphMapping mapping{dMinViewX, dMinViewY, dScaleX, dScaleY, nOriginX, nOriginY};
    const GraphWindow window{dMinViewX, dMinViewY, dMaxViewX, dMaxViewY};
    ForEachPointInView(*this, shown, window,
                       [&](LONG, double x, double y)
                       { markers.Write(mapping.X(x), nOriginY - (y - dMinViewY) / dScaleY, *chMarker); });
    return 1;
}

int Direction::DrawLabels(CDC* pDC, double dMinViewX, double dMinViewY, double dMaxViewX, double dMaxViewY,
                          double dScaleX, double dScaleY, LONG nOriginX, LONG nOriginY,
                          ProjectSettings& settings) const
{
    TraceScope trace("Direction::DrawLabels(CDC *pDC, double dMinViewX, double dMinViewY, double dMaxViewX, "
                     "double dMaxViewY, double dScaleX, double dScaleY, long nOriginX, long nOriginY)");
    const ShownVariogram shown = ShownVariogramOf(*this, settings);
    if (!pDC || !shown.pPoints || !m_aShowLabels[shown.nAssay])
        return 0;
    const LabelPlacement& placement = LabelPlacementOf(settings.m_nPointLabels);
    // The angle stays in the project's font, and is saved with it.
    LOGFONT& lfLabels = settings.m_lfPointLabels;
    lfLabels.lfEscapement = placement.nEscapement;
    lfLabels.lfOrientation = placement.nEscapement;
    CFont font;
    font.CreatePointFontIndirect(&lfLabels, pDC);
    const ScopedSelection selection(*pDC);
    pDC->SelectObject(&font);
    pDC->SetTextColor(m_aColour[shown.nAssay]);
    pDC->SetTextAlign(placement.nAlign);

    const GraphWindow window{dMinViewX, dMinViewY, dMaxViewX, dMaxViewY};
    ForEachPointInView(*this, shown, window,
                       [&](LONG nPairs, double x, double y)
                       {
                           CString strLabel;
                           strLabel.Format("%d", nPairs);
                           // Labels are placed by truncation alone, without rounding.
                           pDC->TextOut(
                               TruncatedCoordinate(placement.dx + (x - dMinViewX) / dScaleX + nOriginX),
                               TruncatedCoordinate(nOriginY - ((y - dMinViewY) / dScaleY - placement.dy)),
                               strLabel);
                       });
    return 1;
}

#include "statistics/HistogramSettings.h"

#include "data/AssayInfo.h"
#include "data/FiniteValues.h"
#include "data/GraphFonts.h"
#include "data/NumericHelpers.h"
#include "data/ProjectSettings.h"
#include "platform/core/CArchive.h"
#include "platform/core/CDC.h"
#include "platform/core/ScopedSelection.h"
#include "platform/core/TraceScope.h"
#include "statistics/GraphMapping.h"
#include "statistics/GraphMarkers.h"
#include "statistics/HistogramStatistics.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace
{
constexpr int kDefaultMarkerType = 1;

// The logical Y of the top of the plot frame.
constexpr LONG kPlotTop = 2000;
// Logical units over which the logarithmic value axis spans its zoom range.
constexpr double kLogValueAxisLength = 26000.0;

// The assay that the histogram graph shows; none when the active item names no assay.
const AssayInfo* ActiveAssay(const ProjectSettings& settings)
{
    const int nActiveItem = settings.m_nActiveItem;
    if (nActiveItem < 0 || nActiveItem / 2 >= settings.m_aAssays.GetSize())
        return nullptr;
    return &settings.m_aAssays[nActiveItem / 2];
}

bool IsLogarithmicScale(const ProjectSettings& settings)
{
    return settings.m_nHistogramScale != 0;
}

// The classes of one scale with their frequencies.
struct HistogramClasses
{
    HistogramClassRange range;
    const CArray<double, double>* pFrequencies = nullptr; // percent per class
    bool bDrawEmpty = false;                              // empty classes as flat bars
};

HistogramClasses LinearClasses(const AssayInfo& assay)
{
    return {LinearClassRange(assay), &assay.m_aClassFrequencies, false};
}

// In natural-log units.
HistogramClasses LogarithmicClasses(const AssayInfo& assay)
{
    return {LogarithmicClassRange(assay), &assay.m_aLogClassFrequencies, true};
}

// A bar stands on frequency 0, or on the window's smallest Y when that is
// higher, so that a Y axis that does not start at 0 shows the bars right.
void DrawBars(CDC& dc, const HistogramClasses& classes, const GraphMapping& mapping, double dMaxViewX,
              double dMaxViewY)
{
    const HistogramClassRange& range = classes.range;
    if (!(range.dWidth > 0.0))
        return;
    const double dBase = std::max(0.0, mapping.dMinViewY);
    const INT_PTR nClasses = std::min<INT_PTR>(range.nClasses, classes.pFrequencies->GetSize());
    for (INT_PTR i = 0; i < nClasses; ++i)
    {
        const double dLeft = range.Edge(static_cast<int>(i));
        const double dRight = range.Edge(static_cast<int>(i) + 1);
        const double dFrequency = (*classes.pFrequencies)[i];
        if (dFrequency <= 0.0 && !classes.bDrawEmpty)
            continue;
        // A bar is left out whole rather than clipped at the window's sides.
        if (!(mapping.dMinViewX <= dLeft && dRight <= dMaxViewX))
            continue;
        const double dHeight = std::max(std::min(dFrequency, dMaxViewY), dBase);
        dc.Rectangle(mapping.X(dLeft), mapping.Y(dHeight), mapping.X(dRight), mapping.Y(dBase));
    }
}

// The value axis of the frequency diagram: the logical height above the origin
// of a value, or none when the value lies outside the graph.
class FrequencyValueAxis
{
public:
    // The view's value range on the regular scale.
    static FrequencyValueAxis Regular(double dMinViewY, double dMaxViewY, double dScaleY)
    {
        FrequencyValueAxis axis;
        axis.m_dMinViewY = dMinViewY;
        axis.m_dMaxViewY = dMaxViewY;
        axis.m_dScaleY = dScaleY;
        return axis;
    }

    // Base-10 logarithmic over the zoomed range, for stored natural logarithms;
    // heights up to the top of the plot frame.
    static FrequencyValueAxis Logarithmic(double dZoomMinY, double dZoomMaxY, LONG nOriginY)
    {
        FrequencyValueAxis axis;
        axis.m_logScale =
            LogarithmicScale(std::max(dZoomMinY, kSmallestLogHistogramLimit), dZoomMaxY, kLogValueAxisLength);
        axis.m_dMaxHeight = nOriginY - kPlotTop;
        return axis;
    }

    std::optional<double> Height(double dValue) const
    {
        if (!m_logScale)
        {
            if (!(m_dMinViewY < dValue && dValue < m_dMaxViewY))
                return std::nullopt;
            return (dValue - m_dMinViewY) / m_dScaleY;
        }
        const std::optional<double> dHeight = m_logScale->PositionOfLog10(std::log10(std::exp(dValue)));
        if (!dHeight || !(0.0 < *dHeight && *dHeight < m_dMaxHeight))
            return std::nullopt;
        return dHeight;
    }

private:
    FrequencyValueAxis() = default;

    // Set on the logarithmic scale.
    std::optional<LogarithmicScale> m_logScale;
    double m_dMinViewY = 0.0;
    double m_dMaxViewY = 0.0;
    double m_dScaleY = 1.0;
    double m_dMaxHeight = 0.0;
};

// The logical X of a probability on the frequency diagram's axis, which spans
// the graph's horizontal zoom range; none when the probability has no point on it.
std::optional<LONG> ProbabilityX(double dProbability, const ProjectSettings& settings, LONG nOriginX)
{
    double dOffset = 0.0;
    if (!HistogramSettings::ProbabilityAxisOffset(dProbability, settings.m_dZoomMinX, settings.m_dZoomMaxX,
                                                  dOffset))
        return std::nullopt;
    if (!(0.0 < dOffset && dOffset < HistogramSettings::kProbabilityAxisLength))
        return std::nullopt;
    return TruncatedCoordinate(nOriginX + dOffset + 0.5);
}

// One scale's data of the frequency diagram.
struct FrequencyData
{
    int nSamples = 0;
    const CArray<double, double>* pLow = nullptr;
    const CArray<double, double>* pMiddle = nullptr;
    const CArray<double, double>* pHigh = nullptr;
    double adPercentiles[3] = {}; // 16, 50 and 84 %
};

FrequencyData RegularData(const AssayInfo& assay)
{
    return {assay.m_nHistSamples,
            &assay.m_aSortedLow,
            &assay.m_aSortedMiddle,
            &assay.m_aSortedHigh,
            {assay.m_dPercentile16, assay.m_dPercentile50, assay.m_dPercentile84}};
}

FrequencyData LogarithmicData(const AssayInfo& assay)
{
    return {assay.m_nHistLogSamples,
            &assay.m_aLogSortedLow,
            &assay.m_aLogSortedMiddle,
            &assay.m_aLogSortedHigh,
            {assay.m_dLogPercentile16, assay.m_dLogPercentile50, assay.m_dLogPercentile84}};
}

// Each sorted value at its cumulative probability. The three lists are the
// tails and an even sample of the middle, so a middle entry stands for t values.
template <class DrawPoint> void ForEachCumulativePoint(const FrequencyData& data, DrawPoint drawPoint)
{
    const double n = data.nSamples;
    if (data.nSamples <= 0)
        return;
    const INT_PTR nLow = data.pLow->GetSize();
    const INT_PTR nMiddle = data.pMiddle->GetSize();
    const INT_PTR nHigh = data.pHigh->GetSize();
    for (INT_PTR i = 0; i < nLow; ++i)
        drawPoint(static_cast<double>(i + 1) / n, (*data.pLow)[i]);
    if (nMiddle > 0)
    {
        const double dStep =
            std::max(1.0, (n - static_cast<double>(nLow + nHigh)) / static_cast<double>(nMiddle));
        for (INT_PTR i = 0; i < nMiddle; ++i)
            drawPoint((static_cast<double>(i) + 0.5) * dStep / n + static_cast<double>(nLow) / n,
                      (*data.pMiddle)[i]);
    }
    for (INT_PTR i = 0; i < nHigh; ++i)
        drawPoint((static_cast<double>(i + data.nSamples - nHigh) + 1) / n, (*data.pHigh)[i]);
}
} // namespace

HistogramSettings::HistogramSettings()
    : m_lfAxis(CourierNewFont(100)), m_lfTitle(CourierNewFont(200)), m_lfFont3(CourierNewFont(100)),
      m_lfFont4(CourierNewFont(100))
{
}

void HistogramSettings::ResetToDefault()
{
    HistogramSettings defaults;
    defaults.m_blockColumnLayout = m_blockColumnLayout;
    defaults.m_digColumnLayout = m_digColumnLayout;
    *this = defaults;
}

void HistogramSettings::ClearHistograms() {}

void HistogramSettings::Serialize(CArchive& ar)
{
    SerializeThroughNewRecord(ar, *this, [&ar](HistogramSettings& record) { record.ExchangeFields(ar); });
}

bool HistogramSettings::HoldsTogether() const
{
    return AreAllFinite({m_dMinX, m_dMinY, m_dMinZ, m_dMaxX, m_dMaxY, m_dMaxZ});
}

void HistogramSettings::ExchangeFields(CArchive& ar)
{
    ar.Exchange(m_dMinX, m_dMinY, m_dMinZ, m_dMaxX, m_dMaxY, m_dMaxZ);
    ar.Exchange(m_bSettingsDefined, m_nFlag1, m_nFlag2, m_nFlag3);
    ar.Exchange(m_crBar, m_crTitle, m_crAxisText, m_crColour4, m_crBackground, m_crAxes, m_crMarker);
    ar.Exchange(m_strTitle, m_bGridLines, m_nMarkerType, m_nMarkerSize);
    // The fourth font is stored before the third.
    ar.Exchange(m_lfAxis, m_lfTitle, m_lfFont4, m_lfFont3);
    ar.Exchange(m_nScreeningMethod, m_strBlockFile, m_strEnvelopeFile, m_strL3DFile);
    m_blockColumnLayout.Serialize(ar);
    m_digColumnLayout.Serialize(ar);
}

char HistogramSettings::MarkerCharacter() const
{
    // A type from a damaged document draws the default marker rather than none.
    return ::MarkerCharacter(m_nMarkerType).value_or(*::MarkerCharacter(kDefaultMarkerType));
}

bool HistogramSettings::ProbabilityAxisOffset(double dProbability, double dZoomMinX, double dZoomMaxX,
                                              double& dOffset)
{
    double dDeviate = 0.0;
    if (!ProbabilityToNormalDeviate(dProbability, &dDeviate))
        return false;
    const double dScale = std::fabs(dZoomMinX - dZoomMaxX) / kProbabilityAxisLength;
    dOffset = (dDeviate + std::fabs(dZoomMinX)) / dScale;
    return true;
}

void HistogramSettings::DrawActiveHistogram(CDC* pDC, double dMinViewX, double dMinViewY, double dMaxViewX,
                                            double dMaxViewY, double dScaleX, double dScaleY, LONG nOriginX,
                                            LONG nOriginY, const ProjectSettings& settings) const
{
    TraceScope trace("HistogramSettings::DrawActiveHistogram(CDC *pDC, double dMinViewX, double dMinViewY, "
                     "double dMaxViewX, double dMaxViewY, double dScaleX, double dScaleY, long nOriginX, "
                     "long nOriginY)");
    const AssayInfo* pAssay = ActiveAssay(settings);
    if (!pDC || !pAssay)
        return;
    CBrush barBrush(m_crBar);
    CPen outlinePen(PS_SOLID, 0, m_crAxes);
    CPen meanPen(PS_DASH, 0, m_crAxes);
    const ScopedSelection selection(*pDC);
    pDC->SelectObject(&barBrush);
    pDC->SelectObject(&outlinePen);

    const GraphMapping mapping{dMinViewX, dMinViewY, dScaleX, dScaleY, nOriginX, nOriginY};
    const bool bLogarithmic = IsLogarithmicScale(settings);
    DrawBars(*pDC, bLogarithmic ? LogarithmicClasses(*pAssay) : LinearClasses(*pAssay), mapping, dMaxViewX,
             dMaxViewY);

    // The mean line is drawn wherever the mean lies.
    pDC->SelectObject(&meanPen);
    const LONG nMeanX = mapping.X(bLogarithmic ? pAssay->m_dHistLogAverage : pAssay->m_dHistMean);
    pDC->MoveTo(nMeanX, nOriginY);
    pDC->LineTo(nMeanX, mapping.Y(dMaxViewY));
}

void HistogramSettings::DrawActiveFrequencyDiagram(CDC* pDC, double dMinViewY, double dMaxViewY,
                                                   double dScaleY, LONG nOriginX, LONG nOriginY,
                                                   const ProjectSettings& settings) const
{
    TraceScope trace(
        "HistogramSettings::DrawActiveFrequencyDiagram(CDC *pDC, double dMinViewY, double dMaxViewY, "
        "double dScaleY, long nOriginX, long nOriginY)");
    const AssayInfo* pAssay = ActiveAssay(settings);
    if (!pDC || !pAssay)
        return;
    CPen axesPen(PS_SOLID, 0, m_crAxes);
    CPen referencePen(PS_DOT, 0, m_crAxes);
    MarkerFont markers(*pDC, m_nMarkerSize);
    const ScopedSelection selection(*pDC);
    pDC->SelectObject(&axesPen);
    markers.Select(m_crMarker);
    const char chMarker = MarkerCharacter();

    const bool bLogarithmic = IsLogarithmicScale(settings);
    const FrequencyValueAxis valueAxis =
        bLogarithmic ? FrequencyValueAxis::Logarithmic(settings.m_dZoomMinY, settings.m_dZoomMaxY, nOriginY)
                     : FrequencyValueAxis::Regular(dMinViewY, dMaxViewY, dScaleY);
    const FrequencyData data = bLogarithmic ? LogarithmicData(*pAssay) : RegularData(*pAssay);

    ForEachCumulativePoint(data,
                           [&](double dProbability, double dValue)
                           {
                               const std::optional<LONG> x = ProbabilityX(dProbability, settings, nOriginX);
                               const std::optional<double> dHeight = valueAxis.Height(dValue);
                               if (x && dHeight)
                                   markers.Write(*x, nOriginY - *dHeight, chMarker);
                           });

    pDC->SelectObject(&referencePen);
    constexpr double kReferenceProbabilities[3] = {0.16, 0.50, 0.84};
    for (int k = 0; k < 3; ++k)
    {
        const std::optional<LONG> x = ProbabilityX(kReferenceProbabilities[k], settings, nOriginX);
        const std::optional<double> dHeight = valueAxis.Height(data.adPercentiles[k]);
        if (!x || !dHeight)
            continue;
        const LONG nValueY = TruncatedCoordinate(nOriginY - *dHeight + 0.5);
        const POINT aMark[3] = {{nOriginX, nValueY}, {*x, nValueY}, {*x, nOriginY}};
        pDC->Polyline(aMark, 3);
    }
}

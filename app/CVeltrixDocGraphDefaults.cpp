// The stored graph windows that a calculation leaves: every histogram,
// cumulative-frequency diagram and scattergram starts fully zoomed out.
#include "app/CVeltrixDoc.h"

#include "data/NumericHelpers.h"
#include "data/ProjectSettings.h"
#include "statistics/CorrelationSettings.h"
#include "statistics/GraphExtents.h"

#include <algorithm>
#include <cmath>

namespace
{
enum GraphKind
{
    kGraphVariograms = 0,
    kGraphHistograms = 1,
    kGraphScattergrams = 2,
};

enum Scale
{
    kRegular = 0,
    kLogarithmic = 1,
};

void SetProbabilityZoom(ProjectSettings& settings)
{
    ProbabilityToNormalDeviate(kLowestPercent * 0.01, &settings.m_dZoomMinX);
    ProbabilityToNormalDeviate(kHighestPercent * 0.01, &settings.m_dZoomMaxX);
}
} // namespace

void CVeltrixDoc::SetGraphDefaults(int nGraphKind)
{
    if (nGraphKind == kGraphHistograms)
        SetHistogramDefaults();
    else if (nGraphKind == kGraphScattergrams)
        SetScattergramDefaults();
    // Variograms: the view works the window out on its next draw.
    g_projectSettings.m_bZoomExtentsValid = 0;
    SetModifiedFlag(g_projectSettings.m_bCompositesLoaded);
    UpdateAllViews(nullptr);
}

void CVeltrixDoc::SetHistogramDefaults()
{
    ProjectSettings& settings = g_projectSettings;
    for (int a = 0; a < settings.m_nNbAssays; ++a)
    {
        AssayInfo& assay = settings.m_aAssays[a];
        const double dMin = assay.m_dHistMinValue;
        const double dMax = assay.m_dHistMaxValue;

        assay.m_dHistGraphMinX[kRegular] = dMin;
        assay.m_dHistGraphMinY[kRegular] = 0.0;
        assay.m_dHistGraphMaxX[kRegular] = dMax;
        assay.m_dHistGraphMaxY[kRegular] = HighestFrequency(assay.m_aClassFrequencies, assay.m_nNbClasses);
        assay.m_dHistGraphMinX[kLogarithmic] = std::log(std::max(dMin, kSmallestLogValue));
        assay.m_dHistGraphMinY[kLogarithmic] = 0.0;
        assay.m_dHistGraphMaxX[kLogarithmic] = std::log(std::max(dMax, kSmallestLogHistogramMax));
        assay.m_dHistGraphMaxY[kLogarithmic] =
            HighestFrequency(assay.m_aLogClassFrequencies, assay.m_nNbClasses);

        SetProbabilityZoom(settings);
        assay.m_dCumGraphMinX[kRegular] = kLowestPercent;
        assay.m_dCumGraphMinY[kRegular] = dMin;
        assay.m_dCumGraphMaxX[kRegular] = kHighestPercent;
        assay.m_dCumGraphMaxY[kRegular] = dMax;
        assay.m_dCumGraphMinX[kLogarithmic] = kLowestPercent;
        assay.m_dCumGraphMaxX[kLogarithmic] = kHighestPercent;
        assay.m_dCumGraphMinY[kLogarithmic] = DecadeBelow(dMin);
        // The largest value is kept off zero like the smallest, so that a
        // histogram of values at or below zero gets a window, not a NaN.
        assay.m_dCumGraphMaxY[kLogarithmic] = DecadeAbove(dMax);
    }
}

void CVeltrixDoc::SetScattergramDefaults()
{
    const CArray<AssayInfo>& assays = g_projectSettings.m_aAssays;
    CArray<Correlation>& correlations = g_correlationSettings.m_aCorrelations;
    for (int i = 0; i < g_correlationSettings.m_nNbCorrelations; ++i)
    {
        Correlation& correlation = correlations[i];
        const AssayInfo& x = assays[correlation.m_nAssayX];
        const AssayInfo& y = assays[correlation.m_nAssayY];
        // Maximum X, maximum Y, minimum X, minimum Y; linear, then logarithmic.
        const double extents[Correlation::kNbExtents] = {
            x.m_dScatMaxValue,
            y.m_dScatMaxValue,
            x.m_dScatMinValue,
            y.m_dScatMinValue,
            DecadeAbove(x.m_dScatMaxValue),
            DecadeAbove(y.m_dScatMaxValue),
            DecadeBelow(x.m_dScatMinValue),
            DecadeBelow(y.m_dScatMinValue),
        };
        std::copy(std::begin(extents), std::end(extents), correlation.m_dExtents);
    }
}

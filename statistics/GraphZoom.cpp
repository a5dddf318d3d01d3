#include "statistics/GraphZoom.h"

#include "data/NumericHelpers.h"
#include "data/ProjectSettings.h"
#include "statistics/CorrelationSettings.h"

#include <algorithm>

namespace
{
constexpr double kLowestProbability = 0.0001;
constexpr double kHighestProbability = 0.9999;
constexpr double kSmallestLogLimit = 0.001;

GraphWindow Within(const DataRectangle& r, double dMinX, double dMinY, double dMaxX, double dMaxY)
{
    return {std::max(dMinX, r.dLeft), std::max(dMinY, r.dBottom), std::min(dMaxX, r.dRight),
            std::min(dMaxY, r.dTop)};
}

const AssayInfo* AssayOf(const ProjectSettings& settings, INT_PTR nAssay)
{
    return nAssay >= 0 && nAssay < settings.m_aAssays.GetSize() ? &settings.m_aAssays[nAssay] : nullptr;
}

GraphWindow FrequencyZoom(const ProjectSettings& settings, const GraphWindow& current, const DataRectangle& r)
{
    const AssayInfo* pAssay = AssayOf(settings, settings.m_nActiveItem / 2);
    const int nScale = settings.m_nHistogramScale;
    if (!pAssay || nScale < 0 || nScale >= kHistGraphScales)
        return current;
    double dLowest = 0.0;
    double dHighest = 0.0;
    ProbabilityToNormalDeviate(kLowestProbability, &dLowest);
    ProbabilityToNormalDeviate(kHighestProbability, &dHighest);
    // The value axis holds assay values: its bound is the diagram's own, not
    // the histogram's frequencies.
    return Within(r, dLowest, 0.0, dHighest, pAssay->m_dCumGraphMaxY[nScale]);
}

GraphWindow ScattergramZoom(const ProjectSettings& settings, const CorrelationSettings& scattergrams,
                            const GraphWindow& current, const DataRectangle& r)
{
    const INT_PTR nScattergram = settings.m_nActiveItem / 4;
    const int nVariant = settings.m_nActiveItem % 4;
    if (nScattergram < 0 || nScattergram >= scattergrams.m_aCorrelations.GetSize())
        return current;
    const Correlation& scattergram = scattergrams.m_aCorrelations[nScattergram];
    const AssayInfo* pX = AssayOf(settings, scattergram.m_nAssayX);
    const AssayInfo* pY = AssayOf(settings, scattergram.m_nAssayY);
    if (!pX || !pY)
        return current;
    const auto limit = [](double dValue, bool bLogarithmic)
    { return bLogarithmic ? std::max(dValue, kSmallestLogLimit) : dValue; };
    const bool bLogX = (nVariant & 2) != 0;
    const bool bLogY = (nVariant & 1) != 0;
    return Within(r, limit(pX->m_dScatMinValue, bLogX), limit(pY->m_dScatMinValue, bLogY),
                  limit(pX->m_dScatMaxValue, bLogX), limit(pY->m_dScatMaxValue, bLogY));
}
} // namespace

GraphWindow ZoomedWindow(const ProjectSettings& settings, const CorrelationSettings& scattergrams,
                         const GraphWindow& current, const DataRectangle& rectangle)
{
    switch (settings.m_nGraphKind)
    {
    case 0:
        return Within(rectangle, current.dMinX, current.dMinY, current.dMaxX, current.dMaxY);
    case 1:
        if (settings.m_nActiveItem % 2 == 1)
            return FrequencyZoom(settings, current, rectangle);
        return Within(rectangle, current.dMinX, current.dMinY, current.dMaxX, current.dMaxY);
    case 2:
        return ScattergramZoom(settings, scattergrams, current, rectangle);
    default:
        return current;
    }
}

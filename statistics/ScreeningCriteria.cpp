#include "statistics/ScreeningCriteria.h"

#include "data/AssayInfo.h"
#include "data/DPoint3D.h"
#include "data/ProjectSettings.h"
#include "statistics/CorrelationSettings.h"
#include "statistics/HistogramSettings.h"

namespace
{
// The histogram and scattergram records name their screening fields alike.
template <class AnalysisSettings>
ScreeningCriteria FromAnalysisSettings(ScreeningAnalysis analysis, const AnalysisSettings& settings,
                                       int nInputDataType, const ColumnLayout& digLayout,
                                       const ColumnLayout& blockLayout)
{
    ScreeningCriteria criteria;
    criteria.m_analysis = analysis;
    criteria.m_nInputDataType = nInputDataType;
    criteria.m_nMethod = settings.m_nScreeningMethod;
    criteria.m_strL3DFile = settings.m_strL3DFile;
    criteria.m_strDigFile = settings.m_strEnvelopeFile;
    criteria.m_strBlockFile = settings.m_strBlockFile;
    criteria.m_digLayout = digLayout;
    criteria.m_blockLayout = blockLayout;
    criteria.m_dMinX = settings.m_dMinX;
    criteria.m_dMinY = settings.m_dMinY;
    criteria.m_dMinZ = settings.m_dMinZ;
    criteria.m_dMaxX = settings.m_dMaxX;
    criteria.m_dMaxY = settings.m_dMaxY;
    criteria.m_dMaxZ = settings.m_dMaxZ;
    return criteria;
}
} // namespace

ScreeningCriteria ScreeningCriteria::ForVariograms(const ProjectSettings& settings)
{
    ScreeningCriteria criteria;
    criteria.m_analysis = ScreeningAnalysis::Variograms;
    criteria.m_nInputDataType = settings.m_nInputDataType;
    criteria.m_nMethod = settings.m_nScreeningMethod;
    criteria.m_strL3DFile = settings.m_strScreeningL3DFile;
    criteria.m_strDigFile = settings.m_strScreeningDigFile;
    criteria.m_strBlockFile = settings.m_strScreeningBlockFile;
    criteria.m_digLayout = settings.m_screeningDigLayout;
    criteria.m_blockLayout = settings.m_screeningBlockLayout;
    criteria.m_dMinX = settings.m_dVarioMinX;
    criteria.m_dMinY = settings.m_dVarioMinY;
    criteria.m_dMinZ = settings.m_dVarioMinZ;
    criteria.m_dMaxX = settings.m_dVarioMaxX;
    criteria.m_dMaxY = settings.m_dVarioMaxY;
    criteria.m_dMaxZ = settings.m_dVarioMaxZ;
    return criteria;
}

ScreeningCriteria ScreeningCriteria::ForHistograms(const HistogramSettings& settings, int nInputDataType)
{
    return FromAnalysisSettings(ScreeningAnalysis::Histograms, settings, nInputDataType,
                                settings.m_digColumnLayout, settings.m_blockColumnLayout);
}

ScreeningCriteria ScreeningCriteria::ForScattergrams(const CorrelationSettings& settings, int nInputDataType)
{
    return FromAnalysisSettings(ScreeningAnalysis::Scattergrams, settings, nInputDataType,
                                settings.m_digLayout, settings.m_blockLayout);
}

const CString* ScreeningCriteria::ScreeningFile() const
{
    switch (m_nMethod)
    {
    case kScreeningL3DFile:
        return &m_strL3DFile;
    case kScreeningDigFile:
        return &m_strDigFile;
    case kScreeningBlockFile:
        return &m_strBlockFile;
    default:
        return nullptr;
    }
}

bool ScreeningCriteria::InsideCoordinateLimits(const DPoint3D& position) const
{
    return WithinLimits(position.m_dX, m_dMinX, m_dMaxX) && WithinLimits(position.m_dY, m_dMinY, m_dMaxY) &&
           WithinLimits(position.m_dZ, m_dMinZ, m_dMaxZ);
}

void ScreeningCriteria::GetDataLimits(const AssayInfo& assay, double& dMin, double& dMax) const
{
    switch (m_analysis)
    {
    case ScreeningAnalysis::Variograms:
        dMin = assay.m_dVarioMinValue;
        dMax = assay.m_dVarioMaxValue;
        break;
    case ScreeningAnalysis::Histograms:
        dMin = assay.m_dHistMinValue;
        dMax = assay.m_dHistMaxValue;
        break;
    case ScreeningAnalysis::Scattergrams:
        dMin = assay.m_dScatMinValue;
        dMax = assay.m_dScatMaxValue;
        break;
    }
}

bool ScreeningCriteria::WithinAssayLimits(const AssayInfo& assay, double dValue) const
{
    double dMin = 0.0;
    double dMax = 0.0;
    GetDataLimits(assay, dMin, dMax);
    return WithinLimits(dValue, dMin, dMax);
}

bool ScreeningCriteria::CountsAsGrade(const AssayInfo& assay, double dValue) const
{
    return !assay.IsMissing(dValue) || WithinAssayLimits(assay, dValue);
}

// The reset of the statistics after the composites were loaded or edited: what
// depends on the old data goes, and every screening limit takes the new extents.
#include "data/CompositeSet.h"
#include "data/ProjectSettings.h"
#include "platform/core/TraceScope.h"
#include "statistics/CorrelationSettings.h"
#include "statistics/HistogramSettings.h"

namespace
{
// Six screening limits from the extents of a set.
void SetLimitsFromExtents(const CompositeSet& set, double& dMinX, double& dMinY, double& dMinZ, double& dMaxX,
                          double& dMaxY, double& dMaxZ)
{
    dMinX = set.m_dMinX;
    dMinY = set.m_dMinY;
    dMinZ = set.m_dMinZ;
    dMaxX = set.m_dMaxX;
    dMaxY = set.m_dMaxY;
    dMaxZ = set.m_dMaxZ;
}

template <class Settings> void SetLimitsFromExtents(const CompositeSet& set, Settings& settings)
{
    SetLimitsFromExtents(set, settings.m_dMinX, settings.m_dMinY, settings.m_dMinZ, settings.m_dMaxX,
                         settings.m_dMaxY, settings.m_dMaxZ);
}
} // namespace

void CompositeSet::clearStatisticalData(ProjectSettings& ps, HistogramSettings& histogramSettings,
                                        CorrelationSettings& correlationSettings)
{
    TraceScope trace("CompositeSet::clearStatisticalData()");
    ps.m_bVariogramsCalculated = 0;
    ps.m_bScattergramsCalculated = 0;
    ps.m_bHistogramsCalculated = 0;
    for (LONG i = 0; i < m_nNbAssays; ++i)
    {
        ps.m_aAssayMinLimits[i] = m_aAssayMin[i];
        ps.m_aAssayMaxLimits[i] = m_aAssayMax[i];
    }
    SetLimitsFromExtents(*this, ps.m_dVarioMinX, ps.m_dVarioMinY, ps.m_dVarioMinZ, ps.m_dVarioMaxX,
                         ps.m_dVarioMaxY, ps.m_dVarioMaxZ);
    SetLimitsFromExtents(*this, ps.m_dExportMinX, ps.m_dExportMinY, ps.m_dExportMinZ, ps.m_dExportMaxX,
                         ps.m_dExportMaxY, ps.m_dExportMaxZ);
    SetLimitsFromExtents(*this, histogramSettings);
    SetLimitsFromExtents(*this, correlationSettings);
}

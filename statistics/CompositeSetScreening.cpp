// The members of CompositeSet that prepare the variogram screening.
#include "data/CompositeSet.h"
#include "data/ProjectSettings.h"
#include "statistics/CCtrlPtDist.h"
#include "statistics/ScreeningCriteria.h"

#include <algorithm>

namespace
{
// Composites a set holds: its count, never more than its array.
INT_PTR LoadedCount(const CompositeSet& set)
{
    return std::clamp<INT_PTR>(set.m_nNbComposites, 0, set.m_aComposites.GetSize());
}

// Leaves one point per distinct value, in ascending order, with the mean
// score of the points that had that value.
void MergeEqualValues(CArray<CControlPt>& points)
{
    const INT_PTR n = points.GetSize();
    INT_PTR nDistinct = 0;
    for (INT_PTR first = 0; first < n;)
    {
        INT_PTR end = first + 1;
        double dScoreSum = points[first].GetWeight();
        while (end < n && points[end].GetValue() == points[first].GetValue())
            dScoreSum += points[end++].GetWeight();
        CControlPt merged = points[first];
        merged.SetWeight(dScoreSum / static_cast<double>(end - first));
        points[nDistinct++] = merged;
        first = end;
    }
    points.SetSize(nDistinct);
}

// The normal-score table of one assay from every composite of the set that
// has a grade of it: a missing value would take the lowest scores from the
// grades. False when it holds fewer than two distinct values, too few to
// interpolate.
bool BuildNormalScoreTable(const CompositeSet& controlSet, INT_PTR nAssay, const ScreeningCriteria& criteria,
                           const AssayInfo& assay, CCtrlPtDist& table)
{
    for (INT_PTR i = 0; i < LoadedCount(controlSet); ++i)
    {
        const Composite& composite = controlSet.m_aComposites[i];
        if (nAssay >= composite.m_aValues.GetSize() ||
            !criteria.CountsAsGrade(assay, composite.m_aValues[nAssay]))
            continue;
        CControlPt point;
        point.SetLocation(composite.m_pos);
        point.SetValue(composite.m_aValues[nAssay]);
        point.SetWeight(1.0);
        table.m_aCtrlPts.Add(point);
    }
    if (table.m_aCtrlPts.IsEmpty())
        return false;
    table.sort();
    table.ComputeCtrlPtsGaussianWeights();
    MergeEqualValues(table.m_aCtrlPts);
    return table.m_aCtrlPts.GetSize() >= 2;
}
} // namespace

void CompositeSet::CalculateNormalScores(const ProjectSettings& settings)
{
    const INT_PTR nAssays = settings.m_aAssays.GetSize();
    const INT_PTR nComposites = LoadedCount(*this);
    const ScreeningCriteria criteria = ScreeningCriteria::ForVariograms(settings);
    for (INT_PTR j = 0; j < nAssays; ++j)
    {
        const bool bExternal = j < settings.m_aUseExternalDistribution.GetSize() &&
                               j < settings.m_aDistributionComposites.GetSize() &&
                               settings.m_aUseExternalDistribution[j] != 0 &&
                               settings.m_aAssays[j].m_bNormalizedVariogram != 0;
        CCtrlPtDist table;
        const bool bTable = BuildNormalScoreTable(bExternal ? settings.m_aDistributionComposites[j] : *this,
                                                  j, criteria, settings.m_aAssays[j], table);
        for (INT_PTR i = 0; i < nComposites; ++i)
        {
            Composite& composite = m_aComposites[i];
            if (composite.m_aNormalScores.GetSize() < nAssays)
                composite.m_aNormalScores.SetSize(nAssays);
            // With fewer than two distinct values every sample gets the median score, 0.
            const bool bHasValue = j < composite.m_aValues.GetSize();
            composite.m_aNormalScores[j] =
                bTable && bHasValue ? table.Normalize(composite.m_aValues[j]) : 0.0;
        }
    }
}

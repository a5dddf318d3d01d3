#include "view/StoredGraphWindow.h"

#include "data/NumericHelpers.h"
#include "data/ProjectSettings.h"
#include "statistics/CorrelationSettings.h"
#include "statistics/GraphExtents.h"

namespace
{
const AssayInfo* AssayAt(int nIndex)
{
    const ProjectSettings& s = g_projectSettings;
    return nIndex >= 0 && nIndex < s.m_aAssays.GetSize() ? &s.m_aAssays[nIndex] : nullptr;
}
} // namespace

void ReadStoredGraphWindow(GraphWindowLimits& limits)
{
    const ProjectSettings& s = g_projectSettings;
    const int nItem = s.m_nActiveItem;
    if (nItem < 0)
        return;
    if (s.m_nGraphKind == 0)
    {
        const AssayInfo* pAssay = AssayAt(nItem);
        const int slot = VariogramSlot(s.m_nVariogramType);
        if (!pAssay || slot < 0)
            return;
        limits = {pAssay->m_dVarioGraphMinX[slot], pAssay->m_dVarioGraphMinY[slot],
                  pAssay->m_dVarioGraphMaxX[slot], pAssay->m_dVarioGraphMaxY[slot]};
    }
    else if (s.m_nGraphKind == 1)
    {
        const AssayInfo* pAssay = AssayAt(nItem / 2);
        const int c = s.m_nHistogramScale;
        if (!pAssay || c < 0 || c > 1)
            return;
        if (nItem % 2 == 0)
        {
            limits = {pAssay->m_dHistGraphMinX[c], pAssay->m_dHistGraphMinY[c], pAssay->m_dHistGraphMaxX[c],
                      pAssay->m_dHistGraphMaxY[c]};
            return;
        }
        ProbabilityToNormalDeviate(0.01 * pAssay->m_dCumGraphMinX[c], &limits.dMinX);
        ProbabilityToNormalDeviate(0.01 * pAssay->m_dCumGraphMaxX[c], &limits.dMaxX);
        limits.dMinY = pAssay->m_dCumGraphMinY[c];
        limits.dMaxY = pAssay->m_dCumGraphMaxY[c];
    }
    else if (s.m_nGraphKind == 2)
    {
        const INT_PTR nScattergram = nItem / 4;
        if (nScattergram >= g_correlationSettings.m_aCorrelations.GetSize())
            return;
        // Maximum X, maximum Y, minimum X, minimum Y of the linear axes, then of the logarithmic ones.
        const double* e = g_correlationSettings.m_aCorrelations[nScattergram].m_dExtents;
        const int v = nItem % 4;
        const int nX = (v & 2) ? 4 : 0;
        const int nY = (v & 1) ? 4 : 0;
        limits = {e[nX + 2], e[nY + 3], e[nX], e[nY + 1]};
    }
}

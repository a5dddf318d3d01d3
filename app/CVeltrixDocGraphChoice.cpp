// The graph the project shows, as the view tool bar chooses it: the kind, the
// item and the variant, each with the graph window stored for it.
#include "app/CVeltrixDoc.h"
#include "app/GraphLists.h"
#include "data/ProjectSettings.h"
#include "platform/core/TraceScope.h"
#include "statistics/CorrelationSettings.h"
#include "view/CVeltrixView.h"
#include "view/StoredGraphWindow.h"

#include <algorithm>

namespace
{
constexpr double kMinimumWidth = 1e-6;

// What the project remembers of each graph kind, and the variant it shows.
struct KindMemory
{
    int ProjectSettings::*pLastItem;
    int ProjectSettings::*pLastVariant;
    int ProjectSettings::*pVariant;
};

constexpr KindMemory kKindMemories[] = {
    {&ProjectSettings::m_nLastVariogram, &ProjectSettings::m_nLastVariogramType,
     &ProjectSettings::m_nVariogramType},
    {&ProjectSettings::m_nLastHistogram, &ProjectSettings::m_nLastHistogramScale,
     &ProjectSettings::m_nHistogramScale},
    {&ProjectSettings::m_nLastScattergram, &ProjectSettings::m_nLastScattergramType,
     &ProjectSettings::m_nScattergramType},
};

bool IsCalculatedKind(int nKind)
{
    return nKind >= kGraphVariogram && nKind <= kGraphScattergram;
}

void FixAxis(double& dMin, double& dMax)
{
    if (dMax + kMinimumWidth <= dMin)
        dMin = dMax + kMinimumWidth;
    if (dMin + kMinimumWidth >= dMax)
        dMax = dMin + kMinimumWidth;
}

void RestoreStoredWindow(ProjectSettings& s)
{
    GraphWindowLimits limits{s.m_dZoomMinX, s.m_dZoomMinY, s.m_dZoomMaxX, s.m_dZoomMaxY};
    ReadStoredGraphWindow(limits);
    s.m_dZoomMinX = limits.dMinX;
    s.m_dZoomMinY = limits.dMinY;
    s.m_dZoomMaxX = limits.dMaxX;
    s.m_dZoomMaxY = limits.dMaxY;
}

bool HasScattergrams()
{
    return g_correlationSettings.m_nNbCorrelations > 0;
}
} // namespace

CVeltrixView* CVeltrixDoc::GraphView() const
{
    return dynamic_cast<CVeltrixView*>(GetFirstView());
}

void CVeltrixDoc::FixWindowAndRedraw()
{
    ProjectSettings& s = g_projectSettings;
    FixAxis(s.m_dZoomMinX, s.m_dZoomMaxX);
    FixAxis(s.m_dZoomMinY, s.m_dZoomMaxY);
    s.m_bZoomExtentsValid = 0;
    s.m_bUpdateZoomLevel = 1;
    if (CVeltrixView* pView = GraphView())
    {
        pView->FollowShownGraph();
        pView->update();
    }
}

void CVeltrixDoc::ChooseGraphKind(int nKind)
{
    TraceScope trace("CVeltrixDoc::ChooseGraphKind(int nKind)");
    CVeltrixView* pView = GraphView();
    if (!pView)
        return;
    ProjectSettings& s = g_projectSettings;
    pView->SwapPropertiesDialog(nKind);
    if (IsCalculatedKind(nKind))
    {
        const KindMemory& memory = kKindMemories[nKind];
        s.m_nGraphKind = nKind;
        // The remembered item may belong to lists that are shorter now.
        s.m_nActiveItem = ClampedGraphItem(s, g_correlationSettings, std::max(s.*memory.pLastItem, 0));
        s.*memory.pVariant = std::max(s.*memory.pLastVariant, 0);
        RestoreStoredWindow(s);
    }
    else
        s.m_nGraphKind = kGraphNone;
    FixWindowAndRedraw();
}

void CVeltrixDoc::ChooseGraphItem(int nItem)
{
    TraceScope trace("CVeltrixDoc::ChooseGraphItem(int nItem)");
    ProjectSettings& s = g_projectSettings;
    if (!IsGraphKindListed(s, s.m_nGraphKind))
        return;
    s.m_nActiveItem = ClampedGraphItem(s, g_correlationSettings, nItem);
    if (s.m_nGraphKind == kGraphVariogram || s.m_nGraphKind == kGraphHistogram ||
        (s.m_nGraphKind == kGraphScattergram && HasScattergrams()))
        s.*kKindMemories[s.m_nGraphKind].pLastItem = s.m_nActiveItem;
    RestoreStoredWindow(s);
    FixWindowAndRedraw();
}

void CVeltrixDoc::ChooseGraphVariant(int nVariant)
{
    TraceScope trace("CVeltrixDoc::ChooseGraphVariant(int nVariant)");
    ProjectSettings& s = g_projectSettings;
    if (!IsGraphKindListed(s, s.m_nGraphKind))
        return;
    s.m_nActiveItem = ClampedGraphItem(s, g_correlationSettings, s.m_nActiveItem);
    if (s.m_nGraphKind == kGraphVariogram)
    {
        // An indicator assay has its absolute variogram only.
        const int nItem = s.m_nActiveItem;
        if (nItem >= 0 && nItem < s.m_aAssays.GetSize() && s.m_aAssays[nItem].m_bUseIndicator)
            nVariant = 0;
        if (nVariant >= 0 && nVariant < Direction::kNbKinds)
        {
            s.m_nVariogramType = nVariant;
            RestoreStoredWindow(s);
        }
        s.m_nLastVariogramType = s.m_nVariogramType;
    }
    else if (s.m_nGraphKind == kGraphHistogram)
    {
        if (nVariant == 0 || nVariant == 1)
        {
            s.m_nHistogramScale = nVariant;
            RestoreStoredWindow(s);
        }
        s.m_nLastHistogramScale = s.m_nHistogramScale;
    }
    else if (s.m_nGraphKind == kGraphScattergram && HasScattergrams())
    {
        s.m_nScattergramType = 0;
        s.m_nLastScattergramType = 0;
        RestoreStoredWindow(s);
    }
    FixWindowAndRedraw();
}

void CVeltrixDoc::ChooseShownGraphAgain()
{
    ProjectSettings& s = g_projectSettings;
    CVeltrixView* pView = GraphView();
    if (!pView || !(s.m_bRefillGraphTypeCombo || s.m_bRefillAssayCombo || s.m_bRefillVarioCombo))
        return;
    s.m_bRefillGraphTypeCombo = s.m_bRefillAssayCombo = s.m_bRefillVarioCombo = 0;
    const int nKind = s.m_nGraphKind;
    if (!IsCalculatedKind(nKind))
    {
        // Nothing is shown: no item, variant or window to choose.
        pView->SwapPropertiesDialog(kGraphNone);
        return;
    }
    if (!IsGraphKindListed(s, nKind))
    {
        s.m_nActiveItem = ClampedGraphItem(s, g_correlationSettings, s.m_nActiveItem);
        return;
    }
    ChooseGraphKind(nKind);
    ChooseGraphItem(s.m_nActiveItem);
    ChooseGraphVariant(ShownGraphVariant(s));
}

void CVeltrixDoc::EndProjectChange()
{
    ChooseShownGraphAgain();
    NotifyProjectChanged();
}

#include "dialogs/analysis/CCorrelogramPropertySheet.h"

#include "data/EnvelopeSet.h"
#include "dialogs/analysis/ScreeningFieldsOf.h"
#include "platform/core/CWaitCursor.h"
#include "platform/core/TraceScope.h"

#include <algorithm>

namespace
{
// A scattergram item of the graph that the removal of pairs left behind
// points at the last scattergram that remains.
int ClampedScattergram(int nItem, int nNbCorrelations)
{
    return std::clamp(nItem, 0, std::max(nNbCorrelations * Correlation::kNbVariants - 1, 0));
}
} // namespace

CCorrelogramPropertySheet::CCorrelogramPropertySheet(const char* pszCaption) : CPropertySheet(pszCaption)
{
    CorrelationSettings& c = m_correlationSettings;
    m_correlationPage.AddTo(*this, c, m_settings);
    m_assayPage.AddTo(*this, m_settings);
    m_extentsPage.AddTo(*this, {&c.m_dMinX, &c.m_dMinY, &c.m_dMinZ, &c.m_dMaxX, &c.m_dMaxY, &c.m_dMaxZ});
    m_screeningPage.AddTo(*this, ScattergramScreeningFields(c, m_digRotation));
}

void CCorrelogramPropertySheet::LoadFromGlobals()
{
    CWaitCursor wait;
    m_correlationSettings = g_correlationSettings;
    m_settings.CopySettingsData(g_projectSettings);
    m_digRotation = g_envelopeSet.m_digRotation;
}

void CCorrelogramPropertySheet::ApplyToGlobals()
{
    TraceScope trace("CCorrelogramPropertySheet::ApplyToGlobals()");
    g_envelopeSet.m_digRotation = m_digRotation;
    g_projectSettings.CopySettingsData(m_settings);
    g_correlationSettings = m_correlationSettings;

    CorrelationSettings& c = g_correlationSettings;
    c.m_bSettingsDefined = 1;
    c.m_nNbCorrelations = static_cast<int>(c.m_aCorrelations.GetSize());
    for (INT_PTR i = 0; i < c.m_aCorrelations.GetSize(); ++i)
        c.m_aCorrelations[i].ClearStatistics();
    ProjectSettings& s = g_projectSettings;
    s.m_bScattergramsCalculated = 0;
    if (s.m_nGraphKind == 2)
        s.m_nActiveItem = ClampedScattergram(s.m_nActiveItem, c.m_nNbCorrelations);
    s.m_nLastScattergram = ClampedScattergram(s.m_nLastScattergram, c.m_nNbCorrelations);
}

#include "dialogs/analysis/CHistogramPropertySheet.h"

#include "data/EnvelopeSet.h"
#include "dialogs/analysis/ScreeningFieldsOf.h"
#include "platform/core/CWaitCursor.h"
#include "platform/core/TraceScope.h"

#include <algorithm>

CHistogramPropertySheet::CHistogramPropertySheet(const char* pszCaption) : CPropertySheet(pszCaption)
{
    m_assayPage.AddTo(*this, m_settings);
    HistogramSettings& h = m_histogramSettings;
    m_extentsPage.AddTo(*this, {&h.m_dMinX, &h.m_dMinY, &h.m_dMinZ, &h.m_dMaxX, &h.m_dMaxY, &h.m_dMaxZ});
    m_screeningPage.AddTo(*this, HistogramScreeningFields(h, m_digRotation));
}

void CHistogramPropertySheet::LoadFromGlobals()
{
    CWaitCursor wait;
    m_digRotation = g_envelopeSet.m_digRotation;
    m_histogramSettings = g_histogramSettings;
    m_settings.CopySettingsData(g_projectSettings);
}

void CHistogramPropertySheet::ApplyToGlobals()
{
    TraceScope trace("CHistogramPropertySheet::ApplyToGlobals()");
    g_envelopeSet.m_digRotation = m_digRotation;
    g_projectSettings.CopySettingsData(m_settings);
    g_histogramSettings = m_histogramSettings;

    g_histogramSettings.m_bSettingsDefined = 1;
    g_projectSettings.m_bHistogramsCalculated = 0;
    CArray<AssayInfo>& assays = g_projectSettings.m_aAssays;
    const INT_PTR nAssays = std::min<INT_PTR>(g_projectSettings.m_nNbAssays, assays.GetSize());
    for (INT_PTR i = 0; i < nAssays; ++i)
        assays[i].ClearHistogramResults();
}

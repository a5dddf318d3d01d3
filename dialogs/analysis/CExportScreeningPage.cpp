#include "dialogs/analysis/CExportScreeningPage.h"

#include "dialogs/analysis/CSettingsPropertySheet.h"
#include "platform/core/TraceScope.h"

CExportScreeningPage::CExportScreeningPage()
    : CSettingsSampleScreeningPage(ScreeningPageVariant::CompositeExport())
{
}

CExportScreeningPage::~CExportScreeningPage() = default;

BOOL CExportScreeningPage::OnSetActive()
{
    TraceScope trace("CExportScreeningPage::OnSetActive()");
    m_strExportFile = m_pSheet->m_settings.m_strExportFile;
    return CSettingsSampleScreeningPage::OnSetActive();
}

BOOL CExportScreeningPage::OnKillActive()
{
    TraceScope trace("CExportScreeningPage::OnKillActive()");
    if (!CSettingsSampleScreeningPage::OnKillActive())
        return FALSE;
    m_pSheet->m_settings.m_strExportFile = m_strExportFile;
    return TRUE;
}

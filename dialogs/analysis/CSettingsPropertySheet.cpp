#include "dialogs/analysis/CSettingsPropertySheet.h"

#include "data/CompositeSet.h"
#include "data/EnvelopeSet.h"
#include "dialogs/analysis/CSettingsAssayPage.h"
#include "dialogs/analysis/CSettingsBoundingPage.h"
#include "dialogs/analysis/CSettingsDirectionPage.h"
#include "dialogs/analysis/CSettingsSampleScreeningPage.h"
#include "dialogs/analysis/CSettingsVariogramPage.h"
#include "dialogs/analysis/ScreeningFieldsOf.h"
#include "platform/core/CWaitCursor.h"
#include "platform/core/MessageBox.h"
#include "platform/core/TraceScope.h"
#include "statistics/VariogramSettingsChanges.h"

#include <algorithm>
#include <iterator>
#include <memory>

CSettingsPropertySheet::CSettingsPropertySheet(const char* pszCaption, QWidget* pParentWnd, UINT iSelectPage)
    : CPropertySheet(pszCaption, pParentWnd, iSelectPage)
{
}

CSettingsPropertySheet::~CSettingsPropertySheet() = default;

void CSettingsPropertySheet::RunVariogramSettings()
{
    TraceScope trace("CSettingsPropertySheet::RunVariogramSettings()");
    // The pages go before the wait cursor ends, also when an exception leaves.
    CWaitCursor wait;
    auto pAssayPage = std::make_unique<CSettingsAssayPage>();
    auto pBoundingPage = std::make_unique<CSettingsBoundingPage>();
    auto pDirectionPage = std::make_unique<CSettingsDirectionPage>();
    auto pVariogramPage = std::make_unique<CSettingsVariogramPage>();
    auto pScreeningPage = std::make_unique<CSettingsSampleScreeningPage>();
    m_pAssayPage = pAssayPage.get();
    m_pBoundingPage = pBoundingPage.get();
    m_pDirectionPage = pDirectionPage.get();
    m_pVariogramPage = pVariogramPage.get();
    m_pScreeningPage = pScreeningPage.get();
    m_pAssayPage->m_pSheet = this;
    m_pBoundingPage->m_pSheet = this;
    m_pDirectionPage->m_pSheet = this;
    m_pVariogramPage->m_pSheet = this;

    m_settings.CopySettingsData(g_projectSettings);
    m_digRotation = g_envelopeSet.m_digRotation;
    // New directions take the project's colours, which the settings copy leaves out.
    std::copy(std::begin(g_projectSettings.m_acrDirectionColours),
              std::end(g_projectSettings.m_acrDirectionColours),
              std::begin(m_settings.m_acrDirectionColours));

    AddPage(m_pAssayPage);
    AddPage(m_pDirectionPage);
    AddPage(m_pBoundingPage);
    m_pScreeningPage->AddTo(*this, VariogramScreeningFields(m_settings, m_digRotation));

    const CArray<AssayInfo>& assays = m_settings.m_aAssays;
    ShowAdvancedPage(assays.GetSize() > 0 &&
                     (assays[0].m_bRelativeVariogram || assays[0].m_bNormalizedVariogram));

    if (DoModal() == IDOK)
        ApplyToProject();

    while (GetPageCount() > 0)
        RemovePage(0);
    m_pAssayPage = nullptr;
    m_pBoundingPage = nullptr;
    m_pDirectionPage = nullptr;
    m_pVariogramPage = nullptr;
    m_pScreeningPage = nullptr;
}

void CSettingsPropertySheet::ShowAdvancedPage(bool bShow)
{
    if (bShow && GetPageCount() == 4)
        AddPage(m_pVariogramPage);
    else if (!bShow && GetPageCount() == 5)
        RemovePage(m_pVariogramPage);
}

BOOL CSettingsPropertySheet::OnQueryOk()
{
    // The composite export runs this sheet too, with pages of its own and no cells.
    if (m_pAssayPage == nullptr)
        return TRUE;
    if (const CString strNotice = RelativeVariogramCellLimitNotice(m_settings); !strNotice.IsEmpty())
        AfxMessageBox(strNotice, MB_ICONINFORMATION);
    return TRUE;
}

void CSettingsPropertySheet::ApplyToProject()
{
    g_projectSettings.m_aUseExternalDistribution.RemoveAll();
    g_projectSettings.m_aDistributionComposites.RemoveAll();
    g_projectSettings.m_aUseExternalDistribution.SetSize(m_settings.m_aUseExternalDistribution.GetSize());
    g_projectSettings.m_aDistributionComposites.SetSize(m_settings.m_aDistributionComposites.GetSize());
    for (INT_PTR i = 0; i < m_settings.m_aUseExternalDistribution.GetSize(); ++i)
        g_projectSettings.m_aUseExternalDistribution[i] = m_settings.m_aUseExternalDistribution[i];
    for (INT_PTR i = 0; i < m_settings.m_aDistributionComposites.GetSize(); ++i)
        g_projectSettings.m_aDistributionComposites[i] = m_settings.m_aDistributionComposites[i];

    g_envelopeSet.m_digRotation = m_digRotation;
    g_projectSettings.CopySettingsData(m_settings);
    ApplyVariogramSettings(g_projectSettings, g_compositeSet.m_nNbAssays);
}

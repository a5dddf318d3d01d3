#include "dialogs/analysis/CSettingsPropertySheet.h"

#include "data/CompositeSet.h"
#include "data/EnvelopeSet.h"
#include "dialogs/analysis/CSettingsBoundingPage.h"
#include "dialogs/analysis/CSettingsDirectionPage.h"
#include "dialogs/analysis/CSettingsSampleScreeningPage.h"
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
    auto pDirectionPage = std::make_unique<CSettingsDirectionPage>();
    auto pBoundingPage = std::make_unique<CSettingsBoundingPage>();
    auto pScreeningPage = std::make_unique<CSettingsSampleScreeningPage>();
    m_pDirectionPage = pDirectionPage.get();
    m_pBoundingPage = pBoundingPage.get();
    m_pScreeningPage = pScreeningPage.get();
    m_pDirectionPage->m_pSheet = this;
    m_pBoundingPage->m_pSheet = this;

    m_settings.CopySettingsData(g_projectSettings);
    m_digRotation = g_envelopeSet.m_digRotation;
    // New directions take the project's colours, which the settings copy leaves out.
    std::copy(std::begin(g_projectSettings.m_acrDirectionColours),
              std::end(g_projectSettings.m_acrDirectionColours),
              std::begin(m_settings.m_acrDirectionColours));

    AddPage(m_pDirectionPage);
    AddPage(m_pBoundingPage);
    m_pScreeningPage->AddTo(*this, VariogramScreeningFields(m_settings, m_digRotation));

    if (DoModal() == IDOK)
        ApplyToProject();

    while (GetPageCount() > 0)
        RemovePage(0);
    m_pDirectionPage = nullptr;
    m_pBoundingPage = nullptr;
    m_pScreeningPage = nullptr;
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

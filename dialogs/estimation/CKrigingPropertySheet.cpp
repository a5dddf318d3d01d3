#include "dialogs/estimation/CKrigingPropertySheet.h"

#include "data/BlockModel.h"
#include "data/EnvelopeSet.h"
#include "data/GridLimits.h"
#include "data/ProjectSettings.h"
#include "kriging/BlockModelDerivation.h"
#include "platform/core/CWaitCursor.h"
#include "platform/core/MessageBox.h"
#include "platform/core/TraceScope.h"

CKrigingPropertySheet::CKrigingPropertySheet(const char* pszCaption) : CPropertySheet(pszCaption)
{
    // The tabs in their order.
    m_krigingPage.AddTo(*this);
    m_variablePage.AddTo(*this);
    m_blockGridPage.AddTo(*this);
    m_variogramsPage.SetModels(m_settings.m_nKrigingType, m_settings.m_aVariograms);
    AddPage(&m_variogramsPage);
    m_limitsPage.AddTo(*this);
    m_ellipsoidPage.AddTo(*this);
    m_outputPage.AddTo(*this);
}

void CKrigingPropertySheet::LoadFromGlobals()
{
    CWaitCursor wait;
    g_krigeSettings.m_nNumVariables = g_projectSettings.m_nNbAssays;
    m_settings = g_krigeSettings;
    m_digRotation = g_envelopeSet.m_digRotation;
    // The stored type, so that stored cokriging settings show their three models.
    m_variogramsPage.SetModels(m_settings.m_nKrigingType, m_settings.m_aVariograms);
}

void CKrigingPropertySheet::ApplyToGlobals()
{
    TraceScope trace("CKrigingPropertySheet::ApplyToGlobals()");
    g_krigeSettings = m_settings;
    g_envelopeSet.m_digRotation = m_digRotation;
    g_krigeSettings.m_bSettingsDefined = 1;
    DeriveBlockModel(g_krigeSettings, g_blockModel);
}

BOOL CKrigingPropertySheet::OnQueryOk()
{
    KrigeSettings settings = m_settings;
    BlockModel model;
    DeriveBlockModel(settings, model);
    if (settings.HoldsTogether() && BlockModel::IsUsableGrid(model))
        return TRUE;
    CString strText;
    strText.Format(
        "The block model, with a border as wide as the search ellipsoid, would hold more than %lld "
        "blocks or %lld rows of blocks. Please make the block grid or the search ellipsoid smaller.",
        static_cast<long long>(kMaxGridBlocks), static_cast<long long>(kMaxGridRows));
    AfxMessageBox(strText, MB_ICONEXCLAMATION);
    return FALSE;
}

#include "dialogs/estimation/CKrigingPropertySheet.h"

#include "data/BlockModel.h"
#include "data/EnvelopeSet.h"
#include "data/GridLimits.h"
#include "data/ProjectSettings.h"
#include "kriging/BlockModelDerivation.h"
#include "kriging/OutputBlockLine.h"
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
    DeriveBlockModel(g_krigeSettings, g_blockModel, g_projectSettings.m_nInputDataType);
}

namespace
{
// The layout stays the user's: a file read with it may expect its columns as they are.
void WarnOfIndicesWiderThanTheirColumns(const KrigeSettings& settings)
{
    const long long nIndex = IndexWiderThanItsColumn(settings);
    if (nIndex == 0)
        return;
    CString strText;
    strText.Format("The block indices of this grid reach %lld, wider than the index columns of the output "
                   "block file: they would be written as asterisks.\nThe columns are widened with Format ... "
                   "on the Output page.",
                   nIndex);
    AfxMessageBox(strText, MB_OK | MB_ICONEXCLAMATION);
}
} // namespace

BOOL CKrigingPropertySheet::OnQueryOk()
{
    KrigeSettings settings = m_settings;
    BlockModel model;
    DeriveBlockModel(settings, model, g_projectSettings.m_nInputDataType);
    if (settings.HoldsTogether() && BlockModel::IsUsableGrid(model))
    {
        WarnOfIndicesWiderThanTheirColumns(settings);
        return TRUE;
    }
    CString strText;
    strText.Format(
        "The block model, with a border as wide as the search ellipsoid, would hold more than %lld "
        "blocks or %lld rows of blocks. Please make the block grid or the search ellipsoid smaller.",
        static_cast<long long>(kMaxGridBlocks), static_cast<long long>(kMaxGridRows));
    AfxMessageBox(strText, MB_ICONEXCLAMATION);
    return FALSE;
}

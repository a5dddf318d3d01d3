#include "dialogs/analysis/CExportScreeningPage.h"

#include "data/CDialogRotationParams.h"
#include "data/FileOpenMessage.h"
#include "dialogs/analysis/CSettingsPropertySheet.h"
#include "dialogs/estimation/CFormatOutputDialog.h"
#include "platform/core/CFileDialog.h"
#include "platform/core/FileOpen.h"
#include "platform/core/MessageBox.h"
#include "platform/core/TraceScope.h"

#include <cstdio>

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

void CExportScreeningPage::OnExportBrowseButton()
{
    TraceScope trace("CExportScreeningPage::OnExportBrowseButton()");
    CFileDialog dialog(FALSE, "cmp", nullptr, OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT,
                       "Composite Dataset Files (*.dat; *.cmp)|*.dat; *.cmp|All Files (*.*)|*.*||");
    dialog.m_ofn.lpstrTitle = "Save Composite Dataset File";
    if (dialog.DoModal() != IDOK)
        return;
    m_strExportFile = dialog.GetPathName();
    if (CanWriteFile(m_strExportFile))
    {
        m_pSheet->m_settings.m_strExportFile = m_strExportFile;
        return;
    }
    ShowErrorOpeningFile(m_strExportFile, MB_ICONEXCLAMATION);
    m_strExportFile.Empty();
}

void CExportScreeningPage::OnExportFormatButton()
{
    TraceScope trace("CExportScreeningPage::OnExportFormatButton()");
    ColumnLayout& layout = m_pSheet->m_settings.m_exportColumnLayout;
    CFormatOutputDialog dialog(this);
    dialog.m_astrFieldNames = layout.m_astrNames;
    dialog.m_anPositions = layout.m_anPositions;
    dialog.m_anLengths = layout.m_anLengths;
    dialog.m_anDecimals = layout.m_anDecimals;
    dialog.m_bShowRotate = 1;
    if (dialog.DoModal() == IDCANCEL)
        return;
    if (dialog.m_bRotate && EditRotation(m_pSheet->m_exportRotation) == IDCANCEL)
        return;
    const auto CopyBack = [](const CArray<LONG, LONG>& aEdited, CArray<LONG, LONG>& aLayout)
    {
        for (INT_PTR i = 0; i < aEdited.GetSize() && i < aLayout.GetSize(); ++i)
            aLayout[i] = aEdited[i];
    };
    CopyBack(dialog.m_anPositions, layout.m_anPositions);
    CopyBack(dialog.m_anLengths, layout.m_anLengths);
    CopyBack(dialog.m_anDecimals, layout.m_anDecimals);
}

#include "platform/core/ProgressDialog.h"

#include "platform/core/Globals.h"
#include "platform/core/UserInteraction.h"

ProgressDialog::ProgressDialog(UINT nIDTemplate, const CString& strTitle, ProgressCancel cancel)
    : ProgressDialog(nIDTemplate, cancel)
{
    SetWindowText(strTitle);
}

ProgressDialog::ProgressDialog(UINT nIDTemplate, ProgressCancel cancel)
{
    if (!IsGuiThread())
        return;
    ProgressWindowSetup setup;
    setup.nIDTemplate = nIDTemplate;
    setup.cancel = cancel;
    setup.onEscape = []
    {
        g_bCancelRequested = 1;
        NoteEscapeKey();
    };
    m_pWindow = GetUserInteraction().CreateProgressWindow(setup);
    UpdateData(FALSE);
}

BOOL ProgressDialog::ShowWindow(int nCmdShow)
{
    if (!m_pWindow)
        return FALSE;
    if (nCmdShow == SW_HIDE)
    {
        m_pWindow->Show(false);
        PumpPendingEvents(true);
    }
    else
        ShowOnScreen(*m_pWindow);
    return TRUE;
}

void ProgressDialog::SetWindowText(const CString& strTitle)
{
    if (!m_pWindow)
        return;
    m_pWindow->SetTitle(strTitle);
    PumpPendingEvents();
}

BOOL ProgressDialog::UpdateData(BOOL bSaveAndValidate)
{
    if (!m_pWindow)
        return FALSE;
    if (!bSaveAndValidate)
    {
        m_pWindow->SetText(m_strText);
        PumpPendingEvents();
    }
    return TRUE;
}

BOOL ProgressDialog::DestroyWindow()
{
    if (!m_pWindow)
        return FALSE;
    m_pWindow.reset();
    return TRUE;
}

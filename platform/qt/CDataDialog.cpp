#include "platform/qt/CDataDialog.h"

#include "platform/qt/CDataExchange.h"
#include "platform/qt/DialogControls.h"

#include <QWidget>

BOOL CDataDialog::UpdateData(BOOL bSaveAndValidate)
{
    CDataExchange dx(m_window, bSaveAndValidate);
    try
    {
        DoDataExchange(&dx);
    }
    catch (const CUserException&)
    {
        return FALSE;
    }
    return TRUE;
}

QWidget* CDataDialog::GetDlgItem(int nID) const
{
    return FindControl(m_window, nID);
}

void CDataDialog::SetDlgItemText(int nID, const CString& strText)
{
    if (QWidget* pControl = GetDlgItem(nID))
        SetControlText(*pControl, strText);
}

CString CDataDialog::GetDlgItemText(int nID) const
{
    const QWidget* pControl = GetDlgItem(nID);
    return pControl ? GetControlText(*pControl) : CString();
}

void CDataDialog::EnsureControls()
{
    if (m_bControlsCreated)
        return;
    m_bControlsCreated = true;
    CreateControls();
}

BOOL CDataDialog::OnInitDialog()
{
    UpdateData(FALSE);
    return TRUE;
}

void CDataDialog::DoDataExchange(CDataExchange*) {}

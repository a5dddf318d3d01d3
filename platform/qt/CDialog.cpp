#include "platform/qt/CDialog.h"

#include "platform/core/MessageBox.h"

#include <QPushButton>

CDialog::CDialog(UINT nIDTemplate, QWidget* pParentWnd) : QDialog(pParentWnd), CDataDialog(*this, nIDTemplate)
{
}

INT_PTR CDialog::DoModal()
{
    EnsureControls();
    OnInitDialog();
    return exec();
}

BOOL CDialog::Create(QWidget* pParentWnd)
{
    if (pParentWnd)
        setParent(pParentWnd, windowFlags());
    EnsureControls();
    OnInitDialog();
    return TRUE;
}

void CDialog::EndDialog(int nResult)
{
    done(nResult);
}

void CDialog::SetDefID(int nID)
{
    if (auto* pButton = qobject_cast<QPushButton*>(GetDlgItem(nID)))
        pButton->setDefault(true);
}

void CDialog::OnOK()
{
    if (UpdateData(TRUE))
        EndDialog(IDOK);
}

void CDialog::OnCancel()
{
    EndDialog(IDCANCEL);
}

void CDialog::accept()
{
    OnOK();
}

void CDialog::reject()
{
    OnCancel();
}

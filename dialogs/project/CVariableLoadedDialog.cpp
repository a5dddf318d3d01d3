#include "dialogs/project/CVariableLoadedDialog.h"

#include "platform/core/MessageBox.h"
#include "platform/core/TraceScope.h"
#include "platform/qt/CDataExchange.h"
#include "platform/qt/DialogControls.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

CVariableLoadedDialog::CVariableLoadedDialog(QWidget* pParentWnd) : CDialog(IDD, pParentWnd) {}

void CVariableLoadedDialog::CreateControls()
{
    setWindowTitle(QStringLiteral("Defined Variable Properties"));
    auto* pLayout = new QGridLayout(this);
    pLayout->addWidget(MakeStatic(this, IDC_STATIC, "Field Name"), 0, 0);
    pLayout->addWidget(MakeEdit(this, IDC_FIELD_NAME), 0, 1);
    pLayout->addWidget(MakeStatic(this, IDC_STATIC, "Default Value"), 1, 0);
    pLayout->addWidget(MakeEdit(this, IDC_DEFAULT_VALUE), 1, 1);
    pLayout->addWidget(MakeStatic(this, IDC_STATIC, "Missing Value"), 2, 0);
    pLayout->addWidget(MakeEdit(this, IDC_MISSING_VALUE), 2, 1);
    auto* pButtons = new QVBoxLayout;
    pButtons->addWidget(MakeOkButton(*this));
    pButtons->addWidget(MakeCancelButton(*this));
    pButtons->addStretch(1);
    pLayout->addLayout(pButtons, 0, 2, 3, 1);
}

void CVariableLoadedDialog::DoDataExchange(CDataExchange* pDX)
{
    DDX_Text(pDX, IDC_DEFAULT_VALUE, m_dDefault);
    DDX_Text(pDX, IDC_FIELD_NAME, m_strName);
    DDV_MaxChars(pDX, m_strName, kMaxNameLength);
    DDX_Text(pDX, IDC_MISSING_VALUE, m_dMissing);
}

BOOL CVariableLoadedDialog::OnInitDialog()
{
    TraceScope trace("CVariableLoadedDialog::OnInitDialog()");
    return CDialog::OnInitDialog();
}

void CVariableLoadedDialog::OnOK()
{
    TraceScope trace("CVariableLoadedDialog::OnOK()");
    if (!UpdateData(TRUE))
        return;
    CString strName = m_strName;
    strName.Trim();
    for (const CString& strOther : m_astrNames)
        if (strOther == strName)
        {
            CString strMessage;
            strMessage.Format("A variable named %s already exists.", strName.GetString());
            AfxMessageBox(strMessage, MB_OK | MB_ICONEXCLAMATION);
            return;
        }
    EndDialog(IDOK);
}

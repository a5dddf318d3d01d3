#include "dialogs/analysis/CInfoEntryDialog.h"

#include "platform/core/MessageBox.h"
#include "platform/core/TraceScope.h"
#include "platform/qt/CDataExchange.h"
#include "platform/qt/DialogControls.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

CInfoEntryDialog::CInfoEntryDialog(QWidget* pParentWnd) : CDialog(IDD, pParentWnd) {}

bool CInfoEntryDialog::ConfirmReplace(const CString& strName)
{
    CString strQuestion;
    strQuestion.Format("A variogram named %s is already saved.\nReplace the existing variogram?",
                       strName.GetString());
    return AfxMessageBox(strQuestion, MB_YESNO | MB_ICONQUESTION) == IDYES;
}

void CInfoEntryDialog::CreateControls()
{
    setWindowTitle(QStringLiteral("Veltrix+"));
    auto* pLayout = new QGridLayout(this);
    pLayout->addWidget(MakeStatic(this, IDC_PROMPT, "This is a title to be set"), 0, 0);
    pLayout->addWidget(MakeEdit(this, IDC_VALUE), 1, 0);
    auto* pButtons = new QVBoxLayout;
    pButtons->addWidget(MakeOkButton(*this));
    pButtons->addWidget(MakeCancelButton(*this));
    pButtons->addStretch(1);
    pLayout->addLayout(pButtons, 0, 1, 2, 1);
}

void CInfoEntryDialog::DoDataExchange(CDataExchange* pDX)
{
    DDX_Text(pDX, IDC_VALUE, m_strValue);
    DDX_Text(pDX, IDC_PROMPT, m_strPrompt);
}

BOOL CInfoEntryDialog::OnInitDialog()
{
    TraceScope trace("CInfoEntryDialog::OnInitDialog()");
    return CDialog::OnInitDialog();
}

void CInfoEntryDialog::OnOK()
{
    TraceScope trace("CInfoEntryDialog::OnOK()");
    if (!UpdateData(TRUE))
        return;
    for (const CString& strName : m_aNames)
        if (strName == m_strValue)
        {
            if (!ConfirmReplace(m_strValue))
                return;
            break;
        }
    EndDialog(IDOK);
}

#include "dialogs/analysis/CVariogramSaveDialog.h"

#include "data/ProjectSettings.h"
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

CVariogramSaveDialog::CVariogramSaveDialog(QWidget* pParentWnd) : CDialog(IDD, pParentWnd) {}

void CVariogramSaveDialog::CreateControls()
{
    setWindowTitle(QStringLiteral("Save Variogram"));
    auto* pLayout = new QGridLayout(this);
    pLayout->addWidget(MakeStatic(this, IDC_STATIC, "Variogram Name"), 0, 0);
    pLayout->addWidget(MakeEdit(this, IDC_NAME), 1, 0);
    auto* pButtons = new QVBoxLayout;
    pButtons->addWidget(MakeOkButton(*this));
    pButtons->addWidget(MakeCancelButton(*this));
    pButtons->addStretch(1);
    pLayout->addLayout(pButtons, 0, 1, 2, 1);
}

void CVariogramSaveDialog::DoDataExchange(CDataExchange* pDX)
{
    DDX_Text(pDX, IDC_NAME, m_strName);
    DDV_MaxChars(pDX, m_strName, kMaxNameLength);
}

BOOL CVariogramSaveDialog::OnInitDialog()
{
    TraceScope trace("CVariogramSaveDialog::OnInitDialog()");
    m_strName = "New Variogram";
    m_nIndex = -1;
    return CDialog::OnInitDialog();
}

void CVariogramSaveDialog::OnOK()
{
    TraceScope trace("CVariogramSaveDialog::OnOK()");
    if (!UpdateData(TRUE))
        return;
    m_strName.Trim();
    if (m_strName.IsEmpty())
    {
        AfxMessageBox("You must enter a name for the variogram.");
        return;
    }
    const CArray<Variogram>& library = g_projectSettings.m_aSavedVariograms;
    m_nIndex = static_cast<int>(library.GetSize());
    for (INT_PTR i = 0; i < library.GetSize(); ++i)
        if (library[i].m_strName == m_strName)
        {
            if (!CInfoEntryDialog::ConfirmReplace(m_strName))
                return;
            m_nIndex = static_cast<int>(i);
            break;
        }
    EndDialog(IDOK);
}

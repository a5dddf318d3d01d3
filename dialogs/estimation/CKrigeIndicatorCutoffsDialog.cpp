#include "dialogs/estimation/CKrigeIndicatorCutoffsDialog.h"

#include "platform/core/TraceScope.h"
#include "platform/qt/CDataExchange.h"
#include "platform/qt/DialogControls.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

CKrigeIndicatorCutoffsDialog::CKrigeIndicatorCutoffsDialog(QWidget* pParentWnd) : CDialog(IDD, pParentWnd) {}

void CKrigeIndicatorCutoffsDialog::CreateControls()
{
    setWindowTitle(QStringLiteral("Mean Indicator Cutoffs"));
    auto* pLayout = new QGridLayout(this);
    pLayout->addWidget(MakeStatic(this, IDC_STATIC, "Number of Cutoffs (max 24)"), 0, 0);
    pLayout->addWidget(MakeEdit(this, IDC_NUMBER_CUTOFFS_EDIT), 0, 1);
    // Two columns of twelve rows.
    constexpr int kRowsPerColumn = kMaxCutoffs / 2;
    for (int k = 1; k <= kMaxCutoffs; ++k)
    {
        CString strLabel;
        strLabel.Format("Cutoff #%d", k);
        const int nRow = 1 + (k - 1) % kRowsPerColumn;
        const int nColumn = 2 * ((k - 1) / kRowsPerColumn);
        pLayout->addWidget(MakeStatic(this, IDC_FIRST_CUTOFF_LABEL + k - 1, strLabel.GetString()), nRow,
                           nColumn);
        pLayout->addWidget(MakeEdit(this, IDC_FIRST_CUTOFF_EDIT + k - 1), nRow, nColumn + 1);
    }
    auto* pButtons = new QVBoxLayout;
    pButtons->addWidget(MakeOkButton(*this));
    pButtons->addWidget(MakeCancelButton(*this));
    pButtons->addStretch(1);
    pLayout->addLayout(pButtons, 0, 4, kRowsPerColumn + 1, 1);

    connect(qobject_cast<QLineEdit*>(GetDlgItem(IDC_NUMBER_CUTOFFS_EDIT)), &QLineEdit::textChanged, this,
            [this] { OnChangeNumberCutoffsEdit(); });
}

void CKrigeIndicatorCutoffsDialog::DoDataExchange(CDataExchange* pDX)
{
    DDX_Text(pDX, IDC_NUMBER_CUTOFFS_EDIT, m_nNumCutoffs);
    DDV_MinMaxInt(pDX, m_nNumCutoffs, 1, kMaxCutoffs);
    for (int k = 0; k < kMaxCutoffs; ++k)
        DDX_Text(pDX, IDC_FIRST_CUTOFF_EDIT + k, m_adRowValues[k]);
}

BOOL CKrigeIndicatorCutoffsDialog::OnInitDialog()
{
    TraceScope trace("CKrigeIndicatorCutoffsDialog::OnInitDialog()");
    CDialog::OnInitDialog();
    m_adRowValues = m_adCutoffs;
    UpdateData(FALSE);
    SetActiveControls();
    return TRUE;
}

void CKrigeIndicatorCutoffsDialog::SetActiveControls()
{
    TraceScope trace("CKrigeIndicatorCutoffsDialog::SetActiveControls()");
    // Row 1 stays enabled whatever the count says.
    for (int k = 2; k <= kMaxCutoffs; ++k)
    {
        const bool bInUse = k <= m_nNumCutoffs;
        GetDlgItem(IDC_FIRST_CUTOFF_LABEL + k - 1)->setEnabled(bInUse);
        GetDlgItem(IDC_FIRST_CUTOFF_EDIT + k - 1)->setEnabled(bInUse);
    }
}

void CKrigeIndicatorCutoffsDialog::OnChangeNumberCutoffsEdit()
{
    TraceScope trace("CKrigeIndicatorCutoffsDialog::OnChangeNumberCutoffsEdit()");
    if (!UpdateData(TRUE))
        return;
    SetActiveControls();
    UpdateData(FALSE);
}

void CKrigeIndicatorCutoffsDialog::OnOK()
{
    TraceScope trace("CKrigeIndicatorCutoffsDialog::OnOK()");
    if (!UpdateData(TRUE))
        return;
    // The rows beyond the count keep their values too.
    m_adCutoffs = m_adRowValues;
    CDialog::OnOK();
}

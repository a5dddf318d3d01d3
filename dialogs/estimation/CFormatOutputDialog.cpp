#include "dialogs/estimation/CFormatOutputDialog.h"

#include "platform/core/TraceScope.h"
#include "platform/qt/DialogControls.h"

#include <QWidget>

CFormatOutputDialog::CFormatOutputDialog(QWidget* pParentWnd)
    : CDialog(IDD, pParentWnd), OutputLayoutEditor(static_cast<CDataDialog&>(*this), {1, true})
{
}

void CFormatOutputDialog::CreateControls()
{
    BuildLayoutDialog(*this, "Rotate the output coordinates", IDC_DECIMAL_EDIT,
                      {[this] { OnSelectButton(); }, [this] { OnSelchangeFieldCombo(); },
                       [this] { OnKillfocusFileDisplay(); }, [this] { OnKillfocusPositionEdit(); },
                       [this] { OnKillfocusLengthEdit(); }});
    OnEditLeft(*this, IDC_DECIMAL_EDIT, [this] { OnKillfocusDecimalEdit(); });
    FindLayoutControls();
}

void CFormatOutputDialog::DoDataExchange(CDataExchange* pDX)
{
    ExchangeLayout(pDX);
}

BOOL CFormatOutputDialog::OnInitDialog()
{
    TraceScope trace("CFormatOutputDialog::OnInitDialog()");
    CDialog::OnInitDialog();
    StartDisplay();
    FillFieldList();
    ShowFirstField();
    GetDlgItem(IDC_ROTATE_CHECK)->setVisible(m_bShowRotate != 0);
    return TRUE;
}

void CFormatOutputDialog::UpdateTextPattern()
{
    TraceScope trace("CFormatOutputDialog::UpdateTextPattern()");
    ComposeDisplay();
}

void CFormatOutputDialog::OnSelchangeFieldCombo()
{
    TraceScope trace("CFormatOutputDialog::OnSelchangeFieldCombo()");
    ShowSelectedField();
}

void CFormatOutputDialog::OnKillfocusPositionEdit()
{
    TraceScope trace("CFormatOutputDialog::OnKillfocusPositionEdit()");
    StoreShownValues(true);
}

void CFormatOutputDialog::OnKillfocusLengthEdit()
{
    TraceScope trace("CFormatOutputDialog::OnKillfocusLengthEdit()");
    StoreShownValues(true);
}

void CFormatOutputDialog::OnKillfocusDecimalEdit()
{
    TraceScope trace("CFormatOutputDialog::OnKillfocusDecimalEdit()");
    StoreShownValues(false);
}

void CFormatOutputDialog::OnKillfocusFileDisplay()
{
    TraceScope trace("CFormatOutputDialog::OnKillfocusFileDisplay()");
    TakeDisplaySelection();
}

void CFormatOutputDialog::OnSelectButton()
{
    TraceScope trace("CFormatOutputDialog::OnSelectButton()");
    SelectFromDisplay();
}

void CFormatOutputDialog::OnOK()
{
    TraceScope trace("CFormatOutputDialog::OnOK()");
    CDialog::OnOK();
}

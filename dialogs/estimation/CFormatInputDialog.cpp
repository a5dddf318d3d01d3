#include "dialogs/estimation/CFormatInputDialog.h"

#include "data/FixedColumnText.h"
#include "platform/core/FileOpen.h"
#include "platform/core/TraceScope.h"

CFormatInputDialog::CFormatInputDialog(QWidget* pParentWnd)
    : CDialog(IDD, pParentWnd), InputLayoutEditor(static_cast<CDataDialog&>(*this))
{
}

void CFormatInputDialog::CreateControls()
{
    BuildLayoutDialog(*this, "Rotate the input coordinates", 0,
                      {[this] { OnSelectButton(); }, [this] { OnSelchangeFieldCombo(); },
                       [this] { OnKillfocusFileDisplay(); }, [this] { OnKillfocusPositionEdit(); },
                       [this] { OnKillfocusLengthEdit(); }});
    FindLayoutControls();
}

void CFormatInputDialog::DoDataExchange(CDataExchange* pDX)
{
    ExchangeLayout(pDX);
}

BOOL CFormatInputDialog::OnInitDialog()
{
    TraceScope trace("CFormatInputDialog::OnInitDialog()");
    CDialog::OnInitDialog();
    // The layout is shown whether or not its file can be read (none may be
    // named yet): only the preview needs the file.
    if (FilePtr file = OpenFile(m_strFileName, "r"))
        m_strPreview = GetFilePreview(file.get(), true);
    ShowFieldList();
    ShowRotateCheck();
    return TRUE;
}

void CFormatInputDialog::OnKillfocusFileDisplay()
{
    TraceScope trace("CFormatInputDialog::OnKillfocusFileDisplay()");
    TakeDisplaySelection();
}

void CFormatInputDialog::OnSelectButton()
{
    TraceScope trace("CFormatInputDialog::OnSelectButton()");
    SelectFromDisplay();
}

void CFormatInputDialog::OnSelchangeFieldCombo()
{
    TraceScope trace("CFormatInputDialog::OnSelchangeFieldCombo()");
    ShowSelectedField();
}

void CFormatInputDialog::OnKillfocusPositionEdit()
{
    TraceScope trace("CFormatInputDialog::OnKillfocusPositionEdit()");
    StoreShownValues();
}

void CFormatInputDialog::OnKillfocusLengthEdit()
{
    TraceScope trace("CFormatInputDialog::OnKillfocusLengthEdit()");
    StoreShownValues();
}

void CFormatInputDialog::OnOK()
{
    TraceScope trace("CFormatInputDialog::OnOK()");
    if (!UpdateData(TRUE) || !RequiredFieldsHaveLength())
        return;
    CDialog::OnOK();
}

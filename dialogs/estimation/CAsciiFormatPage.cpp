#include "dialogs/estimation/CAsciiFormatPage.h"

#include "dialogs/estimation/FileFormatWizard.h"
#include "platform/core/TraceScope.h"
#include "platform/qt/CPropertySheet.h"
#include "platform/qt/DialogControls.h"

#include <QWidget>

CAsciiFormatPage::CAsciiFormatPage()
    : CPropertyPage(IDD, "File Format"), OutputLayoutEditor(static_cast<CDataDialog&>(*this), {0, false})
{
}

void CAsciiFormatPage::CreateControls()
{
    BuildLayoutControls(*this, "Rotate the output coordinates", IDC_DECIMAL_EDIT,
                        {[this] { OnSelectButton(); }, [this] { OnSelchangeFieldCombo(); },
                         [this] { OnKillfocusFileDisplay(); }, [this] { OnKillfocusPositionEdit(); },
                         [this] { OnKillfocusLengthEdit(); }});
    OnEditLeft(*this, IDC_DECIMAL_EDIT, [this] { OnKillfocusDecimalEdit(); });
    FindLayoutControls();
}

void CAsciiFormatPage::DoDataExchange(CDataExchange* pDX)
{
    ExchangeLayout(pDX);
}

BOOL CAsciiFormatPage::OnInitDialog()
{
    TraceScope trace("CAsciiFormatPage::OnInitDialog()");
    CPropertyPage::OnInitDialog();
    StartDisplay();
    ShowFirstField();
    GetDlgItem(IDC_ROTATE_CHECK)->setEnabled(m_bShowRotate != 0);
    return TRUE;
}

BOOL CAsciiFormatPage::OnSetActive()
{
    TraceScope trace("CAsciiFormatPage::OnSetActive()");
    if (CPropertySheet* pSheet = GetSheet())
        pSheet->SetWizardButtons(OutputFormatWizardButtons(pSheet->GetPageCount()));
    return CPropertyPage::OnSetActive();
}

void CAsciiFormatPage::UpdateTextPattern()
{
    TraceScope trace("CAsciiFormatPage::UpdateTextPattern()");
    ComposeDisplay();
}

void CAsciiFormatPage::OnSelchangeFieldCombo()
{
    TraceScope trace("CAsciiFormatPage::OnSelchangeFieldCombo()");
    ShowSelectedField();
}

void CAsciiFormatPage::OnKillfocusPositionEdit()
{
    TraceScope trace("CAsciiFormatPage::OnKillfocusPositionEdit()");
    StoreShownValues(true);
}

void CAsciiFormatPage::OnKillfocusLengthEdit()
{
    TraceScope trace("CAsciiFormatPage::OnKillfocusLengthEdit()");
    StoreShownValues(true);
}

void CAsciiFormatPage::OnKillfocusDecimalEdit()
{
    TraceScope trace("CAsciiFormatPage::OnKillfocusDecimalEdit()");
    StoreShownValues(false);
}

void CAsciiFormatPage::OnKillfocusFileDisplay()
{
    TraceScope trace("CAsciiFormatPage::OnKillfocusFileDisplay()");
    TakeDisplaySelection();
}

void CAsciiFormatPage::OnSelectButton()
{
    TraceScope trace("CAsciiFormatPage::OnSelectButton()");
    SelectFromDisplay();
}

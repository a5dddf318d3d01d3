#include "dialogs/estimation/CFileFormat.h"

#include "dialogs/estimation/FileFormatWizard.h"
#include "platform/core/TraceScope.h"
#include "platform/qt/CPropertySheet.h"

CFileFormat::CFileFormat()
    : CPropertyPage(IDD, "File Format"), InputLayoutEditor(static_cast<CDataDialog&>(*this))
{
}

void CFileFormat::CreateControls()
{
    BuildLayoutControls(*this, "Rotate the input coordinates", 0,
                        {[this] { OnSelectButton(); }, [this] { OnSelchangeFieldCombo(); },
                         [this] { OnKillfocusFileDisplay(); }, [this] { OnKillfocusPositionEdit(); },
                         [this] { OnKillfocusLengthEdit(); }});
    FindLayoutControls();
}

void CFileFormat::DoDataExchange(CDataExchange* pDX)
{
    ExchangeLayout(pDX);
}

BOOL CFileFormat::OnInitDialog()
{
    TraceScope trace("CFileFormat::OnInitDialog()");
    CPropertyPage::OnInitDialog();
    ShowFieldList();
    ShowRotateCheck();
    return TRUE;
}

BOOL CFileFormat::OnSetActive()
{
    TraceScope trace("CFileFormat::OnSetActive()");
    ShowFieldList();
    if (CPropertySheet* pSheet = GetSheet())
        pSheet->SetWizardButtons(
            InputFormatWizardButtons(pSheet->GetPageCount(), pSheet->GetPageIndex(this)));
    return CPropertyPage::OnSetActive();
}

BOOL CFileFormat::OnWizardFinish()
{
    TraceScope trace("CFileFormat::OnWizardFinish()");
    if (!UpdateData(TRUE) || !RequiredFieldsHaveLength())
        return FALSE;
    return CPropertyPage::OnWizardFinish();
}

void CFileFormat::OnKillfocusFileDisplay()
{
    TraceScope trace("CFileFormat::OnKillfocusFileDisplay()");
    TakeDisplaySelection();
}

void CFileFormat::OnSelectButton()
{
    TraceScope trace("CFileFormat::OnSelectButton()");
    SelectFromDisplay();
}

void CFileFormat::OnSelchangeFieldCombo()
{
    TraceScope trace("CFileFormat::OnSelchangeFieldCombo()");
    ShowSelectedField();
}

void CFileFormat::OnKillfocusPositionEdit()
{
    TraceScope trace("CFileFormat::OnKillfocusPositionEdit()");
    StoreShownValues();
}

void CFileFormat::OnKillfocusLengthEdit()
{
    TraceScope trace("CFileFormat::OnKillfocusLengthEdit()");
    StoreShownValues();
}

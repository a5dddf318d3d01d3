#include "dialogs/project/CSettingsInputPage.h"

#include "app/Resource.h"
#include "dialogs/project/CNewProjectPropertySheet.h"
#include "platform/core/TraceScope.h"
#include "platform/qt/CDataExchange.h"
#include "platform/qt/DialogControls.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QRadioButton>
#include <QVBoxLayout>

CSettingsInputPage::CSettingsInputPage() : CPropertyPage(IDD_SETTINGS_INPUT, "Input Data") {}

void CSettingsInputPage::CreateControls()
{
    QGroupBox* pGroupBox = MakeGroupBox(this, "Input Data Type");
    auto* pGroup = new QButtonGroup(pGroupBox); // owned by the group box
    auto* pGroupLayout = new QVBoxLayout(pGroupBox);
    pGroupLayout->addWidget(MakeRadioButton(pGroupBox, *pGroup, IDC_INPUT_3D, "3D   (X, Y, Z)"));
    pGroupLayout->addWidget(MakeRadioButton(pGroupBox, *pGroup, IDC_INPUT_2D, "2D   (X, Y)"));
    pGroupLayout->addWidget(
        MakeRadioButton(pGroupBox, *pGroup, IDC_INPUT_THICKNESS, "Grade * Thickness (X, Y, Thickness)"));
    auto* pLayout = new QVBoxLayout(this);
    pLayout->addWidget(pGroupBox);
    pLayout->addStretch(1);
}

void CSettingsInputPage::DoDataExchange(CDataExchange* pDX)
{
    DDX_Radio(pDX, IDC_INPUT_3D, m_nInputType);
}

BOOL CSettingsInputPage::OnSetActive()
{
    TraceScope trace("CSettingsInputPage::OnSetActive()");
    m_nInputType = m_pSheet->m_nInputType;
    UpdateData(FALSE);
    m_pSheet->SetWizardButtons(PSWIZB_BACK | PSWIZB_FINISH);
    return CPropertyPage::OnSetActive();
}

void CSettingsInputPage::TakeInputType()
{
    UpdateData(TRUE);
    m_pSheet->m_nInputType = m_nInputType;
}

BOOL CSettingsInputPage::OnKillActive()
{
    TraceScope trace("CSettingsInputPage::OnKillActive()");
    TakeInputType();
    return CPropertyPage::OnKillActive();
}

BOOL CSettingsInputPage::OnWizardFinish()
{
    TraceScope trace("CSettingsInputPage::OnWizardFinish()");
    TakeInputType();
    return CPropertyPage::OnWizardFinish();
}

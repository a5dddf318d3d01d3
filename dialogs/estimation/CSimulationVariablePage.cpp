#include "dialogs/estimation/CSimulationVariablePage.h"

#include "dialogs/estimation/CSimulationPropertySheet.h"
#include "platform/core/TraceScope.h"
#include "platform/qt/CDataExchange.h"
#include "platform/qt/DialogControls.h"
#include "platform/qt/QtText.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

CSimulationVariablePage::CSimulationVariablePage(CSimulationPropertySheet& sheet)
    : CSettingsSampleScreeningPage(ScreeningPageVariant::SimulationVariable()), m_sheet(sheet)
{
}

void CSimulationVariablePage::CreateControls()
{
    CSettingsSampleScreeningPage::CreateControls();
    QGroupBox* pGroup = MakeGroupBox(this, "Variable");
    auto* pGrid = new QGridLayout(pGroup);
    pGrid->addWidget(MakeComboBox(pGroup, IDC_VARIABLE_COMBO), 0, 0, 1, 2);
    pGrid->addWidget(MakeStatic(pGroup, IDC_STATIC, "Minimum Value"), 1, 0);
    pGrid->addWidget(MakeEdit(pGroup, IDC_VARIABLE_MIN), 1, 1);
    pGrid->addWidget(MakeStatic(pGroup, IDC_STATIC, "Maximum Value"), 2, 0);
    pGrid->addWidget(MakeEdit(pGroup, IDC_VARIABLE_MAX), 2, 1);
    if (auto* pLayout = qobject_cast<QVBoxLayout*>(layout()))
        pLayout->insertWidget(0, pGroup);
}

void CSimulationVariablePage::DoDataExchange(CDataExchange* pDX)
{
    DDX_CBIndex(pDX, IDC_VARIABLE_COMBO, m_nVariable);
    DDX_Text(pDX, IDC_VARIABLE_MAX, m_dVariableMax);
    DDX_Text(pDX, IDC_VARIABLE_MIN, m_dVariableMin);
    CSettingsSampleScreeningPage::DoDataExchange(pDX);
}

BOOL CSimulationVariablePage::OnInitDialog()
{
    TraceScope trace("CSimulationVariablePage::OnInitDialog()");
    auto* pCombo = qobject_cast<QComboBox*>(GetDlgItem(IDC_VARIABLE_COMBO));
    for (const CString& strName : m_sheet.m_aVariableNames)
        pCombo->addItem(ToQString(strName));
    return CSettingsSampleScreeningPage::OnInitDialog();
}

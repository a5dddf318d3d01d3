#include "dialogs/estimation/CSimulationPostProcessingPage.h"

#include "platform/core/TraceScope.h"
#include "platform/qt/CDataExchange.h"
#include "platform/qt/DialogControls.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

#include <limits>

CSimulationPostProcessingPage::CSimulationPostProcessingPage()
    : CGridExtentsPage(263, "Postprocessing", std::numeric_limits<LONG>::max())
{
}

void CSimulationPostProcessingPage::CreateControls()
{
    auto* pLayout = new QVBoxLayout(this);
    QCheckBox* pReblock = MakeCheckBox(this, IDC_REBLOCK_CHECK, "Reblock simulated points");
    pLayout->addWidget(pReblock);
    auto* pMinimum = new QHBoxLayout;
    pMinimum->addWidget(MakeStatic(this, IDC_STATIC, "Reblock with a minimum of "));
    pMinimum->addWidget(MakeEdit(this, IDC_MIN_REBLOCK_EDIT));
    pMinimum->addWidget(MakeStatic(this, IDC_STATIC, "simulated values."));
    pMinimum->addStretch(1);
    pLayout->addLayout(pMinimum);
    AddGridBoxes(*pLayout, "Reblocking Grid Definition", "Reblocking Grid Extents");
    auto* pDefault = new QHBoxLayout;
    QCheckBox* pAssign =
        MakeCheckBox(this, IDC_ASSIGN_DEFAULT_CHECK, "Assing default value to unsimulated nodes");
    pDefault->addWidget(pAssign);
    pDefault->addWidget(MakeEdit(this, IDC_DEFAULT_VALUE_EDIT));
    pDefault->addStretch(1);
    pLayout->addLayout(pDefault);
    pLayout->addStretch(1);

    connect(pReblock, &QCheckBox::clicked, this, [this] { OnReblockCheck(); });
    connect(pAssign, &QCheckBox::clicked, this, [this] { OnAssignDefaultCheck(); });
}

void CSimulationPostProcessingPage::DoDataExchange(CDataExchange* pDX)
{
    DDX_Check(pDX, IDC_REBLOCK_CHECK, m_bReblock);
    DDX_Text(pDX, IDC_MIN_REBLOCK_EDIT, m_nMinReblockValues);
    ExchangeGrid(pDX);
    DDX_Check(pDX, IDC_ASSIGN_DEFAULT_CHECK, m_bAssignDefault);
    DDX_Text(pDX, IDC_DEFAULT_VALUE_EDIT, m_dDefaultValue);
}

BOOL CSimulationPostProcessingPage::OnInitDialog()
{
    const BOOL bResult = CGridExtentsPage::OnInitDialog();
    EnableByChecks();
    return bResult;
}

void CSimulationPostProcessingPage::EnableByChecks()
{
    for (const int nID : kGridEditIDs)
        GetDlgItem(nID)->setEnabled(m_bReblock != 0);
    GetDlgItem(IDC_MIN_REBLOCK_EDIT)->setEnabled(m_bReblock != 0);
    GetDlgItem(IDC_DEFAULT_VALUE_EDIT)->setEnabled(m_bAssignDefault != 0);
}

void CSimulationPostProcessingPage::OnReblockCheck()
{
    UpdateData(TRUE);
    EnableByChecks();
}

void CSimulationPostProcessingPage::OnAssignDefaultCheck()
{
    UpdateData(TRUE);
    EnableByChecks();
}

void CSimulationPostProcessingPage::UpdateBlockCoords()
{
    TraceScope trace("CSimulationPostProcessingPage::UpdateBlockCoords()");
    RecomputeCoords();
}

void CSimulationPostProcessingPage::UpdateBlockIndices()
{
    TraceScope trace("CSimulationPostProcessingPage::UpdateBlockIndices()");
    RecomputeIndices();
}

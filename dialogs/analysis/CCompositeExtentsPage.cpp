#include "dialogs/analysis/CCompositeExtentsPage.h"

#include "platform/core/TraceScope.h"
#include "platform/qt/CDataExchange.h"
#include "platform/qt/CPropertySheet.h"
#include "platform/qt/DialogControls.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

CCompositeExtentsPage::CCompositeExtentsPage(UINT nIDTemplate) : CPropertyPage(nIDTemplate, "Extents") {}

void CCompositeExtentsPage::AddTo(CPropertySheet& sheet, const ExtentsFields& fields)
{
    m_fields = fields;
    sheet.AddPage(this);
}

void CCompositeExtentsPage::CreateControls()
{
    QGroupBox* pGroup = MakeGroupBox(this, "Composite Extents");
    auto* pGrid = new QGridLayout(pGroup);
    pGrid->addWidget(MakeStatic(pGroup, IDC_STATIC, "X"), 0, 1);
    pGrid->addWidget(MakeStatic(pGroup, IDC_STATIC, "Y"), 0, 2);
    pGrid->addWidget(MakeStatic(pGroup, IDC_STATIC, "Z"), 0, 3);
    pGrid->addWidget(MakeStatic(pGroup, IDC_STATIC, "Minimum Extent"), 1, 0);
    pGrid->addWidget(MakeStatic(pGroup, IDC_STATIC, "Maximum Extent"), 2, 0);
    const int aMinIDs[] = {IDC_MINX_EDIT, IDC_MINY_EDIT, IDC_MINZ_EDIT};
    const int aMaxIDs[] = {IDC_MAXX_EDIT, IDC_MAXY_EDIT, IDC_MAXZ_EDIT};
    for (int i = 0; i < 3; ++i)
    {
        pGrid->addWidget(MakeEdit(pGroup, aMinIDs[i]), 1, i + 1);
        pGrid->addWidget(MakeEdit(pGroup, aMaxIDs[i]), 2, i + 1);
    }
    auto* pLayout = new QVBoxLayout(this);
    pLayout->addWidget(pGroup);
    pLayout->addStretch();
}

void CCompositeExtentsPage::DoDataExchange(CDataExchange* pDX)
{
    DDX_Text(pDX, IDC_MINX_EDIT, m_dMinX);
    DDX_Text(pDX, IDC_MINY_EDIT, m_dMinY);
    DDX_Text(pDX, IDC_MINZ_EDIT, m_dMinZ);
    DDX_Text(pDX, IDC_MAXX_EDIT, m_dMaxX);
    DDX_Text(pDX, IDC_MAXY_EDIT, m_dMaxY);
    DDX_Text(pDX, IDC_MAXZ_EDIT, m_dMaxZ);
}

BOOL CCompositeExtentsPage::OnInitDialog()
{
    m_dMinX = *m_fields.pdMinX;
    m_dMinY = *m_fields.pdMinY;
    m_dMinZ = *m_fields.pdMinZ;
    m_dMaxX = *m_fields.pdMaxX;
    m_dMaxY = *m_fields.pdMaxY;
    m_dMaxZ = *m_fields.pdMaxZ;
    return CPropertyPage::OnInitDialog();
}

BOOL CCompositeExtentsPage::OnKillActive()
{
    TraceScope trace("CCompositeExtentsPage::OnKillActive()");
    if (!UpdateData(TRUE))
        return FALSE;
    *m_fields.pdMinX = m_dMinX;
    *m_fields.pdMinY = m_dMinY;
    *m_fields.pdMinZ = m_dMinZ;
    *m_fields.pdMaxX = m_dMaxX;
    *m_fields.pdMaxY = m_dMaxY;
    *m_fields.pdMaxZ = m_dMaxZ;
    return CPropertyPage::OnKillActive();
}

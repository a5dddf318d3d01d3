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

QGroupBox* MakeCompositeExtentsGroup(QWidget* pParent)
{
    using Ids = CCompositeExtentsPage;
    QGroupBox* pGroup = MakeGroupBox(pParent, "Composite Extents");
    auto* pGrid = new QGridLayout(pGroup);
    pGrid->addWidget(MakeStatic(pGroup, IDC_STATIC, "X"), 0, 1);
    pGrid->addWidget(MakeStatic(pGroup, IDC_STATIC, "Y"), 0, 2);
    pGrid->addWidget(MakeStatic(pGroup, IDC_STATIC, "Z"), 0, 3);
    pGrid->addWidget(MakeStatic(pGroup, IDC_STATIC, "Minimum Extent"), 1, 0);
    pGrid->addWidget(MakeStatic(pGroup, IDC_STATIC, "Maximum Extent"), 2, 0);
    const int aMinIDs[] = {Ids::IDC_MINX_EDIT, Ids::IDC_MINY_EDIT, Ids::IDC_MINZ_EDIT};
    const int aMaxIDs[] = {Ids::IDC_MAXX_EDIT, Ids::IDC_MAXY_EDIT, Ids::IDC_MAXZ_EDIT};
    for (int i = 0; i < 3; ++i)
    {
        pGrid->addWidget(MakeEdit(pGroup, aMinIDs[i]), 1, i + 1);
        pGrid->addWidget(MakeEdit(pGroup, aMaxIDs[i]), 2, i + 1);
    }
    return pGroup;
}

void ExchangeCompositeExtents(CDataExchange* pDX, double& dMinX, double& dMinY, double& dMinZ, double& dMaxX,
                              double& dMaxY, double& dMaxZ)
{
    using Ids = CCompositeExtentsPage;
    DDX_Text(pDX, Ids::IDC_MINX_EDIT, dMinX);
    DDX_Text(pDX, Ids::IDC_MINY_EDIT, dMinY);
    DDX_Text(pDX, Ids::IDC_MINZ_EDIT, dMinZ);
    DDX_Text(pDX, Ids::IDC_MAXX_EDIT, dMaxX);
    DDX_Text(pDX, Ids::IDC_MAXY_EDIT, dMaxY);
    DDX_Text(pDX, Ids::IDC_MAXZ_EDIT, dMaxZ);
}

void CCompositeExtentsPage::CreateControls()
{
    auto* pLayout = new QVBoxLayout(this);
    pLayout->addWidget(MakeCompositeExtentsGroup(this));
    pLayout->addStretch();
}

void CCompositeExtentsPage::DoDataExchange(CDataExchange* pDX)
{
    ExchangeCompositeExtents(pDX, m_dMinX, m_dMinY, m_dMinZ, m_dMaxX, m_dMaxY, m_dMaxZ);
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

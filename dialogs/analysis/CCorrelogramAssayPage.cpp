#include "dialogs/analysis/CCorrelogramAssayPage.h"

#include "data/AssayInfo.h"
#include "dialogs/analysis/AssayCutoffLimits.h"
#include "platform/core/TraceScope.h"
#include "platform/qt/CDataExchange.h"
#include "platform/qt/DialogControls.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>

CCorrelogramAssayPage::CCorrelogramAssayPage()
    : CAssayListPage(157, {"Variable", "Min Value", "Max Value"}, 100)
{
}

BOOL CCorrelogramAssayPage::OnKillActive()
{
    TraceScope trace("CCorrelogramAssayPage::OnKillActive()");
    if (!UpdateParentSettings())
        return FALSE;
    // Inverted limits would leave no pair to draw.
    for (int i = 0; i < AssayCount(); ++i)
    {
        const AssayInfo& assay = Assay(i);
        if (RefuseInvertedCutoffs(assay.m_strName, assay.m_dScatMinValue, assay.m_dScatMaxValue))
            return FALSE;
    }
    // The list page's own leave check would take the parent's settings again.
    return CPropertyPage::OnKillActive(); // NOLINT(bugprone-parent-virtual-call)
}

void CCorrelogramAssayPage::AddFieldControls(QGridLayout& grid, int nRow)
{
    grid.addWidget(MakeStatic(this, IDC_STATIC, "Min Value"), nRow, 0);
    grid.addWidget(MakeEdit(this, IDC_MIN_EDIT), nRow, 1);
    grid.addWidget(MakeStatic(this, IDC_STATIC, "Max Value"), nRow + 1, 0);
    grid.addWidget(MakeEdit(this, IDC_MAX_EDIT), nRow + 1, 1);
}

void CCorrelogramAssayPage::ExchangeFields(CDataExchange* pDX)
{
    DDX_Text(pDX, IDC_MIN_EDIT, m_dScatterMin);
    DDX_Text(pDX, IDC_MAX_EDIT, m_dScatterMax);
}

void CCorrelogramAssayPage::LoadFields(const AssayInfo& assay)
{
    m_dScatterMin = assay.m_dScatMinValue;
    m_dScatterMax = assay.m_dScatMaxValue;
}

void CCorrelogramAssayPage::StoreFields(AssayInfo& assay) const
{
    assay.m_dScatMinValue = m_dScatterMin;
    assay.m_dScatMaxValue = m_dScatterMax;
}

std::vector<CString> CCorrelogramAssayPage::RowTexts(const AssayInfo& assay) const
{
    CString strMin, strMax;
    strMin.Format("%.4f", assay.m_dScatMinValue);
    strMax.Format("%.4lf", assay.m_dScatMaxValue);
    return {strMin, strMax};
}

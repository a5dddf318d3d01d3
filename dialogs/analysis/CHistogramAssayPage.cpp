#include "dialogs/analysis/CHistogramAssayPage.h"

#include "data/AssayInfo.h"
#include "dialogs/analysis/AssayCutoffLimits.h"
#include "platform/core/MessageBox.h"
#include "platform/core/TraceScope.h"
#include "platform/qt/CDataExchange.h"
#include "platform/qt/DialogControls.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>

namespace
{
const char* YesNo(int bValue)
{
    return bValue == 1 ? "YES" : "NO";
}
} // namespace

CHistogramAssayPage::CHistogramAssayPage()
    : CAssayListPage(154, {"Variable", "Calc Histo", "Calc Freq", "#Classes", "Min Value", "Max Value"}, 60)
{
}

void CHistogramAssayPage::AddFieldControls(QGridLayout& grid, int nRow)
{
    grid.addWidget(MakeStatic(this, IDC_STATIC, "Min Value"), nRow, 0);
    grid.addWidget(MakeEdit(this, IDC_MIN_EDIT), nRow, 1);
    grid.addWidget(MakeStatic(this, IDC_STATIC, "Max Value"), nRow + 1, 0);
    grid.addWidget(MakeEdit(this, IDC_MAX_EDIT), nRow + 1, 1);
    grid.addWidget(MakeStatic(this, IDC_STATIC, "# of Classes"), nRow + 2, 0);
    grid.addWidget(MakeEdit(this, IDC_CLASSES_EDIT), nRow + 2, 1);
    QCheckBox* pHistogram = MakeCheckBox(this, IDC_CALC_HISTOGRAM_CHECK, "Calculate Histogram");
    grid.addWidget(pHistogram, nRow + 3, 0, 1, 2);
    grid.addWidget(MakeCheckBox(this, IDC_CALC_CUMULATIVE_CHECK, "Calc. Cumulative Freq"), nRow + 4, 0, 1, 2);
    connect(pHistogram, &QCheckBox::clicked, this, [this] { OnCalculateCheck(); });
}

void CHistogramAssayPage::ExchangeFields(CDataExchange* pDX)
{
    DDX_Text(pDX, IDC_MIN_EDIT, m_dHistogramMin);
    DDX_Text(pDX, IDC_MAX_EDIT, m_dHistogramMax);
    DDX_Text(pDX, IDC_CLASSES_EDIT, m_nNbClasses);
    DDV_MinMaxInt(pDX, m_nNbClasses, kMinClasses, kMaxClasses);
    DDX_Check(pDX, IDC_CALC_HISTOGRAM_CHECK, m_bCalcHistogram);
    DDX_Check(pDX, IDC_CALC_CUMULATIVE_CHECK, m_bCalcCumulative);
}

void CHistogramAssayPage::LoadFields(const AssayInfo& assay)
{
    m_dHistogramMin = assay.m_dHistMinValue;
    m_dHistogramMax = assay.m_dHistMaxValue;
    m_nNbClasses = assay.m_nNbClasses;
    m_bCalcHistogram = assay.m_bCalculateHistogram;
    m_bCalcCumulative = assay.m_bCalculateCumulative;
}

void CHistogramAssayPage::StoreFields(AssayInfo& assay) const
{
    assay.m_dHistMinValue = m_dHistogramMin;
    assay.m_dHistMaxValue = m_dHistogramMax;
    assay.m_nNbClasses = m_nNbClasses;
    assay.m_bCalculateHistogram = m_bCalcHistogram;
    assay.m_bCalculateCumulative = m_bCalcCumulative;
}

std::vector<CString> CHistogramAssayPage::RowTexts(const AssayInfo& assay) const
{
    CString strClasses, strMin, strMax;
    strClasses.Format("%d", assay.m_nNbClasses);
    strMin.Format("%.4f", assay.m_dHistMinValue);
    strMax.Format("%.4lf", assay.m_dHistMaxValue);
    return {YesNo(assay.m_bCalculateHistogram), YesNo(assay.m_bCalculateCumulative), strClasses, strMin,
            strMax};
}

void CHistogramAssayPage::OnAssayShown()
{
    OnCalculateCheck();
}

void CHistogramAssayPage::OnCalculateCheck()
{
    TraceScope trace("CHistogramAssayPage::OnCalculateCheck()");
    // Only the two boxes are read, so that a click never reports a half-typed number.
    auto* pHistogram = qobject_cast<QCheckBox*>(GetDlgItem(IDC_CALC_HISTOGRAM_CHECK));
    auto* pCumulative = qobject_cast<QCheckBox*>(GetDlgItem(IDC_CALC_CUMULATIVE_CHECK));
    m_bCalcHistogram = pHistogram->isChecked() ? 1 : 0;
    if (!m_bCalcHistogram)
        pCumulative->setChecked(false);
    m_bCalcCumulative = pCumulative->isChecked() ? 1 : 0;
    pCumulative->setEnabled(m_bCalcHistogram != 0);
}

BOOL CHistogramAssayPage::OnKillActive()
{
    TraceScope trace("CHistogramAssayPage::OnKillActive()");
    if (!UpdateParentSettings() || !UpdateData(TRUE))
        return FALSE;
    for (int i = 0; i < AssayCount(); ++i)
    {
        const AssayInfo& assay = Assay(i);
        if (assay.m_dHistMinValue == assay.m_dHistMaxValue)
        {
            AfxMessageBox("The Minimum and Maximum Values for Assay cut-offs can not be the same.",
                          MB_ICONINFORMATION);
            return FALSE;
        }
        if (RefuseInvertedCutoffs(assay.m_strName, assay.m_dHistMinValue, assay.m_dHistMaxValue))
            return FALSE;
    }
    // The list page's own leave check would take the parent's settings again.
    return CPropertyPage::OnKillActive(); // NOLINT(bugprone-parent-virtual-call)
}

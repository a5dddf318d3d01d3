#include "dialogs/analysis/CExportLimitsPage.h"

#include "dialogs/analysis/AssayCutoffLimits.h"
#include "dialogs/analysis/CCompositeExtentsPage.h"
#include "dialogs/analysis/CSettingsPropertySheet.h"
#include "platform/core/TraceScope.h"
#include "platform/qt/CDataExchange.h"
#include "platform/qt/DialogControls.h"
#include "platform/qt/QtText.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace
{
constexpr int kListColumnWidth = 100;

// The limit of the assay, 0 where the list is short of it.
double LimitOf(const CArray<double, double>& aLimits, int nAssay)
{
    return nAssay >= 0 && nAssay < aLimits.GetSize() ? aLimits[nAssay] : 0.0;
}

void SetLimit(CArray<double, double>& aLimits, int nAssay, double dValue)
{
    if (nAssay >= aLimits.GetSize())
        aLimits.SetSize(nAssay + 1);
    aLimits[nAssay] = dValue;
}
} // namespace

CExportLimitsPage::CExportLimitsPage() : CPropertyPage(IDD, "Sample Extents") {}

CExportLimitsPage::~CExportLimitsPage() = default;

void CExportLimitsPage::CreateControls()
{
    m_pList = new QTableWidget(0, 3, this);
    m_pList->setObjectName(ControlName(IDC_ASSAY_LIST));
    m_pList->verticalHeader()->hide();
    m_pList->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_pList->setSelectionMode(QAbstractItemView::SingleSelection);
    m_pList->setEditTriggers(QAbstractItemView::NoEditTriggers);
    connect(m_pList, &QTableWidget::cellClicked, this, [this] { OnClickAssayList(); });

    QComboBox* pCombo = MakeComboBox(this, IDC_ASSAY_COMBO);
    connect(pCombo, &QComboBox::currentIndexChanged, this, [this] { OnSelchangeAssayCombo(); });
    auto* pLimits = new QGridLayout;
    pLimits->addWidget(MakeStatic(this, IDC_STATIC, "Assay : "), 0, 0);
    pLimits->addWidget(pCombo, 0, 1);
    pLimits->addWidget(MakeStatic(this, IDC_STATIC, "Min Value"), 1, 0);
    pLimits->addWidget(MakeEdit(this, IDC_MIN_VALUE_EDIT), 1, 1);
    pLimits->addWidget(MakeStatic(this, IDC_STATIC, "Max Value"), 2, 0);
    pLimits->addWidget(MakeEdit(this, IDC_MAX_VALUE_EDIT), 2, 1);

    auto* pLayout = new QVBoxLayout(this);
    pLayout->addWidget(m_pList, 1);
    pLayout->addLayout(pLimits);
    pLayout->addWidget(MakeCompositeExtentsGroup(this));
}

void CExportLimitsPage::DoDataExchange(CDataExchange* pDX)
{
    DDX_CBIndex(pDX, IDC_ASSAY_COMBO, m_nAssay);
    DDX_Text(pDX, IDC_MAX_VALUE_EDIT, m_dMaxValue);
    DDX_Text(pDX, IDC_MIN_VALUE_EDIT, m_dMinValue);
    ExchangeCompositeExtents(pDX, m_dMinX, m_dMinY, m_dMinZ, m_dMaxX, m_dMaxY, m_dMaxZ);
}

BOOL CExportLimitsPage::OnInitDialog()
{
    TraceScope trace("CExportLimitsPage::OnInitDialog()");
    CPropertyPage::OnInitDialog();
    m_pList->setHorizontalHeaderLabels(
        {QStringLiteral("Assay"), QStringLiteral("Min Value"), QStringLiteral("Max Value")});
    m_pList->horizontalHeader()->setDefaultAlignment(Qt::AlignLeft);
    for (int c = 0; c < 3; ++c)
        m_pList->setColumnWidth(c, kListColumnWidth);
    FitSectionsToTitles(*m_pList->horizontalHeader());
    UpdateData(FALSE);
    return TRUE;
}

void CExportLimitsPage::ShowAssayLimits()
{
    const ProjectSettings& settings = m_pSheet->m_settings;
    m_dMinValue = LimitOf(settings.m_aAssayMinLimits, m_nAssay);
    m_dMaxValue = LimitOf(settings.m_aAssayMaxLimits, m_nAssay);
}

BOOL CExportLimitsPage::OnSetActive()
{
    TraceScope trace("CExportLimitsPage::OnSetActive()");
    const ProjectSettings& settings = m_pSheet->m_settings;
    auto* pCombo = qobject_cast<QComboBox*>(GetDlgItem(IDC_ASSAY_COMBO));
    {
        const QSignalBlocker blocker(pCombo);
        pCombo->clear();
        for (int a = 0; a < settings.m_nNbAssays && a < settings.m_aAssays.GetSize(); ++a)
            pCombo->addItem(ToQString(settings.m_aAssays[a].m_strName));
    }
    m_dMinX = settings.m_dExportMinX;
    m_dMinY = settings.m_dExportMinY;
    m_dMinZ = settings.m_dExportMinZ;
    m_dMaxX = settings.m_dExportMaxX;
    m_dMaxY = settings.m_dExportMaxY;
    m_dMaxZ = settings.m_dExportMaxZ;
    m_nAssay = 0;
    ShowAssayLimits();
    UpdateData(FALSE);
    OnSelchangeAssayCombo();
    FillListCtrl();
    return CPropertyPage::OnSetActive();
}

void CExportLimitsPage::UpdateParentSettings()
{
    // A project without assays has no limits to store.
    if (m_nAssay < 0 || m_nAssay >= m_pSheet->m_settings.m_nNbAssays)
        return;
    const int nShown = m_nAssay;
    if (!UpdateData(TRUE))
        return;
    ProjectSettings& settings = m_pSheet->m_settings;
    SetLimit(settings.m_aAssayMinLimits, nShown, m_dMinValue);
    SetLimit(settings.m_aAssayMaxLimits, nShown, m_dMaxValue);
    UpdateData(FALSE);
    FillListCtrl();
}

void CExportLimitsPage::OnSelchangeAssayCombo()
{
    TraceScope trace("CExportLimitsPage::OnSelchangeAssayCombo()");
    UpdateParentSettings();
    UpdateData(TRUE);
    if (m_nAssay < 0)
        m_nAssay = 0;
    ShowAssayLimits();
    UpdateData(FALSE);
}

void CExportLimitsPage::OnClickAssayList()
{
    TraceScope trace("CExportLimitsPage::OnClickAssayList(NMHDR* pNMHDR, LRESULT* pResult)");
    // Refilling the list below loses its selection: the clicked row is taken first.
    const QModelIndexList rows = m_pList->selectionModel()->selectedRows();
    const int nClicked = rows.isEmpty() ? -1 : rows.front().row();
    UpdateParentSettings();
    UpdateData(TRUE);
    if (nClicked < 0)
        return;
    m_nAssay = nClicked;
    ShowAssayLimits();
    UpdateData(FALSE);
}

void CExportLimitsPage::FillListCtrl()
{
    const ProjectSettings& settings = m_pSheet->m_settings;
    const QSignalBlocker blocker(m_pList);
    m_pList->clearContents();
    const int nAssays =
        std::max(0, std::min<int>(settings.m_nNbAssays, static_cast<int>(settings.m_aAssays.GetSize())));
    m_pList->setRowCount(nAssays);
    for (int a = 0; a < nAssays; ++a)
    {
        CString strMin;
        CString strMax;
        strMin.Format("%.4f", LimitOf(settings.m_aAssayMinLimits, a));
        strMax.Format("%.4lf", LimitOf(settings.m_aAssayMaxLimits, a));
        m_pList->setItem(a, 0, new QTableWidgetItem(ToQString(settings.m_aAssays[a].m_strName)));
        m_pList->setItem(a, 1, new QTableWidgetItem(ToQString(strMin)));
        m_pList->setItem(a, 2, new QTableWidgetItem(ToQString(strMax)));
    }
    UpdateData(FALSE);
}

BOOL CExportLimitsPage::OnKillActive()
{
    TraceScope trace("CExportLimitsPage::OnKillActive()");
    UpdateParentSettings();
    if (!UpdateData(TRUE))
        return FALSE;
    ProjectSettings& settings = m_pSheet->m_settings;
    // Inverted limits would export no composite.
    for (int a = 0; a < settings.m_nNbAssays && a < settings.m_aAssays.GetSize(); ++a)
        if (RefuseInvertedCutoffs(settings.m_aAssays[a].m_strName, LimitOf(settings.m_aAssayMinLimits, a),
                                  LimitOf(settings.m_aAssayMaxLimits, a)))
            return FALSE;
    settings.m_dExportMinX = m_dMinX;
    settings.m_dExportMinY = m_dMinY;
    settings.m_dExportMinZ = m_dMinZ;
    settings.m_dExportMaxX = m_dMaxX;
    settings.m_dExportMaxY = m_dMaxY;
    settings.m_dExportMaxZ = m_dMaxZ;
    return CPropertyPage::OnKillActive();
}

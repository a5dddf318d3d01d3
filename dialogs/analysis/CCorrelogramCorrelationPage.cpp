#include "dialogs/analysis/CCorrelogramCorrelationPage.h"

#include "data/ProjectSettings.h"
#include "platform/core/TraceScope.h"
#include "platform/qt/CDataExchange.h"
#include "platform/qt/CPropertySheet.h"
#include "platform/qt/DialogControls.h"
#include "platform/qt/QtText.h"
#include "statistics/CorrelationSettings.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>

#include <algorithm>

CCorrelogramCorrelationPage::CCorrelogramCorrelationPage() : CPropertyPage(158, "Correlations") {}

void CCorrelogramCorrelationPage::AddTo(CPropertySheet& sheet, CorrelationSettings& correlations,
                                        const ProjectSettings& settings)
{
    m_pCorrelations = &correlations;
    m_pSettings = &settings;
    sheet.AddPage(this);
}

void CCorrelogramCorrelationPage::CreateControls()
{
    m_wndVariable1 = MakeComboBox(this, IDC_VARIABLE1_COMBO);
    m_wndVariable2 = MakeComboBox(this, IDC_VARIABLE2_COMBO);
    m_wndCorrelations = MakeListBox(this, IDC_CORRELATIONS_LIST);
    QPushButton* pAdd = MakeButton(this, IDC_ADD_BUTTON, "Add");
    QPushButton* pRemove = MakeButton(this, IDC_REMOVE_BUTTON, "Remove");
    connect(pAdd, &QPushButton::clicked, this, [this] { OnAddButton(); });
    connect(pRemove, &QPushButton::clicked, this, [this] { OnRemoveButton(); });
    connect(m_wndCorrelations, &QListWidget::itemSelectionChanged, this,
            [this] { OnSelchangeCorrelationsList(); });
    QLabel* pNote = MakeStatic(this, IDC_STATIC,
                               "All possible correlations will be calculated for variable pairs.    ie   "
                               "A<=>B; A<=>Log[B]; Log[A]<=>B; Log[A]<=>Log[B]");
    pNote->setWordWrap(true);

    auto* pGrid = new QGridLayout(this);
    pGrid->addWidget(MakeStatic(this, IDC_STATIC, "Variable #1"), 0, 0);
    pGrid->addWidget(m_wndVariable1, 1, 0);
    pGrid->addWidget(MakeStatic(this, IDC_STATIC, "Variable #2"), 0, 1);
    pGrid->addWidget(m_wndVariable2, 1, 1);
    pGrid->addWidget(pAdd, 1, 2);
    pGrid->addWidget(MakeStatic(this, IDC_STATIC, "Correlations"), 2, 0);
    pGrid->addWidget(m_wndCorrelations, 3, 0, 1, 2);
    pGrid->addWidget(pRemove, 3, 2, Qt::AlignTop);
    pGrid->addWidget(pNote, 4, 0, 1, 3);
}

void CCorrelogramCorrelationPage::DoDataExchange(CDataExchange* pDX)
{
    DDX_LBIndex(pDX, IDC_CORRELATIONS_LIST, m_nCorrelation);
    DDX_CBIndex(pDX, IDC_VARIABLE1_COMBO, m_nAssayX);
    DDX_CBIndex(pDX, IDC_VARIABLE2_COMBO, m_nAssayY);
}

CString CCorrelogramCorrelationPage::AssayName(LONG nAssay) const
{
    const CArray<AssayInfo>& assays = m_pSettings->m_aAssays;
    return nAssay >= 0 && nAssay < assays.GetSize() ? assays[nAssay].m_strName : CString();
}

void CCorrelogramCorrelationPage::FillListBox()
{
    const QSignalBlocker quiet(m_wndCorrelations);
    m_wndCorrelations->clear();
    const CArray<Correlation>& pairs = m_pCorrelations->m_aCorrelations;
    for (INT_PTR i = 0; i < pairs.GetSize(); ++i)
    {
        const Correlation& pair = pairs[i];
        CString strEntry;
        strEntry.Format("%s <=> %s", AssayName(pair.m_nAssayX).GetString(),
                        AssayName(pair.m_nAssayY).GetString());
        m_wndCorrelations->addItem(ToQString(strEntry));
    }
}

BOOL CCorrelogramCorrelationPage::OnInitDialog()
{
    const int nAssays =
        static_cast<int>(std::min<INT_PTR>(m_pSettings->m_nNbAssays, m_pSettings->m_aAssays.GetSize()));
    for (int i = 0; i < nAssays; ++i)
    {
        m_wndVariable1->addItem(ToQString(m_pSettings->m_aAssays[i].m_strName));
        m_wndVariable2->addItem(ToQString(m_pSettings->m_aAssays[i].m_strName));
    }
    FillListBox();
    return CPropertyPage::OnInitDialog();
}

void CCorrelogramCorrelationPage::OnAddButton()
{
    TraceScope trace("CCorrelogramCorrelationPage::OnAddButton()");
    UpdateData(TRUE);
    if (m_nAssayX < 0 || m_nAssayY < 0 || m_nAssayX == m_nAssayY)
        return;
    CArray<Correlation>& pairs = m_pCorrelations->m_aCorrelations;
    for (INT_PTR i = 0; i < pairs.GetSize(); ++i)
        if (pairs[i].m_nAssayX == m_nAssayX && pairs[i].m_nAssayY == m_nAssayY)
            return;
    Correlation pair;
    pair.m_nAssayX = m_nAssayX;
    pair.m_nAssayY = m_nAssayY;
    pairs.Add(pair);
    FillListBox();
    UpdateData(FALSE);
}

void CCorrelogramCorrelationPage::OnRemoveButton()
{
    TraceScope trace("CCorrelogramCorrelationPage::OnRemoveButton()");
    UpdateData(TRUE);
    CArray<Correlation>& pairs = m_pCorrelations->m_aCorrelations;
    if (m_nCorrelation < 0 || m_nCorrelation >= pairs.GetSize())
        return;
    pairs.RemoveAt(m_nCorrelation);
    FillListBox();
    UpdateData(FALSE);
}

void CCorrelogramCorrelationPage::OnSelchangeCorrelationsList()
{
    TraceScope trace("CCorrelogramCorrelationPage::OnSelchangeCorrelationsList()");
    UpdateData(TRUE);
    const CArray<Correlation>& pairs = m_pCorrelations->m_aCorrelations;
    if (m_nCorrelation < 0 || m_nCorrelation >= pairs.GetSize())
        return;
    m_nAssayX = pairs[m_nCorrelation].m_nAssayX;
    m_nAssayY = pairs[m_nCorrelation].m_nAssayY;
    UpdateData(FALSE);
}

BOOL CCorrelogramCorrelationPage::OnKillActive()
{
    TraceScope trace("CCorrelogramCorrelationPage::OnKillActive()");
    UpdateData(TRUE);
    return CPropertyPage::OnKillActive();
}

#include "dialogs/analysis/CAssayListPage.h"

#include "data/ProjectSettings.h"
#include "platform/core/TraceScope.h"
#include "platform/qt/CDataExchange.h"
#include "platform/qt/CPropertySheet.h"
#include "platform/qt/DialogControls.h"
#include "platform/qt/QtText.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QTreeWidget>

#include <algorithm>

CAssayListPage::CAssayListPage(UINT nIDTemplate, std::vector<const char*> columns, int nColumnWidth)
    : CPropertyPage(nIDTemplate, "Assays"), m_columns(std::move(columns)), m_nColumnWidth(nColumnWidth)
{
}

void CAssayListPage::AddTo(CPropertySheet& sheet, ProjectSettings& settings)
{
    m_pSettings = &settings;
    sheet.AddPage(this);
}

int CAssayListPage::AssayCount() const
{
    return static_cast<int>(std::min<INT_PTR>(m_pSettings->m_nNbAssays, m_pSettings->m_aAssays.GetSize()));
}

AssayInfo& CAssayListPage::Assay(int nAssay) const
{
    return m_pSettings->m_aAssays[nAssay];
}

void CAssayListPage::CreateControls()
{
    m_wndAssayList = new QTreeWidget(this);
    m_wndAssayList->setObjectName(ControlName(IDC_ASSAY_LIST));
    m_wndAssayList->setRootIsDecorated(false);
    m_wndAssayList->setSelectionMode(QAbstractItemView::SingleSelection);
    QStringList headers;
    for (const char* pszColumn : m_columns)
        headers << QString::fromUtf8(pszColumn);
    m_wndAssayList->setHeaderLabels(headers);
    for (int i = 0; i < static_cast<int>(m_columns.size()); ++i)
        m_wndAssayList->setColumnWidth(i, m_nColumnWidth);
    FitSectionsToTitles(*m_wndAssayList->header());
    m_wndAssayCombo = MakeComboBox(this, IDC_ASSAY_COMBO);
    connect(m_wndAssayList, &QTreeWidget::itemClicked, this, [this] { OnClickAssayList(); });
    connect(m_wndAssayCombo, &QComboBox::activated, this, [this] { OnSelchangeAssayCombo(); });

    auto* pGrid = new QGridLayout(this);
    pGrid->addWidget(m_wndAssayList, 0, 0, 1, 2);
    pGrid->addWidget(MakeStatic(this, IDC_STATIC, "Assay : "), 1, 0);
    pGrid->addWidget(m_wndAssayCombo, 1, 1);
    AddFieldControls(*pGrid, 2);
}

void CAssayListPage::DoDataExchange(CDataExchange* pDX)
{
    DDX_CBIndex(pDX, IDC_ASSAY_COMBO, m_nAssay);
    ExchangeFields(pDX);
}

void CAssayListPage::UpdateListCtrl()
{
    m_wndAssayList->clear();
    for (int i = 0; i < AssayCount(); ++i)
    {
        QStringList texts{ToQString(Assay(i).m_strName)};
        for (const CString& strText : RowTexts(Assay(i)))
            texts << ToQString(strText);
        m_wndAssayList->addTopLevelItem(new QTreeWidgetItem(texts));
    }
}

BOOL CAssayListPage::OnSetActive()
{
    TraceScope trace("CAssayListPage::OnSetActive()");
    m_wndAssayCombo->clear();
    for (int i = 0; i < AssayCount(); ++i)
        m_wndAssayCombo->addItem(ToQString(Assay(i).m_strName));
    UpdateListCtrl();
    // Nothing was typed yet, so nothing is read back: a stored value out of
    // range is refused when the user leaves it, not when the page opens.
    ShowAssay(0);
    if (m_nAssay < 0)
        UpdateData(FALSE);
    return CPropertyPage::OnSetActive();
}

BOOL CAssayListPage::UpdateParentSettings()
{
    const int nShown = m_nAssay;
    if (nShown < 0 || nShown >= AssayCount())
        return TRUE;
    if (!UpdateData(TRUE))
    {
        // The refused value stays on the assay it was typed for.
        m_nAssay = nShown;
        m_wndAssayCombo->setCurrentIndex(nShown);
        return FALSE;
    }
    StoreFields(Assay(nShown));
    m_wndAssayCombo->setFocus();
    UpdateListCtrl();
    return TRUE;
}

void CAssayListPage::ShowAssay(int nAssay)
{
    m_nAssay = std::max(nAssay, 0);
    if (m_nAssay >= AssayCount())
    {
        m_nAssay = -1;
        return;
    }
    LoadFields(Assay(m_nAssay));
    UpdateData(FALSE);
    OnAssayShown();
}

void CAssayListPage::OnSelchangeAssayCombo()
{
    TraceScope trace("CAssayListPage::OnSelchangeAssayCombo()");
    const int nChosen = m_wndAssayCombo->currentIndex();
    if (!UpdateParentSettings())
        return;
    ShowAssay(nChosen);
}

void CAssayListPage::OnClickAssayList()
{
    TraceScope trace("CAssayListPage::OnClickAssayList()");
    QTreeWidgetItem* pItem = m_wndAssayList->currentItem();
    const int nRow = pItem && pItem->isSelected() ? m_wndAssayList->indexOfTopLevelItem(pItem) : -1;
    if (!UpdateParentSettings() || nRow < 0)
        return;
    m_wndAssayList->setCurrentItem(m_wndAssayList->topLevelItem(nRow));
    ShowAssay(nRow);
}

BOOL CAssayListPage::OnKillActive()
{
    TraceScope trace("CAssayListPage::OnKillActive()");
    if (!UpdateParentSettings())
        return FALSE;
    return CPropertyPage::OnKillActive();
}

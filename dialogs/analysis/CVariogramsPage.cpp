#include "dialogs/analysis/CVariogramsPage.h"

#include "data/ProjectSettings.h"
#include "data/VariogramComponentBuilder.h"
#include "dialogs/analysis/CVariogramRestoreDialog.h"
#include "platform/core/MessageBox.h"
#include "platform/core/TraceScope.h"
#include "platform/qt/CDataExchange.h"
#include "platform/qt/DialogControls.h"
#include "platform/qt/QtText.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTableWidget>

#include <tuple>

namespace
{
constexpr int kModelCount = 3;
constexpr const char* kTypeNames[] = {"Nugget", "Linear", "Spherical", "Exponential", "Gaussian"};

struct Column
{
    const char* pszTitle;
    int nWidth;
};
constexpr Column kColumns[] = {{"Component", 67}, {"Sill", 55},    {"Max Range", 67}, {"Mid Range", 67},
                               {"Min Range", 67}, {"Azimuth", 54}, {"Dip", 54},       {"Spin", 54}};

CString Number(const char* pszFormat, double dValue)
{
    CString strText;
    strText.Format(pszFormat, dValue);
    return strText;
}

// The list's texts of one structure, column by column.
std::vector<CString> RowTexts(const VariogramComponent& component)
{
    const LONG nType = component.m_nType;
    const bool bKnown = nType >= 0 && nType < 5;
    const bool bNugget = nType == VariogramStructure::Nugget;
    const CString strNA = "N/A";
    std::vector<CString> texts;
    texts.emplace_back(bKnown ? kTypeNames[nType] : "");
    texts.push_back(nType == VariogramStructure::Linear ? strNA : Number("%6.3f", component.m_dSill));
    for (double dValue : {component.m_dRangeMax, component.m_dRangeInt, component.m_dRangeMin,
                          component.m_dAzimuth, component.m_dDip, component.m_dPlunge})
        texts.push_back(bNugget ? strNA : Number("%6.2f", dValue));
    return texts;
}
} // namespace

CVariogramsPage::CVariogramsPage() : CPropertyPage(IDD, "Variograms") {}

void CVariogramsPage::SetModels(int nKrigingType, CArray<Model>& aVariograms)
{
    m_nKrigingType = nKrigingType;
    m_pVariograms = &aVariograms;
}

void CVariogramsPage::CreateControls()
{
    auto* pLayout = new QGridLayout(this);
    auto* pModels = new QHBoxLayout;
    const std::pair<int, const char*> models[] = {{IDC_VARIOGRAM_1, "Variogram 1"},
                                                  {IDC_VARIOGRAM_2, "Variogram 2"},
                                                  {IDC_VARIOGRAM_12, "Variogram 1+2"}};
    for (const auto& [nID, pszText] : models)
    {
        QPushButton* pButton = MakeButton(this, nID, pszText);
        pButton->setCheckable(true);
        pModels->addWidget(pButton);
    }
    pLayout->addLayout(pModels, 0, 0, 1, 4);
    connect(qobject_cast<QPushButton*>(GetDlgItem(IDC_VARIOGRAM_1)), &QPushButton::clicked, this,
            [this] { OnVariogram1Button(); });
    connect(qobject_cast<QPushButton*>(GetDlgItem(IDC_VARIOGRAM_2)), &QPushButton::clicked, this,
            [this] { OnVario2Button(); });
    connect(qobject_cast<QPushButton*>(GetDlgItem(IDC_VARIOGRAM_12)), &QPushButton::clicked, this,
            [this] { OnVariogram12Button(); });

    m_pList = new QTableWidget(0, static_cast<int>(std::size(kColumns)), this);
    m_pList->setObjectName(ControlName(IDC_COMPONENT_LIST));
    m_pList->verticalHeader()->hide();
    m_pList->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_pList->setSelectionMode(QAbstractItemView::SingleSelection);
    m_pList->setEditTriggers(QAbstractItemView::NoEditTriggers);
    connect(m_pList, &QTableWidget::cellClicked, this, [this] { OnClickVariogramList(); });
    pLayout->addWidget(m_pList, 1, 0, 1, 4);

    QComboBox* pType = MakeComboBox(this, IDC_TYPE);
    for (const char* pszType : kTypeNames)
        pType->addItem(QString::fromUtf8(pszType));
    connect(pType, &QComboBox::currentIndexChanged, this, [this] { OnSelchangeComponentCombo(); });
    pLayout->addWidget(pType, 2, 0);

    const std::tuple<int, const char*, int> edits[] = {{1056, "Longest Range (Slope)", IDC_LONGEST},
                                                       {1057, "Intermediate Range (Slope)", IDC_INTERMEDIATE},
                                                       {1058, "Shortest Range (Slope)", IDC_SHORTEST},
                                                       {1059, "Sill / Variance", IDC_SILL},
                                                       {1060, "Azimuth", IDC_AZIMUTH},
                                                       {1061, "Dip", IDC_DIP},
                                                       {1062, "Spin", IDC_SPIN}};
    int nRow = 3;
    for (const auto& [nLabelID, pszLabel, nID] : edits)
    {
        pLayout->addWidget(MakeStatic(this, nLabelID, pszLabel), nRow, 0);
        pLayout->addWidget(MakeEdit(this, nID), nRow, 1);
        ++nRow;
    }
    const std::tuple<int, const char*, void (CVariogramsPage::*)()> buttons[] = {
        {IDC_ADD, "Add", &CVariogramsPage::OnAddButton},
        {IDC_UPDATE, "Update", &CVariogramsPage::OnUpdateButton2},
        {IDC_REMOVE, "Remove", &CVariogramsPage::OnRemoveButton},
        {IDC_LOAD, "Load Saved...", &CVariogramsPage::OnLoadButton},
        {IDC_SAVE, "Save Current...", &CVariogramsPage::OnSaveButton}};
    int nButtonRow = 3;
    for (const auto& button : buttons)
    {
        QPushButton* pButton = MakeButton(this, std::get<0>(button), std::get<1>(button));
        const auto handler = std::get<2>(button);
        connect(pButton, &QPushButton::clicked, this, [this, handler] { (this->*handler)(); });
        pLayout->addWidget(pButton, nButtonRow++, 3);
    }
    pLayout->addWidget(MakeStatic(this, IDC_NAME_LINE, ""), nRow, 0, 1, 4);
}

void CVariogramsPage::DoDataExchange(CDataExchange* pDX)
{
    DDX_Text(pDX, IDC_AZIMUTH, m_dAzimuth);
    DDV_MinMaxDouble(pDX, m_dAzimuth, -180.0, 360.0);
    DDX_Text(pDX, IDC_DIP, m_dDip);
    DDV_MinMaxDouble(pDX, m_dDip, -90.0, 90.0);
    DDX_Text(pDX, IDC_SPIN, m_dSpin);
    DDV_MinMaxDouble(pDX, m_dSpin, -180.0, 360.0);
    DDX_Text(pDX, IDC_SILL, m_dSill);
    DDX_Text(pDX, IDC_SHORTEST, m_dShortestRange);
    DDX_Text(pDX, IDC_INTERMEDIATE, m_dIntermediateRange);
    DDX_Text(pDX, IDC_LONGEST, m_dLongestRange);
    DDX_CBIndex(pDX, IDC_TYPE, m_nComponentType);
    // The name line is display only: a long library name must never keep the page from being left.
    if (!pDX->m_bSaveAndValidate)
        DDX_Text(pDX, IDC_NAME_LINE, m_strVariogramName);
}

BOOL CVariogramsPage::OnInitDialog()
{
    TraceScope trace("CVariogramsPage::OnInitDialog()");
    CPropertyPage::OnInitDialog();
    for (int i = 0; i < m_pList->columnCount(); ++i)
    {
        m_pList->setHorizontalHeaderItem(i, new QTableWidgetItem(QString::fromUtf8(kColumns[i].pszTitle)));
        m_pList->setColumnWidth(i, kColumns[i].nWidth);
    }
    FitSectionsToTitles(*m_pList->horizontalHeader());
    return TRUE;
}

CVariogramsPage::Model& CVariogramsPage::ShownModel()
{
    if (m_aVariograms.GetSize() < kModelCount)
        m_aVariograms.SetSize(kModelCount);
    return m_aVariograms[std::clamp(m_nCurrentModel, 1, kModelCount) - 1];
}

void CVariogramsPage::ShowModelButtons()
{
    const bool bCokriging = m_nKrigingType == kCokriging;
    if (!bCokriging)
        m_nCurrentModel = 1;
    for (int nModel = 1; nModel <= kModelCount; ++nModel)
    {
        auto* pButton = qobject_cast<QPushButton*>(GetDlgItem(IDC_VARIOGRAM_1 + nModel - 1));
        pButton->setVisible(bCokriging);
        pButton->setChecked(nModel == m_nCurrentModel);
    }
}

BOOL CVariogramsPage::OnSetActive()
{
    TraceScope trace("CVariogramsPage::OnSetActive()");
    ShowModelButtons();
    m_aVariograms.RemoveAll();
    m_aVariograms.SetSize(kModelCount);
    if (m_pVariograms)
        for (INT_PTR i = 0; i < kModelCount && i < m_pVariograms->GetSize(); ++i)
            m_aVariograms[i] = (*m_pVariograms)[i];
    FillVariogramLists();
    m_nSelectedComponent = -1;
    UpdateEntryFields();
    SetStaticVariogramName();
    UpdateData(FALSE);
    return CPropertyPage::OnSetActive();
}

BOOL CVariogramsPage::OnKillActive()
{
    TraceScope trace("CVariogramsPage::OnKillActive()");
    UpdateData(TRUE);
    if (m_pVariograms)
    {
        m_pVariograms->RemoveAll();
        m_pVariograms->SetSize(kModelCount);
        for (INT_PTR i = 0; i < kModelCount && i < m_aVariograms.GetSize(); ++i)
            (*m_pVariograms)[i] = m_aVariograms[i];
    }
    return CPropertyPage::OnKillActive();
}

void CVariogramsPage::ChooseModel(int nModel)
{
    UpdateData(TRUE);
    m_nCurrentModel = nModel;
    ShowModelButtons();
    m_nSelectedComponent = -1;
    FillVariogramLists();
    UpdateEntryFields();
}

void CVariogramsPage::OnVariogram1Button()
{
    TraceScope trace("CVariogramsPage::OnVariogram1Button()");
    ChooseModel(1);
}

void CVariogramsPage::OnVario2Button()
{
    TraceScope trace("CVariogramsPage::OnVario2Button()");
    ChooseModel(2);
}

void CVariogramsPage::OnVariogram12Button()
{
    TraceScope trace("CVariogramsPage::OnVariogram12Button()");
    ChooseModel(3);
}

bool CVariogramsPage::BuildComponent(VariogramComponent& component)
{
    OrderRanges(m_dLongestRange, m_dIntermediateRange, m_dShortestRange);
    if (m_nComponentType < 0)
        return false;
    VariogramComponentFields fields;
    fields.nType = m_nComponentType;
    fields.dSill = m_dSill;
    fields.dLongestRange = m_dLongestRange;
    fields.dIntermediateRange = m_dIntermediateRange;
    fields.dShortestRange = m_dShortestRange;
    fields.dAzimuth = m_dAzimuth;
    fields.dDip = m_dDip;
    fields.dSpin = m_dSpin;
    component = BuildVariogramComponent(fields);
    return true;
}

int CVariogramsPage::SelectedRow() const
{
    const QList<QModelIndex> rows = m_pList->selectionModel()->selectedRows();
    return rows.isEmpty() ? -1 : rows.front().row();
}

void CVariogramsPage::OnAddButton()
{
    TraceScope trace("CVariogramsPage::OnAddButton()");
    UpdateData(TRUE);
    VariogramComponent component;
    if (!BuildComponent(component))
    {
        UpdateData(FALSE);
        return;
    }
    m_nSelectedComponent = static_cast<int>(ShownModel().Add(component));
    FillVariogramLists();
    UpdateEntryFields();
}

void CVariogramsPage::OnUpdateButton2()
{
    TraceScope trace("CVariogramsPage::OnUpdateButton2()");
    UpdateData(TRUE);
    m_nSelectedComponent = SelectedRow();
    VariogramComponent component;
    if (m_nSelectedComponent < 0 || m_nSelectedComponent >= ShownModel().GetSize() ||
        !BuildComponent(component))
    {
        UpdateData(FALSE);
        return;
    }
    ShownModel()[m_nSelectedComponent] = component;
    FillVariogramLists();
    UpdateEntryFields();
}

void CVariogramsPage::OnRemoveButton()
{
    TraceScope trace("CVariogramsPage::OnRemoveButton()");
    UpdateData(TRUE);
    const int nRow = SelectedRow();
    if (nRow < 0 || nRow >= ShownModel().GetSize())
        return;
    ShownModel().RemoveAt(nRow);
    FillVariogramLists();
    m_nSelectedComponent = -1;
    UpdateEntryFields();
}

void CVariogramsPage::OnClickVariogramList()
{
    TraceScope trace("CVariogramsPage::OnClickVariogramList(NMHDR* pNMHDR, LRESULT* pResult)");
    const int nRow = SelectedRow();
    if (nRow < 0)
        return;
    m_nSelectedComponent = nRow;
    UpdateEntryFields();
}

void CVariogramsPage::FillVariogramLists()
{
    const Model& model = ShownModel();
    m_pList->clearContents();
    m_pList->setRowCount(static_cast<int>(model.GetSize()));
    for (int nRow = 0; nRow < m_pList->rowCount(); ++nRow)
    {
        const std::vector<CString> texts = RowTexts(model[nRow]);
        for (int nColumn = 0; nColumn < static_cast<int>(texts.size()); ++nColumn)
            m_pList->setItem(nRow, nColumn, new QTableWidgetItem(ToQString(texts[nColumn])));
    }
}

void CVariogramsPage::UpdateEntryFields()
{
    const Model& model = ShownModel();
    if (m_nSelectedComponent >= 0 && m_nSelectedComponent < model.GetSize())
    {
        const VariogramComponent& component = model[m_nSelectedComponent];
        m_dAzimuth = component.m_dAzimuth;
        m_dDip = component.m_dDip;
        m_dSpin = component.m_dPlunge;
        m_dSill = component.m_dSill;
        m_dLongestRange = component.m_dRangeMax;
        m_dIntermediateRange = component.m_dRangeInt;
        m_dShortestRange = component.m_dRangeMin;
        m_nComponentType = component.m_nType;
        UpdateData(FALSE);
        OnSelchangeComponentCombo();
        return;
    }
    m_dAzimuth = m_dDip = m_dSpin = m_dSill = 0.0;
    m_dLongestRange = m_dIntermediateRange = m_dShortestRange = 0.0;
    UpdateData(FALSE);
    auto* pType = qobject_cast<QComboBox*>(GetDlgItem(IDC_TYPE));
    const QSignalBlocker blocker(pType);
    pType->setCurrentIndex(-1);
}

void CVariogramsPage::OnSelchangeComponentCombo()
{
    TraceScope trace("CVariogramsPage::OnSelchangeComponentCombo()");
    const int nType = qobject_cast<QComboBox*>(GetDlgItem(IDC_TYPE))->currentIndex();
    if (nType < 0)
        return;
    const bool bSill = nType != VariogramStructure::Linear;
    const bool bShape = nType != VariogramStructure::Nugget;
    const std::tuple<int, int, bool> enabling[] = {
        {IDC_SILL, 1059, bSill},      {IDC_LONGEST, 1056, bShape}, {IDC_INTERMEDIATE, 1057, bShape},
        {IDC_SHORTEST, 1058, bShape}, {IDC_AZIMUTH, 1060, bShape}, {IDC_DIP, 1061, bShape},
        {IDC_SPIN, 1062, bShape}};
    for (const auto& [nEditID, nLabelID, bEnable] : enabling)
    {
        GetDlgItem(nEditID)->setEnabled(bEnable);
        GetDlgItem(nLabelID)->setEnabled(bEnable);
    }
}

void CVariogramsPage::OnLoadButton()
{
    TraceScope trace("CVariogramsPage::OnLoadButton()");
    UpdateData(TRUE);
    CVariogramRestoreDialog dialog;
    dialog.m_bSaveMode = 0;
    const CArray<Variogram>& library = g_projectSettings.m_aSavedVariograms;
    // Without a chosen entry the shown model stays as it is rather than being emptied.
    if (dialog.DoModal() == IDOK && dialog.m_nSelected >= 0 && dialog.m_nSelected < library.GetSize())
    {
        m_pList->setRowCount(0);
        ShownModel() = library[dialog.m_nSelected].m_aComponents;
        // One put in the stored models by other means than reading runs as shown too.
        UpdateDerivedFieldsOnLoading(ShownModel());
        FillVariogramLists();
    }
    SetStaticVariogramName();
    UpdateData(FALSE);
}

void CVariogramsPage::OnSaveButton()
{
    TraceScope trace("CVariogramsPage::OnSaveButton()");
    UpdateData(TRUE);
    CVariogramRestoreDialog dialog;
    dialog.m_bSaveMode = 1;
    if (dialog.DoModal() == IDOK)
    {
        Variogram model;
        model.m_aComponents = ShownModel();
        CArray<Variogram>& library = g_projectSettings.m_aSavedVariograms;
        int nIndex = dialog.m_nSelected;
        if (nIndex < 0 || nIndex >= library.GetSize())
            nIndex = static_cast<int>(library.Add(model));
        else
            library[nIndex] = model;
        library[nIndex].m_strName = dialog.m_strName;
        m_strVariogramName = dialog.m_strName;
    }
    EnableLoadButton();
    UpdateData(FALSE);
}

void CVariogramsPage::EnableLoadButton()
{
    GetDlgItem(IDC_LOAD)->setEnabled(!g_projectSettings.m_aSavedVariograms.IsEmpty());
}

void CVariogramsPage::SetStaticVariogramName()
{
    Variogram shown;
    shown.m_aComponents = ShownModel();
    m_strVariogramName.Empty();
    for (const Variogram& stored : g_projectSettings.m_aSavedVariograms)
        if (stored == shown)
        {
            m_strVariogramName = "Variogram Loaded = " + stored.m_strName;
            break;
        }
}

#include "dialogs/analysis/CSettingsAssayPage.h"

#include "data/AssayInfo.h"
#include "dialogs/analysis/AssayControlStates.h"
#include "dialogs/analysis/AssayCutoffLimits.h"
#include "dialogs/analysis/CSettingsPropertySheet.h"
#include "platform/core/TraceScope.h"
#include "platform/qt/CDataExchange.h"
#include "platform/qt/DialogControls.h"
#include "platform/qt/QtText.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTreeWidget>

namespace
{
constexpr UINT IDD_SETTINGS_ASSAYS = 130;

QString Formatted(const char* pszFormat, double dValue)
{
    CString strText;
    strText.Format(pszFormat, dValue);
    return ToQString(strText);
}

QString YesNo(int bValue)
{
    return bValue ? "YES" : "NO";
}

// A column narrower than its widest text grows to show it whole; none shrinks.
void WidenColumnsToTexts(QTreeWidget& list)
{
    const QAbstractItemView& view = list;
    for (int i = 0; i < list.columnCount(); ++i)
        if (const int nWidth = view.sizeHintForColumn(i); list.columnWidth(i) < nWidth)
            list.setColumnWidth(i, nWidth);
}
} // namespace

CSettingsAssayPage::CSettingsAssayPage() : CPropertyPage(IDD_SETTINGS_ASSAYS, "Assays") {}

void CSettingsAssayPage::CreateControls()
{
    m_wndList = new QTreeWidget(this);
    m_wndList->setObjectName(ControlName(IDC_ASSAY_LIST));
    m_wndList->setRootIsDecorated(false);
    m_wndList->setSelectionMode(QAbstractItemView::SingleSelection);
    m_wndAssayCombo = MakeComboBox(this, IDC_ASSAY_COMBO);
    connect(m_wndList, &QTreeWidget::itemClicked, this, [this] { OnClickAssaysList(); });
    connect(m_wndAssayCombo, &QComboBox::activated, this, [this] { OnSelchangeAssayCombo(); });

    auto* pCutoffs = MakeGroupBox(this, "Assay Cutoffs");
    auto* pCutoffLayout = new QGridLayout(pCutoffs);
    pCutoffLayout->addWidget(MakeStatic(pCutoffs, IDC_STATIC, "Min Value"), 0, 0);
    pCutoffLayout->addWidget(MakeEdit(pCutoffs, IDC_MIN_EDIT), 0, 1);
    pCutoffLayout->addWidget(MakeStatic(pCutoffs, IDC_STATIC, "Max Value"), 1, 0);
    pCutoffLayout->addWidget(MakeEdit(pCutoffs, IDC_MAX_EDIT), 1, 1);
    QCheckBox* pIndicator = MakeCheckBox(pCutoffs, IDC_INDICATOR_CHECK, "Use Indicator");
    connect(pIndicator, &QCheckBox::clicked, this, [this] { SetActiveControls(); });
    pCutoffLayout->addWidget(pIndicator, 2, 0);
    pCutoffLayout->addWidget(MakeEdit(pCutoffs, IDC_INDICATOR_EDIT), 2, 1);

    auto* pMethod = MakeGroupBox(this, "Calculation Method");
    auto* pMethodLayout = new QGridLayout(pMethod);
    auto* pMethodGroup = new QButtonGroup(this);
    int nRow = 0;
    for (auto [nID, pszText] :
         {std::pair{IDC_POWER_RADIO, "Use Power"}, std::pair{IDC_COVARIANCE_RADIO, "Use Covariance"},
          std::pair{IDC_CORRELOGRAM_RADIO, "Use Correlogram"}})
    {
        QRadioButton* pRadio = MakeRadioButton(pMethod, *pMethodGroup, nID, pszText);
        connect(pRadio, &QRadioButton::clicked, this, [this] { SetActiveControls(); });
        pMethodLayout->addWidget(pRadio, nRow++, 0);
    }
    pMethodLayout->addWidget(MakeEdit(pMethod, IDC_POWER_EDIT), 0, 1);

    auto* pKinds = MakeGroupBox(this, "Variogram Types");
    auto* pKindLayout = new QVBoxLayout(pKinds);
    pKindLayout->addWidget(MakeCheckBox(pKinds, IDC_ABSOLUTE_CHECK, "Absolute"));
    pKindLayout->addWidget(MakeCheckBox(pKinds, IDC_LOG_CHECK, "Logarithmic"));
    for (auto [nID, pszText] :
         {std::pair{IDC_RELATIVE_CHECK, "Relative"}, std::pair{IDC_NORMALIZED_CHECK, "Normalized"}})
    {
        QCheckBox* pCheck = MakeCheckBox(pKinds, nID, pszText);
        connect(pCheck, &QCheckBox::clicked, this, [this] { OnRelativeOrNormalized(); });
        pKindLayout->addWidget(pCheck);
    }

    auto* pLayout = new QGridLayout(this);
    pLayout->addWidget(m_wndList, 0, 0, 1, 3);
    pLayout->addWidget(MakeStatic(this, IDC_STATIC, "Assay : "), 1, 0);
    pLayout->addWidget(m_wndAssayCombo, 1, 1);
    pLayout->addWidget(pCutoffs, 2, 0);
    pLayout->addWidget(pMethod, 2, 1);
    pLayout->addWidget(pKinds, 2, 2);
}

void CSettingsAssayPage::DoDataExchange(CDataExchange* pDX)
{
    DDX_CBIndex(pDX, IDC_ASSAY_COMBO, m_nAssay);
    DDX_Text(pDX, IDC_MIN_EDIT, m_dMinCutoff);
    DDX_Text(pDX, IDC_MAX_EDIT, m_dMaxCutoff);
    DDX_Check(pDX, IDC_INDICATOR_CHECK, m_bUseIndicator);
    DDX_Text(pDX, IDC_INDICATOR_EDIT, m_dIndicatorCutoff);
    DDX_Radio(pDX, IDC_POWER_RADIO, m_nVariogramForm);
    DDX_Text(pDX, IDC_POWER_EDIT, m_dPower);
    DDV_MinMaxDouble(pDX, m_dPower, 0.0, 2.0);
    DDX_Check(pDX, IDC_ABSOLUTE_CHECK, m_bAbsoluteVariogram);
    DDX_Check(pDX, IDC_LOG_CHECK, m_bLogVariogram);
    DDX_Check(pDX, IDC_RELATIVE_CHECK, m_bRelativeVariogram);
    DDX_Check(pDX, IDC_NORMALIZED_CHECK, m_bNormalizedVariogram);
}

BOOL CSettingsAssayPage::OnInitDialog()
{
    TraceScope trace("CSettingsAssayPage::OnInitDialog()");
    const QStringList headers{"Name", "Min Cutoff", "Max Cutoff", "Calc. Type", "Indicator",
                              "Abs",  "Log",        "Rel",        "Nor"};
    m_wndList->setHeaderLabels(headers);
    const int anWidths[] = {75, 75, 75, 75, 60, 40, 40, 40, 40};
    for (int i = 0; i < headers.size(); ++i)
        m_wndList->setColumnWidth(i, anWidths[i]);
    FitSectionsToTitles(*m_wndList->header());
    return CPropertyPage::OnInitDialog();
}

void CSettingsAssayPage::SetListBoxContents()
{
    m_wndList->clear();
    for (const AssayInfo& assay : m_pSheet->m_settings.m_aAssays)
    {
        QString method = assay.m_nCalculationMethod == 0   ? Formatted("Power - %.2lf", assay.m_dPower)
                         : assay.m_nCalculationMethod == 1 ? QString("Covariance")
                                                           : QString("Correlogram");
        const QStringList row{ToQString(assay.m_strName),
                              Formatted("%.4lf", assay.m_dVarioMinValue),
                              Formatted("%.4lf", assay.m_dVarioMaxValue),
                              method,
                              assay.m_bUseIndicator ? Formatted("%.4lf", assay.m_dIndicatorCutoff)
                                                    : QString("N/A"),
                              YesNo(assay.m_bAbsoluteVariogram),
                              YesNo(assay.m_bLogVariogram),
                              YesNo(assay.m_bRelativeVariogram),
                              YesNo(assay.m_bNormalizedVariogram)};
        m_wndList->addTopLevelItem(new QTreeWidgetItem(row));
    }
    WidenColumnsToTexts(*m_wndList);
}

void CSettingsAssayPage::LoadShownAssay()
{
    if (m_nAssay >= 0 && m_nAssay < m_pSheet->m_settings.m_aAssays.GetSize())
    {
        const AssayInfo& assay = m_pSheet->m_settings.m_aAssays[m_nAssay];
        m_dMinCutoff = assay.m_dVarioMinValue;
        m_dMaxCutoff = assay.m_dVarioMaxValue;
        m_bUseIndicator = assay.m_bUseIndicator;
        m_dIndicatorCutoff = assay.m_dIndicatorCutoff;
        m_nVariogramForm = assay.m_nCalculationMethod;
        m_dPower = assay.m_dPower;
        m_bAbsoluteVariogram = assay.m_bAbsoluteVariogram;
        m_bLogVariogram = assay.m_bLogVariogram;
        m_bRelativeVariogram = assay.m_bRelativeVariogram;
        m_bNormalizedVariogram = assay.m_bNormalizedVariogram;
        m_pSheet->ShowAdvancedPage(m_bRelativeVariogram || m_bNormalizedVariogram);
    }
    UpdateData(FALSE);
    SetActiveControls();
}

BOOL CSettingsAssayPage::OnSetActive()
{
    TraceScope trace("CSettingsAssayPage::OnSetActive()");
    m_wndAssayCombo->clear();
    for (const AssayInfo& assay : m_pSheet->m_settings.m_aAssays)
        m_wndAssayCombo->addItem(ToQString(assay.m_strName));
    SetListBoxContents();
    LoadShownAssay();
    return CPropertyPage::OnSetActive();
}

void CSettingsAssayPage::UpdateParentSettings()
{
    const int nShown = m_nAssay;
    if (nShown < 0)
        return;
    if (!UpdateData(TRUE) || nShown >= m_pSheet->m_settings.m_aAssays.GetSize())
        return;
    AssayInfo& assay = m_pSheet->m_settings.m_aAssays[nShown];
    assay.m_dVarioMinValue = m_dMinCutoff;
    assay.m_dVarioMaxValue = m_dMaxCutoff;
    assay.m_bUseIndicator = m_bUseIndicator;
    assay.m_dIndicatorCutoff = m_dIndicatorCutoff;
    assay.m_nCalculationMethod = m_nVariogramForm;
    assay.m_dPower = m_dPower;
    assay.m_bAbsoluteVariogram = m_bAbsoluteVariogram;
    assay.m_bLogVariogram = m_bLogVariogram;
    assay.m_bRelativeVariogram = m_bRelativeVariogram;
    assay.m_bNormalizedVariogram = m_bNormalizedVariogram;
    SetListBoxContents();
    SetActiveControls();
}

void CSettingsAssayPage::OnSelchangeAssayCombo()
{
    TraceScope trace("CSettingsAssayPage::OnSelchangeAssayCombo()");
    const int nChosen = m_wndAssayCombo->currentIndex();
    UpdateParentSettings();
    m_nAssay = nChosen;
    LoadShownAssay();
}

void CSettingsAssayPage::OnClickAssaysList()
{
    TraceScope trace("CSettingsAssayPage::OnClickAssaysList(NMHDR* pNMHDR, LRESULT* pResult)");
    QTreeWidgetItem* pSelected = m_wndList->currentItem();
    const int nChosen = pSelected && pSelected->isSelected() ? m_wndList->indexOfTopLevelItem(pSelected) : -1;
    UpdateParentSettings();
    if (nChosen < 0)
        return;
    m_nAssay = nChosen;
    LoadShownAssay();
}

void CSettingsAssayPage::SetActiveControls()
{
    TraceScope trace("CSettingsAssayPage::SetActiveControls()");
    const int nShown = m_nAssay;
    UpdateData(TRUE);
    m_nAssay = nShown;
    const AssayControlStates states = AssayControlStatesFor(m_nVariogramForm, m_bUseIndicator != 0);
    GetDlgItem(IDC_POWER_EDIT)->setEnabled(states.bPowerEnabled);
    GetDlgItem(IDC_INDICATOR_EDIT)->setEnabled(states.bIndicatorCutoffEnabled);
    GetDlgItem(IDC_RELATIVE_CHECK)->setEnabled(states.bRelativeEnabled);
    GetDlgItem(IDC_LOG_CHECK)->setEnabled(states.bLogEnabled);
    GetDlgItem(IDC_NORMALIZED_CHECK)->setEnabled(states.bNormalizedEnabled);
    if (states.bClearNormalized)
        m_bNormalizedVariogram = 0;
    if (states.bClearRelative)
    {
        m_bRelativeVariogram = 0;
        m_pSheet->ShowAdvancedPage(m_bNormalizedVariogram != 0);
    }
    if (states.bClearLog)
        m_bLogVariogram = 0;
    UpdateData(FALSE);
}

void CSettingsAssayPage::OnRelativeOrNormalized()
{
    TraceScope trace("CSettingsAssayPage::OnRelativeOrNormalized()");
    const int nShown = m_nAssay;
    UpdateData(TRUE);
    m_nAssay = nShown;
    m_pSheet->ShowAdvancedPage(m_bRelativeVariogram || m_bNormalizedVariogram);
    UpdateData(FALSE);
}

BOOL CSettingsAssayPage::OnKillActive()
{
    TraceScope trace("CSettingsAssayPage::OnKillActive()");
    UpdateParentSettings();
    for (const AssayInfo& assay : m_pSheet->m_settings.m_aAssays)
        if (RefuseInvertedCutoffs(assay.m_strName, assay.m_dVarioMinValue, assay.m_dVarioMaxValue))
            return FALSE;
    return CPropertyPage::OnKillActive();
}

#include "dialogs/estimation/CKrigeKrigingPage.h"

#include "dialogs/estimation/CKrigeIndicatorCutoffsDialog.h"
#include "dialogs/estimation/CKrigingPropertySheet.h"
#include "platform/core/MessageBox.h"
#include "platform/core/TraceScope.h"
#include "platform/qt/CDataExchange.h"
#include "platform/qt/DialogControls.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace
{
using Method = KrigingMethodChoice;

constexpr const char* kLocalMeanNote = "Simple Kriging with local mean from file requires the use of a block "
                                       "limit file, refer to the Kriging Limits tab to set it up.";

// Which controls each method enables, in the order of the method radios.
struct MethodControls
{
    bool bLognormal;
    bool bMedian; // variant, cut-off mode and, by the mode, "Define ..."
    bool bIndicatorCutoff;
    bool bLocalMean;
    bool bRemoveNegative;
};
constexpr MethodControls kMethodControls[] = {
    {true, false, false, false, true},  // Ordinary
    {true, false, false, true, false},  // Simple
    {false, false, false, false, true}, // Co-Kriging
    {false, false, true, false, true},  // Indicator
    {false, true, false, false, true},  // Median Indicator
};
} // namespace

CKrigeKrigingPage::CKrigeKrigingPage() : CPropertyPage(IDD, "Kriging") {}

void CKrigeKrigingPage::AddTo(CKrigingPropertySheet& sheet)
{
    m_pSheet = &sheet;
    sheet.AddPage(this);
}

void CKrigeKrigingPage::CreateControls()
{
    auto* pLayout = new QGridLayout(this);

    QGroupBox* pMethods = MakeGroupBox(this, "Kriging Method");
    auto* pMethodLayout = new QGridLayout(pMethods);
    m_pMethodGroup = new QButtonGroup(this);
    const std::pair<int, const char*> methods[] = {{IDC_ORDINARY_RADIO, "Ordinary Kriging"},
                                                   {IDC_SIMPLE_RADIO, "Simple Kriging"},
                                                   {IDC_COKRIGING_RADIO, "Co-Kriging"},
                                                   {IDC_INDICATOR_RADIO, "Indicator Kriging"},
                                                   {IDC_MEDIAN_RADIO, "Median Indicator Kriging"}};
    int nRow = 0;
    for (const auto& [nID, pszText] : methods)
    {
        QRadioButton* pRadio = MakeRadioButton(pMethods, *m_pMethodGroup, nID, pszText);
        // The group counts its radios in their order on the page, not by their ids.
        m_pMethodGroup->setId(pRadio, IDC_ORDINARY_RADIO + nRow);
        pMethodLayout->addWidget(pRadio, nRow++, 0);
        connect(pRadio, &QRadioButton::clicked, this, [this] { OnMethodRadio(); });
    }
    GetDlgItem(IDC_COKRIGING_RADIO)->setEnabled(false);
    pMethodLayout->addWidget(MakeCheckBox(pMethods, IDC_LOGNORMAL_CHECK, "Lognormal"), 0, 1);
    pMethodLayout->addWidget(MakeStatic(pMethods, IDC_CUTOFF_LABEL, "Cut-Off"), 3, 1);
    pMethodLayout->addWidget(MakeEdit(pMethods, IDC_CUTOFF_EDIT), 3, 2);
    pLayout->addWidget(pMethods, 0, 0, 1, 2);

    QGroupBox* pMedian = MakeGroupBox(this, "Median Indicator Cut-Offs");
    auto* pMedianLayout = new QGridLayout(pMedian);
    auto* pModeGroup = new QButtonGroup(this);
    pMedianLayout->addWidget(
        MakeRadioButton(pMedian, *pModeGroup, IDC_CUTOFFS_USER_RADIO, "User Defined Cut-Offs :"), 0, 0);
    pMedianLayout->addWidget(MakeButton(pMedian, IDC_DEFINE_BUTTON, "Define ..."), 0, 1);
    pMedianLayout->addWidget(
        MakeRadioButton(pMedian, *pModeGroup, IDC_CUTOFFS_AUTO_RADIO, "Automatic Cutoffs"), 1, 0);
    auto* pVariantGroup = new QButtonGroup(this);
    pMedianLayout->addWidget(MakeRadioButton(pMedian, *pVariantGroup, IDC_REGULAR_RADIO, "Regular"), 2, 0);
    pMedianLayout->addWidget(MakeRadioButton(pMedian, *pVariantGroup, IDC_NESTED_RADIO, "Nested"), 2, 1);
    pLayout->addWidget(pMedian, 1, 0, 1, 2);

    QGroupBox* pMean = MakeGroupBox(this, "Simple Kriging Mean");
    auto* pMeanLayout = new QGridLayout(pMean);
    auto* pMeanGroup = new QButtonGroup(this);
    pMeanLayout->addWidget(
        MakeRadioButton(pMean, *pMeanGroup, IDC_LOCAL_MEAN_FILE_RADIO, "Use local mean from file"), 0, 0);
    pMeanLayout->addWidget(
        MakeRadioButton(pMean, *pMeanGroup, IDC_LOCAL_MEAN_FIXED_RADIO, "Uses fixed local mean"), 1, 0);
    pMeanLayout->addWidget(MakeEdit(pMean, IDC_LOCAL_MEAN_EDIT), 1, 1);
    QLabel* pNote = MakeStatic(pMean, IDC_STATIC, kLocalMeanNote);
    pNote->setWordWrap(true);
    pMeanLayout->addWidget(pNote, 2, 0, 1, 2);
    pLayout->addWidget(pMean, 2, 0, 1, 2);

    pLayout->addWidget(MakeCheckBox(this, IDC_ZERO_BYPASS_CHECK, "Zero Kriging Bypass"), 3, 0, 1, 2);
    pLayout->addWidget(MakeCheckBox(this, IDC_REMOVE_NEGATIVE_CHECK, "Removal of Negative Weights"), 4, 0, 1,
                       2);
    pLayout->addWidget(
        MakeCheckBox(this, IDC_FULL_GRID_CHECK,
                     "Assign the Default Grade to Un-Estimated Blocks (Generate a Full Grid of Blocks)"),
        5, 0, 1, 2);
    pLayout->setRowStretch(6, 1);

    const auto OnClick = [this](int nID, void (CKrigeKrigingPage::*pHandler)())
    {
        connect(qobject_cast<QAbstractButton*>(GetDlgItem(nID)), &QAbstractButton::clicked, this,
                [this, pHandler] { (this->*pHandler)(); });
    };
    OnClick(IDC_LOCAL_MEAN_FILE_RADIO, &CKrigeKrigingPage::OnLocalMeanRadio);
    OnClick(IDC_LOCAL_MEAN_FIXED_RADIO, &CKrigeKrigingPage::OnLocalMeanRadio);
    OnClick(IDC_CUTOFFS_USER_RADIO, &CKrigeKrigingPage::OnCutoffsUserRadio);
    OnClick(IDC_CUTOFFS_AUTO_RADIO, &CKrigeKrigingPage::OnCutoffsAutoRadio);
    OnClick(IDC_REGULAR_RADIO, &CKrigeKrigingPage::OnAutoRegularRadio);
    OnClick(IDC_NESTED_RADIO, &CKrigeKrigingPage::OnAutoNestedRadio);
    OnClick(IDC_DEFINE_BUTTON, &CKrigeKrigingPage::OnDefineButton);
    connect(qobject_cast<QLineEdit*>(GetDlgItem(IDC_CUTOFF_EDIT)), &QLineEdit::editingFinished, this,
            [this] { OnKillfocusCutoffEdit(); });
}

void CKrigeKrigingPage::DoDataExchange(CDataExchange* pDX)
{
    DDX_Radio(pDX, IDC_ORDINARY_RADIO, m_method.nMethod);
    DDX_Check(pDX, IDC_LOGNORMAL_CHECK, m_method.bLognormal);
    DDX_Text(pDX, IDC_CUTOFF_EDIT, m_dIndicatorValue);
    DDX_Radio(pDX, IDC_CUTOFFS_USER_RADIO, m_nCutoffMode);
    DDX_Radio(pDX, IDC_REGULAR_RADIO, m_method.nVariant);
    DDX_Check(pDX, IDC_ZERO_BYPASS_CHECK, m_bZeroKrigingBypass);
    DDX_Check(pDX, IDC_REMOVE_NEGATIVE_CHECK, m_bRemoveNegativeWeights);
    DDX_Check(pDX, IDC_FULL_GRID_CHECK, m_bWriteDefaultValues);
    DDX_Radio(pDX, IDC_LOCAL_MEAN_FILE_RADIO, m_nLocalMeanMode);
    DDX_Text(pDX, IDC_LOCAL_MEAN_EDIT, m_dSimpleKrigingMean);
}

BOOL CKrigeKrigingPage::OnInitDialog()
{
    TraceScope trace("CKrigeKrigingPage::OnInitDialog()");
    CPropertyPage::OnInitDialog();
    SetActiveControls();
    UpdateData(FALSE);
    return TRUE;
}

BOOL CKrigeKrigingPage::OnSetActive()
{
    TraceScope trace("CKrigeKrigingPage::OnSetActive()");
    const KrigeSettings& s = m_pSheet->m_settings;
    m_bRemoveNegativeWeights = s.m_bRemoveNegativeWeights;
    m_bZeroKrigingBypass = s.m_bZeroKrigingBypass;
    m_bWriteDefaultValues = s.m_bWriteDefaultValues;
    m_dIndicatorValue = s.m_dIndicatorValue;
    m_nLocalMeanMode = s.m_bConstantMean;
    m_dSimpleKrigingMean = s.m_dSimpleKrigingMean;
    ShowKrigingMethod(s.m_nKrigingType, s.m_bSimpleKriging, m_method);
    if (s.m_bAutomaticCutoffs == 0 || s.m_bAutomaticCutoffs == 1)
        m_nCutoffMode = s.m_bAutomaticCutoffs;
    UpdateData(FALSE);
    SetActiveControls();
    return CPropertyPage::OnSetActive();
}

BOOL CKrigeKrigingPage::OnKillActive()
{
    TraceScope trace("CKrigeKrigingPage::OnKillActive()");
    if (!UpdateData(TRUE))
        return FALSE;
    KrigeSettings& s = m_pSheet->m_settings;
    StoreKrigingMethod(m_method, s.m_nKrigingType, s.m_bSimpleKriging);
    s.m_dSimpleKrigingMean = m_dSimpleKrigingMean;
    s.m_bConstantMean = m_nLocalMeanMode;
    s.m_bRemoveNegativeWeights = m_bRemoveNegativeWeights;
    s.m_bZeroKrigingBypass = m_bZeroKrigingBypass;
    s.m_dIndicatorValue = m_dIndicatorValue;
    s.m_bWriteDefaultValues = m_bWriteDefaultValues;
    if (m_nCutoffMode == 0 || m_nCutoffMode == 1)
        s.m_bAutomaticCutoffs = m_nCutoffMode;
    return CPropertyPage::OnKillActive();
}

void CKrigeKrigingPage::EnableControl(int nID, bool bEnable)
{
    GetDlgItem(nID)->setEnabled(bEnable);
}

void CKrigeKrigingPage::SetActiveControls()
{
    TraceScope trace("CKrigeKrigingPage::SetActiveControls()");
    const int nMethod = m_method.nMethod;
    if (nMethod < Method::Ordinary || nMethod > Method::MedianIndicator)
        return;
    const MethodControls& on = kMethodControls[nMethod];
    EnableControl(IDC_LOGNORMAL_CHECK, on.bLognormal);
    for (int nID : {IDC_REGULAR_RADIO, IDC_NESTED_RADIO, IDC_CUTOFFS_USER_RADIO, IDC_CUTOFFS_AUTO_RADIO})
        EnableControl(nID, on.bMedian);
    EnableControl(IDC_DEFINE_BUTTON, false);
    EnableControl(IDC_CUTOFF_LABEL, on.bIndicatorCutoff);
    EnableControl(IDC_CUTOFF_EDIT, on.bIndicatorCutoff);
    EnableControl(IDC_LOCAL_MEAN_FILE_RADIO, on.bLocalMean);
    EnableControl(IDC_LOCAL_MEAN_FIXED_RADIO, on.bLocalMean);
    EnableControl(IDC_LOCAL_MEAN_EDIT, on.bLocalMean && m_nLocalMeanMode != 0);
    EnableControl(IDC_REMOVE_NEGATIVE_CHECK, on.bRemoveNegative);
    if (nMethod == Method::MedianIndicator)
    {
        if (m_nCutoffMode == 0)
            OnCutoffsUserRadio();
        else if (m_nCutoffMode == 1)
            OnCutoffsAutoRadio();
    }
}

void CKrigeKrigingPage::OnMethodRadio()
{
    UpdateData(TRUE);
    SetActiveControls();
    UpdateData(FALSE);
}

void CKrigeKrigingPage::OnLocalMeanRadio()
{
    OnMethodRadio();
}

void CKrigeKrigingPage::OnKillfocusCutoffEdit()
{
    UpdateData(TRUE);
}

void CKrigeKrigingPage::CheckPair(int nCheckedID, int nOtherID)
{
    qobject_cast<QAbstractButton*>(GetDlgItem(nCheckedID))->setChecked(true);
    qobject_cast<QAbstractButton*>(GetDlgItem(nOtherID))->setChecked(false);
}

void CKrigeKrigingPage::OnCutoffsUserRadio()
{
    TraceScope trace("CKrigeKrigingPage::OnCutoffsUserRadio()");
    UpdateData(TRUE);
    CheckPair(IDC_CUTOFFS_USER_RADIO, IDC_CUTOFFS_AUTO_RADIO);
    for (int nID : {IDC_REGULAR_RADIO, IDC_NESTED_RADIO, IDC_DEFINE_BUTTON})
        EnableControl(nID, true);
}

void CKrigeKrigingPage::OnCutoffsAutoRadio()
{
    TraceScope trace("CKrigeKrigingPage::OnCutoffsAutoRadio()");
    UpdateData(TRUE);
    CheckPair(IDC_CUTOFFS_AUTO_RADIO, IDC_CUTOFFS_USER_RADIO);
    EnableControl(IDC_REGULAR_RADIO, true);
    EnableControl(IDC_NESTED_RADIO, true);
    EnableControl(IDC_DEFINE_BUTTON, false);
}

void CKrigeKrigingPage::OnAutoRegularRadio()
{
    TraceScope trace("CKrigeKrigingPage::OnAutoRegularRadio()");
    UpdateData(TRUE);
    CheckPair(IDC_REGULAR_RADIO, IDC_NESTED_RADIO);
}

void CKrigeKrigingPage::OnAutoNestedRadio()
{
    TraceScope trace("CKrigeKrigingPage::OnAutoNestedRadio()");
    UpdateData(TRUE);
    CheckPair(IDC_NESTED_RADIO, IDC_REGULAR_RADIO);
}

void CKrigeKrigingPage::OnDefineButton()
{
    TraceScope trace("CKrigeKrigingPage::OnDefineButton()");
    UpdateData(TRUE);
    KrigeSettings& s = m_pSheet->m_settings;
    CKrigeIndicatorCutoffsDialog dialog;
    dialog.m_adCutoffs = s.m_adCutoffs;
    dialog.m_nNumCutoffs = s.m_nNumCutoffs;
    if (dialog.DoModal() == IDOK)
    {
        s.m_adCutoffs = dialog.m_adCutoffs;
        s.m_nNumCutoffs = dialog.m_nNumCutoffs;
    }
    UpdateData(FALSE);
}

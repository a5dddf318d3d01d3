#include "dialogs/estimation/CSimulationGeneralSettingsPage.h"

#include "data/AssayValueRange.h"
#include "data/CompositeSet.h"
#include "data/ProjectSettings.h"
#include "dialogs/estimation/CSimulationPropertySheet.h"
#include "dialogs/estimation/LayoutDialogControls.h"
#include "platform/core/MessageBox.h"
#include "platform/qt/CDataExchange.h"
#include "platform/qt/DialogControls.h"
#include "simulation/CSimulationSettings.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include <limits>

namespace
{
constexpr LONG kLargestLong = std::numeric_limits<LONG>::max();
constexpr double kValueLimit = 999999.0;
} // namespace

CSimulationGeneralSettingsPage::CSimulationGeneralSettingsPage(CSimulationPropertySheet& sheet,
                                                               CSimulationSettings& settings)
    : CPropertyPage(258, "Simulation Settings"), m_sheet(sheet), m_settings(settings)
{
}

void CSimulationGeneralSettingsPage::CreateControls()
{
    auto* pLayout = new QVBoxLayout(this);

    QGroupBox* pMethodology = MakeGroupBox(this, "Simulation Methodology");
    auto* pMethodGroup = new QButtonGroup(this);
    auto* pMethodLayout = new QVBoxLayout(pMethodology);
    QRadioButton* pGaussian =
        MakeRadioButton(pMethodology, *pMethodGroup, IDC_SGS_RADIO, "Sequential Gaussian Simulation");
    // The only method the simulation runs; the group shows it without offering a choice.
    pGaussian->setChecked(true);
    pMethodLayout->addWidget(pGaussian);
    pMethodLayout->addWidget(
        MakeRadioButton(pMethodology, *pMethodGroup, IDC_SIS_RADIO, "Sequential Indicator Simulation"));
    pMethodology->setEnabled(false);
    pLayout->addWidget(pMethodology);

    auto* pSeedGroup = new QButtonGroup(this);
    auto* pSeed = new QGridLayout;
    pSeed->addWidget(MakeRadioButton(this, *pSeedGroup, IDC_AUTOMATIC_SEED_RADIO,
                                     "Use automatic random number generator seed"),
                     0, 0, 1, 2);
    pSeed->addWidget(MakeRadioButton(this, *pSeedGroup, IDC_SPECIFIC_SEED_RADIO,
                                     "Use specific seed of value to reproduce previous simulations:"),
                     1, 0);
    pSeed->addWidget(MakeEdit(this, IDC_SEED_EDIT), 1, 1);
    pLayout->addLayout(pSeed);

    QGroupBox* pHistogram = MakeGroupBox(this, "Histogram to normalize");
    auto* pDistributionGroup = new QButtonGroup(this);
    auto* pHistogramLayout = new QGridLayout(pHistogram);
    pHistogramLayout->addWidget(
        MakeRadioButton(pHistogram, *pDistributionGroup, IDC_LOADED_DATA_RADIO, "From loaded data"), 0, 0);
    pHistogramLayout->addWidget(
        MakeRadioButton(pHistogram, *pDistributionGroup, IDC_EXTERNAL_DATA_RADIO, "From external data set"),
        1, 0);
    pHistogramLayout->addWidget(MakeButton(pHistogram, IDC_BROWSE_BUTTON, "Browse ..."), 1, 1);
    QLineEdit* pText = MakeEdit(pHistogram, IDC_DISTRIBUTION_TEXT);
    pText->setEnabled(false);
    pHistogramLayout->addWidget(pText, 2, 0, 1, 2);
    pLayout->addWidget(pHistogram);

    auto* pNumbers = new QGridLayout;
    pNumbers->addWidget(MakeStatic(this, IDC_STATIC, "Number of simulations to carry out:"), 0, 0);
    pNumbers->addWidget(MakeEdit(this, IDC_NUM_SIMULATIONS_EDIT), 0, 1);
    pLayout->addLayout(pNumbers);

    QGroupBox* pKriging = MakeGroupBox(this, "Kriging method ");
    auto* pKrigingGroup = new QButtonGroup(this);
    auto* pKrigingLayout = new QVBoxLayout(pKriging);
    pKrigingLayout->addWidget(
        MakeRadioButton(pKriging, *pKrigingGroup, IDC_ORDINARY_KRIGING_RADIO, "Ordinary Kriging"));
    pKrigingLayout->addWidget(
        MakeRadioButton(pKriging, *pKrigingGroup, IDC_SIMPLE_KRIGING_RADIO, "Simple Kriging"));
    pLayout->addWidget(pKriging);

    auto* pLimits = new QGridLayout;
    pLimits->addWidget(MakeStatic(this, IDC_STATIC, "Minimum value for simulated nodes:"), 0, 0);
    pLimits->addWidget(MakeEdit(this, IDC_MIN_VALUE_EDIT), 0, 1);
    pLimits->addWidget(MakeStatic(this, IDC_STATIC, "Maximum value for simulated nodes:"), 1, 0);
    pLimits->addWidget(MakeEdit(this, IDC_MAX_VALUE_EDIT), 1, 1);
    pLimits->addWidget(MakeStatic(this, IDC_STATIC, "Reset to the control points distribution limits"), 2, 0);
    pLimits->addWidget(MakeButton(this, IDC_RESET_BUTTON, "Reset"), 2, 1);
    pLayout->addLayout(pLimits);
    pLayout->addStretch(1);

    const auto OnClick = [this](int nID, void (CSimulationGeneralSettingsPage::*pHandler)())
    {
        connect(qobject_cast<QAbstractButton*>(GetDlgItem(nID)), &QAbstractButton::clicked, this,
                [this, pHandler] { (this->*pHandler)(); });
    };
    OnClick(IDC_AUTOMATIC_SEED_RADIO, &CSimulationGeneralSettingsPage::OnAutomaticSeed);
    OnClick(IDC_SPECIFIC_SEED_RADIO, &CSimulationGeneralSettingsPage::OnSpecificSeed);
    OnClick(IDC_LOADED_DATA_RADIO, &CSimulationGeneralSettingsPage::OnLoadedData);
    OnClick(IDC_EXTERNAL_DATA_RADIO, &CSimulationGeneralSettingsPage::OnExternalData);
    OnClick(IDC_BROWSE_BUTTON, &CSimulationGeneralSettingsPage::OnBrowse);
    OnClick(IDC_RESET_BUTTON, &CSimulationGeneralSettingsPage::OnReset);
    OnEditLeft(*this, IDC_MIN_VALUE_EDIT, [this] { OnKillfocusMinValue(); });
    OnEditLeft(*this, IDC_MAX_VALUE_EDIT, [this] { OnKillfocusMaxValue(); });
}

void CSimulationGeneralSettingsPage::DoDataExchange(CDataExchange* pDX)
{
    DDX_Radio(pDX, IDC_AUTOMATIC_SEED_RADIO, m_nSeedChoice);
    DDX_Radio(pDX, IDC_LOADED_DATA_RADIO, m_nDistributionChoice);
    DDX_Text(pDX, IDC_DISTRIBUTION_TEXT, m_strDistributionText);
    DDX_Text(pDX, IDC_NUM_SIMULATIONS_EDIT, m_nNumSimulations);
    DDV_MinMaxLong(pDX, m_nNumSimulations, 1, kMaxSimulations);
    ExchangeKrigingMethod(pDX);
    DDX_Text(pDX, IDC_SEED_EDIT, m_nSeed);
    DDV_MinMaxLong(pDX, m_nSeed, 1, kLargestLong);
    DDX_Text(pDX, IDC_MAX_VALUE_EDIT, m_dMaxValue);
    DDV_MinMaxDouble(pDX, m_dMaxValue, -kValueLimit, kValueLimit);
    DDX_Text(pDX, IDC_MIN_VALUE_EDIT, m_dMinValue);
    DDV_MinMaxDouble(pDX, m_dMinValue, -kValueLimit, kValueLimit);
}

// The group's buttons do not follow their ids (Ordinary, 0, has the higher
// one), so the index is given by button rather than by id order.
void CSimulationGeneralSettingsPage::ExchangeKrigingMethod(CDataExchange* pDX)
{
    auto& ordinary = static_cast<QAbstractButton&>(pDX->PrepareCtrl(IDC_ORDINARY_KRIGING_RADIO));
    auto& simple = *qobject_cast<QAbstractButton*>(GetDlgItem(IDC_SIMPLE_KRIGING_RADIO));
    if (pDX->m_bSaveAndValidate)
    {
        m_nKrigingMethod = ordinary.isChecked() ? 0 : simple.isChecked() ? 1 : -1;
        return;
    }
    QButtonGroup* pGroup = ordinary.group();
    pGroup->setExclusive(false);
    {
        const QSignalBlocker blockOrdinary(ordinary);
        const QSignalBlocker blockSimple(simple);
        ordinary.setChecked(m_nKrigingMethod == 0);
        simple.setChecked(m_nKrigingMethod == 1);
    }
    pGroup->setExclusive(true);
}

BOOL CSimulationGeneralSettingsPage::OnInitDialog()
{
    const BOOL bResult = CPropertyPage::OnInitDialog();
    EnableByChoices();
    return bResult;
}

void CSimulationGeneralSettingsPage::EnableByChoices()
{
    if (QWidget* pSeed = GetDlgItem(IDC_SEED_EDIT))
        pSeed->setEnabled(m_nSeedChoice == 1);
    if (QWidget* pBrowse = GetDlgItem(IDC_BROWSE_BUTTON))
        pBrowse->setEnabled(m_nDistributionChoice == 1);
}

void CSimulationGeneralSettingsPage::SetDistributionText(LONG nComposites)
{
    m_strDistributionText.Format("%d Composites for Distribution Loaded", static_cast<int>(nComposites));
}

const CompositeSet& CSimulationGeneralSettingsPage::DataSet() const
{
    return m_settings.DistributionData(m_nDistributionChoice != 1);
}

void CSimulationGeneralSettingsPage::OnAutomaticSeed()
{
    GetDlgItem(IDC_SEED_EDIT)->setEnabled(false);
}

void CSimulationGeneralSettingsPage::OnSpecificSeed()
{
    GetDlgItem(IDC_SEED_EDIT)->setEnabled(true);
}

void CSimulationGeneralSettingsPage::OnLoadedData()
{
    UpdateData(TRUE);
    if (CompositeSet* pExternal = m_settings.m_pDistributionComposites)
        pExternal->DeleteComposites();
    SetDistributionText(m_settings.m_pLoadedComposites->m_nNbComposites);
    m_nDistributionChoice = 0;
    GetDlgItem(IDC_BROWSE_BUTTON)->setEnabled(false);
    UpdateData(FALSE);
}

void CSimulationGeneralSettingsPage::OnExternalData()
{
    UpdateData(TRUE);
    const CompositeSet* pExternal = m_settings.m_pDistributionComposites;
    SetDistributionText(pExternal ? pExternal->m_nNbComposites : 0);
    m_nDistributionChoice = 1;
    GetDlgItem(IDC_BROWSE_BUTTON)->setEnabled(true);
    UpdateData(FALSE);
}

void CSimulationGeneralSettingsPage::OnBrowse()
{
    UpdateData(TRUE);
    CompositeSet* pExternal = m_settings.m_pDistributionComposites;
    if (!pExternal)
        return;
    if (pExternal->m_nNbComposites >= 1 &&
        AfxMessageBox("This will remove all existing Distribution Composites. Continue?",
                      MB_YESNO | MB_ICONQUESTION) != IDYES)
        return;
    // Into the distribution set alone: the project's settings are only read.
    if (pExternal->ReadCompositeDatasetText(CompositeSet::kReplaceComposites, g_projectSettings) == 0)
        return;
    CString strMessage;
    strMessage.Format("%d Composites Loaded", static_cast<int>(pExternal->m_nNbComposites));
    AfxMessageBox(strMessage, MB_OK | MB_ICONINFORMATION);
    SetDistributionText(pExternal->m_nNbComposites);
    UpdateData(FALSE);
}

std::optional<ValueRange> CSimulationGeneralSettingsPage::DataRange() const
{
    const int nVariable = m_sheet.CurrentVariable();
    return AssayValueRange(DataSet(), nVariable, m_sheet.MissingValueOf(nVariable));
}

void CSimulationGeneralSettingsPage::OnReset()
{
    UpdateData(TRUE);
    if (const auto range = DataRange())
    {
        m_dMinValue = range->dMin;
        m_dMaxValue = range->dMax;
    }
    UpdateData(FALSE);
}

// The limits may be widened beyond the data, never narrowed inside it.
void CSimulationGeneralSettingsPage::OnKillfocusMinValue()
{
    UpdateData(TRUE);
    if (const auto range = DataRange())
        m_dMinValue = WidenedToTakeIn({m_dMinValue, m_dMaxValue}, *range).dMin;
    UpdateData(FALSE);
}

void CSimulationGeneralSettingsPage::OnKillfocusMaxValue()
{
    UpdateData(TRUE);
    if (const auto range = DataRange())
        m_dMaxValue = WidenedToTakeIn({m_dMinValue, m_dMaxValue}, *range).dMax;
    UpdateData(FALSE);
}

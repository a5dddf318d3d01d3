#include "dialogs/estimation/CKrigeEllipsoidPage.h"

#include "dialogs/estimation/CKrigingPropertySheet.h"
#include "platform/core/TraceScope.h"
#include "platform/qt/CDataExchange.h"
#include "platform/qt/DialogControls.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QVBoxLayout>

#include <climits>

namespace
{
constexpr UINT IDD_KRIGE_ELLIPSOID = 173;
constexpr double kSmallestRange = 0.0001;
constexpr double kLargestRange = 1e37;
constexpr int kMaxSamplesPerHole = 100000;
constexpr int kMaxOctants = 8;

void AddLabelledEdit(QWidget* pParent, QGridLayout& grid, int nRow, const char* pszLabel, int nID,
                     int nLabelID = IDC_STATIC)
{
    grid.addWidget(MakeStatic(pParent, nLabelID, pszLabel), nRow, 0);
    grid.addWidget(MakeEdit(pParent, nID), nRow, 1);
}
} // namespace

CKrigeEllipsoidPage::CKrigeEllipsoidPage() : CPropertyPage(IDD_KRIGE_ELLIPSOID, "Search") {}

void CKrigeEllipsoidPage::AddTo(CKrigingPropertySheet& sheet)
{
    m_pSheet = &sheet;
    sheet.AddPage(this);
}

void CKrigeEllipsoidPage::CreateControls()
{
    QGroupBox* pEllipsoid = MakeGroupBox(this, "Ellipsoid");
    auto* pEllipsoidGrid = new QGridLayout(pEllipsoid);
    AddLabelledEdit(pEllipsoid, *pEllipsoidGrid, 0, "Major Axis", IDC_MAJOR_EDIT);
    AddLabelledEdit(pEllipsoid, *pEllipsoidGrid, 1, "Intermediate Axis", IDC_INTERMEDIATE_EDIT);
    AddLabelledEdit(pEllipsoid, *pEllipsoidGrid, 2, "Minor Axis", IDC_MINOR_EDIT);
    AddLabelledEdit(pEllipsoid, *pEllipsoidGrid, 3, "Azimuth", IDC_AZIMUTH_EDIT);
    AddLabelledEdit(pEllipsoid, *pEllipsoidGrid, 4, "Dip", IDC_DIP_EDIT);
    AddLabelledEdit(pEllipsoid, *pEllipsoidGrid, 5, "Spin", IDC_SPIN_EDIT);

    QGroupBox* pGlobal = MakeGroupBox(this, "Global Parameters");
    auto* pGlobalGrid = new QGridLayout(pGlobal);
    AddLabelledEdit(pGlobal, *pGlobalGrid, 0, "Maximum Samples per Estimated Block",
                    IDC_GLOBALMAXSAMPLES_EDIT);
    AddLabelledEdit(pGlobal, *pGlobalGrid, 1, "Minimum Samples per Estimated Block",
                    IDC_GLOBALMINSAMPLES_EDIT);
    pGlobalGrid->addWidget(
        MakeCheckBox(pGlobal, IDC_LIMIT_DRILLHOLE_CHECK, "Limit Number of Samples per Drillhole"), 2, 0);
    pGlobalGrid->addWidget(MakeEdit(pGlobal, IDC_MAXPERHOLE_EDIT), 2, 1);

    QGroupBox* pSearch = MakeGroupBox(this, "Search Type");
    auto* pSearchGrid = new QGridLayout(pSearch);
    auto* pSearchGroup = new QButtonGroup(this);
    pSearchGrid->addWidget(MakeRadioButton(pSearch, *pSearchGroup, IDC_REGULARSEARCH_RADIO, "Regular Search"),
                           0, 0);
    pSearchGrid->addWidget(MakeRadioButton(pSearch, *pSearchGroup, IDC_OCTANTSEARCH_RADIO, "Octant Search"),
                           1, 0);
    AddLabelledEdit(pSearch, *pSearchGrid, 2, "Minimum Number of Octants with at Least 1 Sample",
                    IDC_MINOCTANTS_EDIT, IDC_MINOCTANTS_LABEL);
    AddLabelledEdit(pSearch, *pSearchGrid, 3, "Maximum Number of Samples to Select from 1 Octant",
                    IDC_MAXPEROCTANT_EDIT, IDC_MAXPEROCTANT_LABEL);

    auto* pLayout = new QVBoxLayout(this);
    pLayout->addWidget(pEllipsoid);
    pLayout->addWidget(pGlobal);
    pLayout->addWidget(pSearch);
    pLayout->addStretch(1);

    const auto OnClick = [this](int nID, void (CKrigeEllipsoidPage::*pHandler)())
    {
        connect(qobject_cast<QAbstractButton*>(GetDlgItem(nID)), &QAbstractButton::clicked, this,
                [this, pHandler] { (this->*pHandler)(); });
    };
    OnClick(IDC_REGULARSEARCH_RADIO, &CKrigeEllipsoidPage::OnRegularsearchRadio);
    OnClick(IDC_OCTANTSEARCH_RADIO, &CKrigeEllipsoidPage::OnOctantsearchRadio);
    OnClick(IDC_LIMIT_DRILLHOLE_CHECK, &CKrigeEllipsoidPage::OnLimitDrillholeCheck);
    OnEditLeft(*this, IDC_GLOBALMAXSAMPLES_EDIT, [this] { OnKillfocusGlobalmaxsamplesEdit(); });
    OnEditLeft(*this, IDC_GLOBALMINSAMPLES_EDIT, [this] { OnKillfocusGlobalminsamplesEdit(); });
    // Reading the controls reports a value out of its range at once.
    for (int nID : {IDC_MAJOR_EDIT, IDC_INTERMEDIATE_EDIT, IDC_MINOR_EDIT, IDC_AZIMUTH_EDIT, IDC_DIP_EDIT,
                    IDC_SPIN_EDIT})
        OnEditLeft(*this, nID, [this] { UpdateData(TRUE); });
}

void CKrigeEllipsoidPage::DoDataExchange(CDataExchange* pDX)
{
    DDX_Text(pDX, IDC_MAJOR_EDIT, m_dMajorRange);
    DDV_MinMaxDouble(pDX, m_dMajorRange, kSmallestRange, kLargestRange);
    DDX_Text(pDX, IDC_INTERMEDIATE_EDIT, m_dIntermediateRange);
    DDV_MinMaxDouble(pDX, m_dIntermediateRange, kSmallestRange, kLargestRange);
    DDX_Text(pDX, IDC_MINOR_EDIT, m_dMinorRange);
    DDV_MinMaxDouble(pDX, m_dMinorRange, kSmallestRange, kLargestRange);
    DDX_Text(pDX, IDC_AZIMUTH_EDIT, m_dAzimuth);
    DDV_MinMaxDouble(pDX, m_dAzimuth, -180.0, 360.0);
    DDX_Text(pDX, IDC_DIP_EDIT, m_dDip);
    DDV_MinMaxDouble(pDX, m_dDip, -90.0, 90.0);
    DDX_Text(pDX, IDC_SPIN_EDIT, m_dSpin);
    DDV_MinMaxDouble(pDX, m_dSpin, -180.0, 360.0);
    DDX_Text(pDX, IDC_GLOBALMAXSAMPLES_EDIT, m_nMaxSamples);
    DDV_MinMaxInt(pDX, m_nMaxSamples, 1, INT_MAX);
    DDX_Text(pDX, IDC_GLOBALMINSAMPLES_EDIT, m_nMinSamples);
    DDV_MinMaxInt(pDX, m_nMinSamples, 1, INT_MAX);
    DDX_Check(pDX, IDC_LIMIT_DRILLHOLE_CHECK, m_bLimitSamplesPerHole);
    DDX_Text(pDX, IDC_MAXPERHOLE_EDIT, m_nMaxSamplesPerHole);
    DDV_MinMaxInt(pDX, m_nMaxSamplesPerHole, 1, kMaxSamplesPerHole);
    DDX_Radio(pDX, IDC_REGULARSEARCH_RADIO, m_nSearchType);
    DDX_Text(pDX, IDC_MINOCTANTS_EDIT, m_nMinOctants);
    DDV_MinMaxInt(pDX, m_nMinOctants, 0, kMaxOctants);
    DDX_Text(pDX, IDC_MAXPEROCTANT_EDIT, m_nMaxSamplesPerOctant);
}

void CKrigeEllipsoidPage::EnableControl(int nID, bool bEnable)
{
    if (QWidget* pControl = GetDlgItem(nID))
        pControl->setEnabled(bEnable);
}

void CKrigeEllipsoidPage::EnableOctantControls(bool bEnable)
{
    for (int nID : {IDC_MINOCTANTS_EDIT, IDC_MAXPEROCTANT_EDIT, IDC_MINOCTANTS_LABEL, IDC_MAXPEROCTANT_LABEL})
        EnableControl(nID, bEnable);
}

BOOL CKrigeEllipsoidPage::OnSetActive()
{
    TraceScope trace("CKrigeEllipsoidPage::OnSetActive()");
    const KrigeSettings& settings = m_pSheet->m_settings;
    const Ellipsoid& ellipsoid = settings.m_searchEllipsoid;
    m_dAzimuth = ellipsoid.m_dAzimuth;
    m_dDip = ellipsoid.m_dDip;
    m_dSpin = ellipsoid.m_dSpin;
    m_dMajorRange = ellipsoid.m_dMajorRange;
    m_dIntermediateRange = ellipsoid.m_dIntermediateRange;
    m_dMinorRange = ellipsoid.m_dMinorRange;
    m_nMaxSamples = settings.m_nMaxSamples;
    m_nMinSamples = settings.m_nMinSamples;
    m_bLimitSamplesPerHole = settings.m_bLimitSamplesPerHole;
    m_nMaxSamplesPerHole = settings.m_nMaxSamplesPerHole;
    m_nSearchType = settings.m_bOctantSearch;
    m_nMinOctants = settings.m_nMinOctants;
    m_nMaxSamplesPerOctant = settings.m_nMaxSamplesPerOctant;
    UpdateData(FALSE);
    EnableOctantControls(m_nSearchType != 0);
    EnableControl(IDC_MAXPERHOLE_EDIT, m_bLimitSamplesPerHole == 1);
    return CPropertyPage::OnSetActive();
}

BOOL CKrigeEllipsoidPage::OnKillActive()
{
    TraceScope trace("CKrigeEllipsoidPage::OnKillActive()");
    if (!UpdateData(TRUE))
        return FALSE;
    KrigeSettings& settings = m_pSheet->m_settings;
    Ellipsoid& ellipsoid = settings.m_searchEllipsoid;
    ellipsoid.m_dAzimuth = m_dAzimuth;
    ellipsoid.m_dDip = m_dDip;
    ellipsoid.m_dSpin = m_dSpin;
    ellipsoid.m_dMajorRange = m_dMajorRange;
    ellipsoid.m_dIntermediateRange = m_dIntermediateRange;
    ellipsoid.m_dMinorRange = m_dMinorRange;
    settings.m_nMaxSamples = m_nMaxSamples;
    settings.m_nMinSamples = m_nMinSamples;
    settings.m_bLimitSamplesPerHole = m_bLimitSamplesPerHole;
    settings.m_nMaxSamplesPerHole = m_nMaxSamplesPerHole;
    settings.m_bOctantSearch = m_nSearchType;
    settings.m_nMinOctants = m_nMinOctants;
    settings.m_nMaxSamplesPerOctant = m_nMaxSamplesPerOctant;
    return CPropertyPage::OnKillActive();
}

void CKrigeEllipsoidPage::OnRegularsearchRadio()
{
    TraceScope trace("CKrigeEllipsoidPage::OnRegularsearchRadio()");
    UpdateData(TRUE);
    EnableOctantControls(false);
}

void CKrigeEllipsoidPage::OnOctantsearchRadio()
{
    TraceScope trace("CKrigeEllipsoidPage::OnOctantsearchRadio()");
    UpdateData(TRUE);
    EnableOctantControls(true);
}

void CKrigeEllipsoidPage::OnLimitDrillholeCheck()
{
    TraceScope trace("CKrigeEllipsoidPage::OnLimitDrillholeCheck()");
    if (!UpdateData(TRUE))
        return;
    EnableControl(IDC_MAXPERHOLE_EDIT, m_bLimitSamplesPerHole == 1);
    UpdateData(FALSE);
}

void CKrigeEllipsoidPage::OnKillfocusGlobalmaxsamplesEdit()
{
    TraceScope trace("CKrigeEllipsoidPage::OnKillfocusGlobalmaxsamplesEdit()");
    if (!UpdateData(TRUE))
        return;
    if (m_nMinSamples > m_nMaxSamples)
        m_nMaxSamples = m_nMinSamples;
    UpdateData(FALSE);
}

void CKrigeEllipsoidPage::OnKillfocusGlobalminsamplesEdit()
{
    TraceScope trace("CKrigeEllipsoidPage::OnKillfocusGlobalminsamplesEdit()");
    if (!UpdateData(TRUE))
        return;
    if (m_nMinSamples > m_nMaxSamples)
        m_nMinSamples = m_nMaxSamples;
    UpdateData(FALSE);
}

#include "dialogs/estimation/CSimulationEllipsoidPage.h"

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

#include <limits>

namespace
{
constexpr LONG kLargestLong = std::numeric_limits<LONG>::max();
constexpr double kLargestRange = 1e37;
constexpr double kSmallestRange = 0.0001;
constexpr LONG kLargestPerOctant = 100000;
} // namespace

CSimulationEllipsoidPage::CSimulationEllipsoidPage() : CPropertyPage(257, "Search") {}

void CSimulationEllipsoidPage::CreateControls()
{
    auto* pLayout = new QVBoxLayout(this);
    const auto AddRow = [](QWidget* pBox, QGridLayout* pGrid, int nRow, const char* pszLabel, int nID)
    {
        pGrid->addWidget(MakeStatic(pBox, IDC_STATIC, pszLabel), nRow, 0);
        pGrid->addWidget(MakeEdit(pBox, nID), nRow, 1);
    };

    QGroupBox* pEllipsoid = MakeGroupBox(this, "Ellipsoid");
    auto* pEllipsoidGrid = new QGridLayout(pEllipsoid);
    AddRow(pEllipsoid, pEllipsoidGrid, 0, "Major Axis", IDC_MAJOR_AXIS);
    AddRow(pEllipsoid, pEllipsoidGrid, 1, "Intermediate Axis", IDC_INTERMEDIATE_AXIS);
    AddRow(pEllipsoid, pEllipsoidGrid, 2, "Minor Axis", IDC_MINOR_AXIS);
    AddRow(pEllipsoid, pEllipsoidGrid, 3, "Azimuth", IDC_AZIMUTH);
    AddRow(pEllipsoid, pEllipsoidGrid, 4, "Dip", IDC_DIP);
    AddRow(pEllipsoid, pEllipsoidGrid, 5, "Spin", IDC_SPIN);
    pLayout->addWidget(pEllipsoid);

    QGroupBox* pGlobal = MakeGroupBox(this, "Global Search Parameters");
    auto* pGlobalGrid = new QGridLayout(pGlobal);
    AddRow(pGlobal, pGlobalGrid, 0, "Maximum Nb of Control points in Search Ellipsoid",
           IDC_MAX_CONTROL_POINTS);
    AddRow(pGlobal, pGlobalGrid, 1, "Minimum Nb of Control Points  in Search Ellipsoid",
           IDC_MIN_CONTROL_POINTS);
    QCheckBox* pLimit = MakeCheckBox(pGlobal, IDC_LIMIT_PER_DRILLHOLE_CHECK,
                                     "Limit Number of Control Points per Drillhole to:");
    pGlobalGrid->addWidget(pLimit, 2, 0);
    pGlobalGrid->addWidget(MakeEdit(pGlobal, IDC_MAX_PER_DRILLHOLE), 2, 1);
    AddRow(pGlobal, pGlobalGrid, 3, "Maximum Nb of Simulated Nodes in Search Ellipsoid",
           IDC_MAX_SIMULATED_NODES);
    pLayout->addWidget(pGlobal);

    QGroupBox* pSearchType = MakeGroupBox(this, "Search Type");
    auto* pTypeGroup = new QButtonGroup(this);
    auto* pTypeGrid = new QGridLayout(pSearchType);
    QRadioButton* pRegular =
        MakeRadioButton(pSearchType, *pTypeGroup, IDC_REGULAR_SEARCH_RADIO, "Regular Search");
    QRadioButton* pOctant =
        MakeRadioButton(pSearchType, *pTypeGroup, IDC_OCTANT_SEARCH_RADIO, "Octant Search");
    pTypeGrid->addWidget(pRegular, 0, 0);
    pTypeGrid->addWidget(pOctant, 1, 0);
    AddRow(pSearchType, pTypeGrid, 2, "Minimum Number of Octants with at Least 1 Control Point",
           IDC_MIN_OCTANTS);
    AddRow(pSearchType, pTypeGrid, 3, "Maximum Number of Control Points  to Select in 1 octant",
           IDC_MAX_CONTROL_POINTS_PER_OCTANT);
    AddRow(pSearchType, pTypeGrid, 4, "Maximum Number of Nodes to Select in 1 octant",
           IDC_MAX_NODES_PER_OCTANT);
    pLayout->addWidget(pSearchType);
    pLayout->addStretch(1);

    // Disabled until the initialisation enables them by the values shown.
    GetDlgItem(IDC_MAX_PER_DRILLHOLE)->setEnabled(false);
    EnableOctantFields(false);

    connect(pRegular, &QRadioButton::clicked, this, [this] { OnRegularSearch(); });
    connect(pOctant, &QRadioButton::clicked, this, [this] { OnOctantSearch(); });
    connect(pLimit, &QCheckBox::clicked, this, [this] { OnLimitPerDrillhole(); });
}

void CSimulationEllipsoidPage::DoDataExchange(CDataExchange* pDX)
{
    DDX_Text(pDX, IDC_AZIMUTH, m_dAzimuth);
    DDV_MinMaxDouble(pDX, m_dAzimuth, 0.0, 360.0);
    DDX_Text(pDX, IDC_DIP, m_dDip);
    DDV_MinMaxDouble(pDX, m_dDip, -90.0, 90.0);
    DDX_Text(pDX, IDC_MAX_PER_DRILLHOLE, m_nMaxPerDrillhole);
    DDV_MinMaxLong(pDX, m_nMaxPerDrillhole, 1, kLargestLong);
    DDX_Text(pDX, IDC_MAX_CONTROL_POINTS, m_nMaxControlPoints);
    DDV_MinMaxLong(pDX, m_nMaxControlPoints, 1, kLargestLong);
    DDX_Text(pDX, IDC_MAX_SIMULATED_NODES, m_nMaxSimulatedNodes);
    DDV_MinMaxLong(pDX, m_nMaxSimulatedNodes, 0, kLargestLong);
    DDX_Text(pDX, IDC_MIN_CONTROL_POINTS, m_nMinControlPoints);
    DDV_MinMaxLong(pDX, m_nMinControlPoints, 1, kLargestLong);
    DDX_Check(pDX, IDC_LIMIT_PER_DRILLHOLE_CHECK, m_bLimitPerDrillhole);
    DDX_Text(pDX, IDC_MAJOR_AXIS, m_dMajorRange);
    DDV_MinMaxDouble(pDX, m_dMajorRange, kSmallestRange, kLargestRange);
    DDX_Text(pDX, IDC_INTERMEDIATE_AXIS, m_dIntermediateRange);
    DDV_MinMaxDouble(pDX, m_dIntermediateRange, kSmallestRange, kLargestRange);
    DDX_Text(pDX, IDC_MINOR_AXIS, m_dMinorRange);
    DDV_MinMaxDouble(pDX, m_dMinorRange, kSmallestRange, kLargestRange);
    DDX_Text(pDX, IDC_MIN_OCTANTS, m_nMinOctants);
    DDV_MinMaxLong(pDX, m_nMinOctants, 0, 8);
    DDX_Text(pDX, IDC_MAX_CONTROL_POINTS_PER_OCTANT, m_nMaxControlPointsPerOctant);
    DDV_MinMaxLong(pDX, m_nMaxControlPointsPerOctant, 1, kLargestPerOctant);
    DDX_Radio(pDX, IDC_REGULAR_SEARCH_RADIO, m_nSearchType);
    DDX_Text(pDX, IDC_SPIN, m_dSpin);
    DDV_MinMaxDouble(pDX, m_dSpin, -360.0, 360.0);
    DDX_Text(pDX, IDC_MAX_NODES_PER_OCTANT, m_nMaxNodesPerOctant);
    DDV_MinMaxLong(pDX, m_nMaxNodesPerOctant, 1, kLargestPerOctant);
}

BOOL CSimulationEllipsoidPage::OnInitDialog()
{
    const BOOL bResult = CPropertyPage::OnInitDialog();
    if (m_nSearchType != 0)
        EnableOctantFields(true);
    if (m_bLimitPerDrillhole)
        GetDlgItem(IDC_MAX_PER_DRILLHOLE)->setEnabled(true);
    return bResult;
}

void CSimulationEllipsoidPage::EnableOctantFields(bool bEnable)
{
    for (const int nID : {IDC_MIN_OCTANTS, IDC_MAX_CONTROL_POINTS_PER_OCTANT, IDC_MAX_NODES_PER_OCTANT})
        GetDlgItem(nID)->setEnabled(bEnable);
}

void CSimulationEllipsoidPage::OnRegularSearch()
{
    EnableOctantFields(false);
}

void CSimulationEllipsoidPage::OnOctantSearch()
{
    EnableOctantFields(true);
}

void CSimulationEllipsoidPage::OnLimitPerDrillhole()
{
    UpdateData(TRUE);
    GetDlgItem(IDC_MAX_PER_DRILLHOLE)->setEnabled(m_bLimitPerDrillhole != 0);
}

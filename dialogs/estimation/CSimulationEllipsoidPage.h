#pragma once
// The "Search" page of the simulation sheet: the search ellipsoid around a
// node and the limits of the neighbourhood used to simulate it.

#include "platform/qt/CPropertyPage.h"

class CSimulationEllipsoidPage : public CPropertyPage
{
public:
    enum ControlID
    {
        IDC_MAX_SIMULATED_NODES = 1005,
        IDC_AZIMUTH = 1048,
        IDC_DIP = 1049,
        IDC_SPIN = 1050,
        IDC_REGULAR_SEARCH_RADIO = 1070,
        IDC_OCTANT_SEARCH_RADIO = 1071,
        IDC_LIMIT_PER_DRILLHOLE_CHECK = 1104,
        IDC_MAJOR_AXIS = 1143,
        IDC_INTERMEDIATE_AXIS = 1144,
        IDC_MINOR_AXIS = 1145,
        IDC_MAX_CONTROL_POINTS = 1163,
        IDC_MIN_CONTROL_POINTS = 1164,
        IDC_MAX_PER_DRILLHOLE = 1165,
        IDC_MIN_OCTANTS = 1166,
        IDC_MAX_CONTROL_POINTS_PER_OCTANT = 1167,
        IDC_MAX_NODES_PER_OCTANT = 1168,
    };

    CSimulationEllipsoidPage();

    void OnRegularSearch();
    void OnOctantSearch();
    void OnLimitPerDrillhole();

    double m_dMajorRange = 0.0;
    double m_dIntermediateRange = 0.0;
    double m_dMinorRange = 0.0;
    double m_dAzimuth = 0.0;
    double m_dDip = 0.0;
    double m_dSpin = 0.0;
    LONG m_nMaxControlPoints = 0;
    LONG m_nMinControlPoints = 0;
    int m_bLimitPerDrillhole = 0;
    LONG m_nMaxPerDrillhole = 0;
    LONG m_nMaxSimulatedNodes = 0;
    int m_nSearchType = -1;
    LONG m_nMinOctants = 0;
    LONG m_nMaxControlPointsPerOctant = 0;
    LONG m_nMaxNodesPerOctant = 0;

protected:
    void CreateControls() override;
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;

private:
    void EnableOctantFields(bool bEnable);
};

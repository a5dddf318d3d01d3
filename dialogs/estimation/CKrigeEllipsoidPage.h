#pragma once
// The "Search" page of the kriging settings: the search ellipsoid (three ranges,
// three angles), how many samples a block takes, at most how many from one
// drill hole, and the regular or octant search with its limits.

#include "platform/qt/CPropertyPage.h"

class CKrigingPropertySheet;

class CKrigeEllipsoidPage : public CPropertyPage
{
public:
    enum ControlID
    {
        IDC_MINOCTANTS_EDIT = 1001,
        IDC_GLOBALMAXSAMPLES_EDIT = 1002,
        IDC_GLOBALMINSAMPLES_EDIT = 1003,
        IDC_MAXPERHOLE_EDIT = 1004,
        IDC_AZIMUTH_EDIT = 1048,
        IDC_DIP_EDIT = 1049,
        IDC_SPIN_EDIT = 1050,
        IDC_REGULARSEARCH_RADIO = 1070,
        IDC_OCTANTSEARCH_RADIO = 1071,
        IDC_MINOCTANTS_LABEL = 1072,
        IDC_LIMIT_DRILLHOLE_CHECK = 1104,
        IDC_MAJOR_EDIT = 1143,
        IDC_INTERMEDIATE_EDIT = 1144,
        IDC_MINOR_EDIT = 1145,
        IDC_MAXPEROCTANT_EDIT = 1288,
        IDC_MAXPEROCTANT_LABEL = 1291,
    };

    CKrigeEllipsoidPage();

    // Points the page at the sheet's working copy and adds it to the sheet.
    void AddTo(CKrigingPropertySheet& sheet);

    BOOL OnSetActive() override;
    BOOL OnKillActive() override;

    void OnRegularsearchRadio();
    void OnOctantsearchRadio();
    void OnLimitDrillholeCheck();
    void OnKillfocusGlobalmaxsamplesEdit();
    void OnKillfocusGlobalminsamplesEdit();

    double m_dMajorRange = 10.0;
    double m_dIntermediateRange = 10.0;
    double m_dMinorRange = 10.0;
    double m_dAzimuth = 0.0;
    double m_dDip = 0.0;
    double m_dSpin = 0.0;
    int m_nMaxSamples = 0;
    int m_nMinSamples = 0;
    int m_bLimitSamplesPerHole = 0;
    int m_nMaxSamplesPerHole = 1;
    int m_nSearchType = -1; // 0 regular, 1 octants, -1 neither radio
    int m_nMinOctants = 0;
    int m_nMaxSamplesPerOctant = 0;
    CKrigingPropertySheet* m_pSheet = nullptr;

protected:
    void CreateControls() override;
    void DoDataExchange(CDataExchange* pDX) override;

private:
    void EnableOctantControls(bool bEnable);
    void EnableControl(int nID, bool bEnable);
};

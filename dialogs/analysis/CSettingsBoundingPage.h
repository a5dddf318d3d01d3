#pragma once
// The "Data Bounding" page: the extents outside which composites are left out
// of the variograms, and the slices beyond which a pair of samples is not used.

#include "platform/qt/CPropertyPage.h"

class CSettingsPropertySheet;

class CSettingsBoundingPage : public CPropertyPage
{
public:
    enum ControlID
    {
        IDC_MINX_EDIT = 1022,
        IDC_MINY_EDIT = 1028,
        IDC_MINZ_EDIT = 1029,
        IDC_SLICEX_CHECK = 1032,
        IDC_SLICEY_CHECK = 1033,
        IDC_SLICEZ_CHECK = 1034,
        IDC_MAXDX_EDIT = 1035,
        IDC_MAXDY_EDIT = 1036,
        IDC_MAXDZ_EDIT = 1037,
        IDC_MAXX_EDIT = 1046,
        IDC_MAXY_EDIT = 1047,
        IDC_MAXZ_EDIT = 1048,
        IDC_MAXDX_LABEL = 1049,
        IDC_MAXDY_LABEL = 1050,
        IDC_MAXDZ_LABEL = 1051,
    };

    CSettingsBoundingPage();

    BOOL OnSetActive() override;
    BOOL OnKillActive() override;
    void OnSliceCheck(int nAxis);

    double m_dMinX = 0.0, m_dMinY = 0.0, m_dMinZ = 0.0;
    double m_dMaxX = 0.0, m_dMaxY = 0.0, m_dMaxZ = 0.0;
    int m_bUseMaxDx = 0, m_bUseMaxDy = 0, m_bUseMaxDz = 0;
    double m_dMaxDx = 0.0, m_dMaxDy = 0.0, m_dMaxDz = 0.0;
    CSettingsPropertySheet* m_pSheet = nullptr;

protected:
    void CreateControls() override;
    void DoDataExchange(CDataExchange* pDX) override;
};

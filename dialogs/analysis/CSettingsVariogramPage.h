#pragma once
// The "Advanced Parameters" page, part of the sheet while the shown assay uses
// the relative or the normalized variogram: the relative-variogram cell sizes
// and where the shown assay's normal-score distribution comes from.

#include "platform/core/CString.h"
#include "platform/qt/CPropertyPage.h"

class CompositeSet;
class CSettingsPropertySheet;

class CSettingsVariogramPage : public CPropertyPage
{
public:
    enum ControlID
    {
        IDC_CELLX_EDIT = 1021,
        IDC_CELL_GROUP = 1022,
        IDC_CELLY_EDIT = 1023,
        IDC_CELLZ_EDIT = 1024,
        IDC_CELLX_LABEL = 1025,
        IDC_CELLY_LABEL = 1026,
        IDC_CELLZ_LABEL = 1027,
        IDC_LOADED_RADIO = 1154,
        IDC_EXTERNAL_RADIO = 1155,
        IDC_BROWSE_BUTTON = 1156,
        IDC_COUNT_EDIT = 1158,
        IDC_DISTRIBUTION_GROUP = 1171,
    };
    static constexpr double kMostCells = 1000000.0;

    CSettingsVariogramPage();

    BOOL OnSetActive() override;
    BOOL OnKillActive() override;
    void OnLoadedRadio();
    void OnExternalRadio();
    void OnBrowseButton();

    double m_dCellSizeX = 0.0;
    double m_dCellSizeY = 0.0;
    double m_dCellSizeZ = 0.0;
    CString m_strCount;
    int m_nDistribution = -1;
    CSettingsPropertySheet* m_pSheet = nullptr;

protected:
    void CreateControls() override;
    void DoDataExchange(CDataExchange* pDX) override;

private:
    int CurrentAssay() const;
    // The current assay's external set, first made a copy of the loaded
    // composites' description when it holds none.
    CompositeSet& PreparedExternalSet();
    void SetCountText(long nComposites);
};

#pragma once
// The "Sample Extents" page of the composite export: the coordinate extents of
// the export and each assay's value limits, one assay at a time in the edits
// and all of them in the list. The values shown are always stored under the
// assay they were shown for before another assay is shown.

#include "platform/qt/CPropertyPage.h"

class CSettingsPropertySheet;
class QTableWidget;

class CExportLimitsPage : public CPropertyPage
{
public:
    static constexpr UINT IDD = 190;
    enum ControlID
    {
        IDC_MAX_VALUE_EDIT = 1011,
        IDC_MIN_VALUE_EDIT = 1012,
        IDC_MIN_X_EDIT = 1022,
        IDC_MIN_Y_EDIT = 1028,
        IDC_MIN_Z_EDIT = 1029,
        IDC_MAX_X_EDIT = 1046,
        IDC_MAX_Y_EDIT = 1047,
        IDC_MAX_Z_EDIT = 1048,
        IDC_ASSAY_COMBO = 1116,
        IDC_ASSAY_LIST = 1119,
    };

    CExportLimitsPage();
    ~CExportLimitsPage() override;

    BOOL OnSetActive() override;
    BOOL OnKillActive() override;
    void OnSelchangeAssayCombo();
    void OnClickAssayList();

    CSettingsPropertySheet* m_pSheet = nullptr;
    int m_nAssay = -1;
    double m_dMaxValue = 0.0;
    double m_dMinValue = 0.0;
    double m_dMinX = 0.0;
    double m_dMinY = 0.0;
    double m_dMinZ = 0.0;
    double m_dMaxX = 0.0;
    double m_dMaxY = 0.0;
    double m_dMaxZ = 0.0;

protected:
    void CreateControls() override;
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;

private:
    // Stores the limits shown under the assay they were shown for.
    void UpdateParentSettings();
    void FillListCtrl();
    // The limits of m_nAssay from the sheet's settings into the page.
    void ShowAssayLimits();

    QTableWidget* m_pList = nullptr;
};

#pragma once
// The "Assays" page: per assay the value limits, the indicator transform, the
// calculation method and the variogram kinds, one assay shown at a time and
// all of them in a list.

#include "platform/qt/CPropertyPage.h"

class CSettingsPropertySheet;
class QComboBox;
class QTreeWidget;

class CSettingsAssayPage : public CPropertyPage
{
public:
    enum ControlID
    {
        IDC_MAX_EDIT = 1011,
        IDC_MIN_EDIT = 1012,
        IDC_INDICATOR_CHECK = 1013,
        IDC_INDICATOR_EDIT = 1014,
        IDC_POWER_EDIT = 1017,
        IDC_ABSOLUTE_CHECK = 1111,
        IDC_LOG_CHECK = 1112,
        IDC_RELATIVE_CHECK = 1113,
        IDC_ASSAY_LIST = 1115,
        IDC_ASSAY_COMBO = 1116,
        IDC_POWER_RADIO = 1139,
        IDC_COVARIANCE_RADIO = 1140,
        IDC_CORRELOGRAM_RADIO = 1141,
        IDC_NORMALIZED_CHECK = 1170,
    };

    CSettingsAssayPage();

    BOOL OnInitDialog() override;
    BOOL OnSetActive() override;
    BOOL OnKillActive() override;

    void OnSelchangeAssayCombo();
    void OnClickAssaysList();
    void SetActiveControls();
    void OnRelativeOrNormalized();
    void UpdateParentSettings();
    void SetListBoxContents();

    int m_nAssay = 0;
    double m_dMinCutoff = 0.0;
    double m_dMaxCutoff = 0.0;
    int m_bUseIndicator = 0;
    double m_dIndicatorCutoff = 0.0;
    int m_nVariogramForm = 0;
    double m_dPower = 0.0;
    int m_bAbsoluteVariogram = 0;
    int m_bLogVariogram = 0;
    int m_bRelativeVariogram = 0;
    int m_bNormalizedVariogram = 0;
    CSettingsPropertySheet* m_pSheet = nullptr;

protected:
    void CreateControls() override;
    void DoDataExchange(CDataExchange* pDX) override;

private:
    void LoadShownAssay();

    QTreeWidget* m_wndList = nullptr;
    QComboBox* m_wndAssayCombo = nullptr;
};

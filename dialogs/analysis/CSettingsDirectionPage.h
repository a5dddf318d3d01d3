#pragma once
// The "Directions" page: the experimental-variogram directions of the sheet's
// working copy, each added or updated by its name and removed from the list.

#include "platform/core/CString.h"
#include "platform/core/Types.h"
#include "platform/qt/CPropertyPage.h"

class CSettingsPropertySheet;
class Direction;
class QComboBox;
class QTreeWidget;

class CSettingsDirectionPage : public CPropertyPage
{
public:
    enum ControlID
    {
        IDC_ADD_BUTTON = 1007,
        IDC_REMOVE_BUTTON = 1043,
        IDC_AZIMUTH_EDIT = 1045,
        IDC_DIP_EDIT = 1046,
        IDC_LAG_EDIT = 1047,
        IDC_TOLERANCE_EDIT = 1048,
        IDC_NBLAGS_EDIT = 1049,
        IDC_DIP_LABEL = 1061,
        IDC_DIRECTION_LIST = 1112,
        IDC_NAME_COMBO = 1140,
    };

    CSettingsDirectionPage();

    BOOL OnInitDialog() override;
    BOOL OnSetActive() override;
    BOOL OnKillActive() override;

    void UpdateParentSettings();
    void SetListBoxContents();
    void OnAddUpdateButton();
    void OnClickDirectionList();
    void OnSelchangeComboName();
    void OnRemoveButton();

    CString m_strName;
    double m_dAzimuth = 0.0;
    double m_dDip = 0.0;
    double m_dTolerance = 0.0;
    double m_dLag = 0.0;
    LONG m_nNbLags = 0;
    CSettingsPropertySheet* m_pSheet = nullptr;

protected:
    void CreateControls() override;
    void DoDataExchange(CDataExchange* pDX) override;

private:
    bool Is3D() const;
    void LoadDirection(const Direction& direction);
    // Loads the direction of that name, if any, shows the page values and
    // leaves no list row selected.
    void ShowDirectionNamed(const CString& strName);

    QTreeWidget* m_wndList = nullptr;
    QComboBox* m_wndNameCombo = nullptr;
    CString m_strTypedName;
    bool m_bNameTyped = false;
};

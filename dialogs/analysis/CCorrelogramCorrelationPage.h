#pragma once
// The "Correlations" page of the scattergram sheet: the list of variable pairs
// to correlate, each pair giving four scattergrams (X and Y, each linear or
// logarithmic). A pair and its reverse are different entries.

#include "platform/qt/CPropertyPage.h"

class CorrelationSettings;
class ProjectSettings;
class QComboBox;
class QListWidget;

class CCorrelogramCorrelationPage : public CPropertyPage
{
public:
    enum ControlID
    {
        IDC_ADD_BUTTON = 1007,
        IDC_REMOVE_BUTTON = 1043,
        IDC_CORRELATIONS_LIST = 1098,
        IDC_VARIABLE1_COMBO = 1099,
        IDC_VARIABLE2_COMBO = 1100,
    };

    CCorrelogramCorrelationPage();

    // Binds the page to the sheet's working copies, whose assays name the pairs.
    void AddTo(CPropertySheet& sheet, CorrelationSettings& correlations, const ProjectSettings& settings);

    BOOL OnInitDialog() override;
    BOOL OnKillActive() override;

    void OnAddButton();
    void OnRemoveButton();
    void OnSelchangeCorrelationsList();
    void FillListBox();

    int m_nCorrelation = 0;
    int m_nAssayX = 0;
    int m_nAssayY = 0;

protected:
    void CreateControls() override;
    void DoDataExchange(CDataExchange* pDX) override;

private:
    CString AssayName(LONG nAssay) const;

    CorrelationSettings* m_pCorrelations = nullptr;
    const ProjectSettings* m_pSettings = nullptr;
    QComboBox* m_wndVariable1 = nullptr;
    QComboBox* m_wndVariable2 = nullptr;
    QListWidget* m_wndCorrelations = nullptr;
};

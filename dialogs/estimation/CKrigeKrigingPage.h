#pragma once
// The "Kriging" page of the kriging settings: the method (ordinary, simple,
// cokriging, indicator or median indicator), its lognormal variant, the
// indicator cut-off or the median-indicator cut-offs, the local mean of simple
// kriging and three options of the run, kept as the type code and the simple
// flag of the sheet's working copy.

#include "dialogs/estimation/KrigingMethod.h"
#include "platform/qt/CPropertyPage.h"

class CKrigingPropertySheet;
class QButtonGroup;

class CKrigeKrigingPage : public CPropertyPage
{
public:
    static constexpr UINT IDD = 176;
    enum ControlID
    {
        IDC_FULL_GRID_CHECK = 1017,
        IDC_ORDINARY_RADIO = 1018,
        IDC_INDICATOR_RADIO = 1020,
        IDC_MEDIAN_RADIO = 1021,
        IDC_COKRIGING_RADIO = 1023,
        IDC_REMOVE_NEGATIVE_CHECK = 1024,
        IDC_CUTOFF_EDIT = 1025,
        IDC_ZERO_BYPASS_CHECK = 1026,
        IDC_CUTOFFS_USER_RADIO = 1027,
        IDC_CUTOFFS_AUTO_RADIO = 1028,
        IDC_REGULAR_RADIO = 1030,
        IDC_NESTED_RADIO = 1031,
        IDC_DEFINE_BUTTON = 1032,
        IDC_CUTOFF_LABEL = 1065,
        IDC_LOGNORMAL_CHECK = 1078,
        IDC_SIMPLE_RADIO = 1162,
        IDC_LOCAL_MEAN_FILE_RADIO = 1175,
        IDC_LOCAL_MEAN_FIXED_RADIO = 1176,
        IDC_LOCAL_MEAN_EDIT = 1177,
    };

    CKrigeKrigingPage();

    // Points the page at the sheet's working copy and adds it to the sheet.
    void AddTo(CKrigingPropertySheet& sheet);

    BOOL OnSetActive() override;
    BOOL OnKillActive() override;

    // Enables the controls of the chosen method.
    void SetActiveControls();
    void OnMethodRadio();
    void OnLocalMeanRadio();
    void OnKillfocusCutoffEdit();
    void OnCutoffsUserRadio();
    void OnCutoffsAutoRadio();
    void OnAutoRegularRadio();
    void OnAutoNestedRadio();
    void OnDefineButton();

    CKrigingPropertySheet* m_pSheet = nullptr;

    KrigingMethodChoice m_method;
    double m_dIndicatorValue = 0.0;
    int m_nCutoffMode = 0; // 0 user defined, 1 automatic
    int m_bZeroKrigingBypass = 0;
    int m_bRemoveNegativeWeights = 1;
    int m_bWriteDefaultValues = 0;
    int m_nLocalMeanMode = -1; // 0 from the block file, 1 fixed
    double m_dSimpleKrigingMean = 0.0;

protected:
    void CreateControls() override;
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;

private:
    void EnableControl(int nID, bool bEnable);
    // Checks one radio of a pair and unchecks the other.
    void CheckPair(int nCheckedID, int nOtherID);

    QButtonGroup* m_pMethodGroup = nullptr;
};

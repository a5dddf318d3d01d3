#pragma once
// The "Variable" page of the kriging settings: the assay to krige and, for
// cokriging, a second assay, each with a default value and a minimum and
// maximum value, beside the sample-screening controls of the kriging run.
// Indices are kept within the project's assays.

#include "dialogs/analysis/CSettingsSampleScreeningPage.h"

class CKrigingPropertySheet;

class CKrigeVariablePage : public CSettingsSampleScreeningPage
{
public:
    static constexpr UINT IDD = 180;
    enum VariableControlID
    {
        IDC_KRIGE_DEFAULT_EDIT = 1003,
        IDC_COKRIGE_DEFAULT_EDIT = 1004,
        IDC_COKRIGE_MINVALUE_EDIT = 1013,
        IDC_COKRIGE_MAXVALUE_EDIT = 1014,
        IDC_KRIGE_ASSAY_COMBO = 1128,
        IDC_COKRIGE_ASSAY_COMBO = 1129,
        IDC_COKRIGE_GROUP = 1130,
        IDC_COKRIGE_ASSAY_LABEL = 1131,
        IDC_COKRIGE_DEFAULT_LABEL = 1132,
        IDC_COKRIGE_MINVALUE_LABEL = 1133,
        IDC_COKRIGE_MAXVALUE_LABEL = 1134,
        IDC_KRIGE_MINVALUE_EDIT = 1135,
        IDC_KRIGE_MAXVALUE_EDIT = 1136,
    };

    CKrigeVariablePage();

    // Points the page at the sheet's working copy and adds it to the sheet.
    void AddTo(CKrigingPropertySheet& sheet);

    BOOL OnSetActive() override;
    BOOL OnKillActive() override;

    void OnKillfocusKrigeMinvalueEdit();
    void OnKillfocusKrigeMaxvalueEdit();
    void OnKillfocusCokrigMinvalueEdit();
    void OnKillfocusCokrigeMaxvalueEdit();
    void OnSelchangeCokrigeAssayCombo();

    CKrigingPropertySheet* m_pSheet = nullptr;

    int m_nVariable1 = 0;
    double m_dDefaultValue1 = 0.0;
    double m_dMinCutoff1 = 0.0;
    double m_dMaxCutoff1 = 0.0;
    int m_nVariable2 = 0;
    double m_dDefaultValue2 = 0.0;
    double m_dMinCutoff2 = 0.0;
    double m_dMaxCutoff2 = 0.0;

protected:
    void CreateControls() override;
    void DoDataExchange(CDataExchange* pDX) override;

private:
    // After a minimum or maximum edit was left: the value just typed wins.
    void KeepMinimumBelowMaximum(double& dMin, double& dMax, bool bMinimumTyped);
    void FillAssayLists(int nAssays);
};

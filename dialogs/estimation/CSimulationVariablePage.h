#pragma once
// The "Variable" page of the simulation sheet: the variable to simulate with
// its value limits, and the screening of the control points, a member of the
// sample-screening page family with the "Screen distribution points" box.

#include "dialogs/analysis/CSettingsSampleScreeningPage.h"

class CSimulationPropertySheet;

class CSimulationVariablePage : public CSettingsSampleScreeningPage
{
public:
    enum VariableControlID
    {
        IDC_VARIABLE_COMBO = 1128,
        IDC_VARIABLE_MIN = 1135,
        IDC_VARIABLE_MAX = 1136,
    };

    explicit CSimulationVariablePage(CSimulationPropertySheet& sheet);

    int m_nVariable = -1;
    double m_dVariableMin = 0.0;
    double m_dVariableMax = 0.0;

protected:
    void CreateControls() override;
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;

private:
    CSimulationPropertySheet& m_sheet;
};

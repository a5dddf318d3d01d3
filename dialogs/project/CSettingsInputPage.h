#pragma once
// The second page of the project wizard: the kind of input data.

#include "platform/qt/CPropertyPage.h"

class CNewProjectPropertySheet;

class CSettingsInputPage : public CPropertyPage
{
public:
    CSettingsInputPage();

    BOOL OnSetActive() override;
    BOOL OnKillActive() override;
    BOOL OnWizardFinish() override;

    // The checked button of the group: 0 3-D, 1 2-D, 2 grade times thickness; -1 none.
    int m_nInputType = -1;
    CNewProjectPropertySheet* m_pSheet = nullptr;

protected:
    void CreateControls() override;
    void DoDataExchange(CDataExchange* pDX) override;

private:
    void TakeInputType();
};

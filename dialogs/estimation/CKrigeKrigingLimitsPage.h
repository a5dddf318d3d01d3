#pragma once
// The "Kriging Limits" page: which blocks a kriging run estimates (the whole
// grid, those inside the envelopes of an ".L3D" or ".dig" file, or those
// listed in a block file). A member of the sample-screening family; a name
// typed in is taken into the working copy as soon as its edit is left, and the
// block "Format..." first asks how many variables the block file carries after
// its indices and names them, the first one the local mean of simple kriging.

#include "dialogs/analysis/CSettingsSampleScreeningPage.h"

class CKrigingPropertySheet;

class CKrigeKrigingLimitsPage : public CSettingsSampleScreeningPage
{
public:
    CKrigeKrigingLimitsPage();

    // Points the page at the sheet's working copy and adds it to the sheet.
    void AddTo(CKrigingPropertySheet& sheet);

    BOOL OnKillActive() override;
    void OnFormatblockButton() override;
    void OnKillfocusL3dFilenameEdit();
    void OnKillfocusDigFilenameEdit();
    void OnKillfocusBlockFilenameEdit();

    CKrigingPropertySheet* m_pSheet = nullptr;

protected:
    void CreateControls() override;

private:
    // Asks for the number of block-file variables until one is acceptable;
    // false when the user cancelled.
    bool AskBlockFileVariables(int& nVariables) const;
    // Sizes the layout to the indices and nVariables, names the variables and
    // picks the local-mean variable.
    void NameBlockFileVariables(int nVariables);
};

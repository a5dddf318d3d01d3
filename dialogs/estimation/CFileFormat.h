#pragma once
// The wizard page "File Format" of a fixed-column input layout: the input
// "File Format" dialog's editing on a page, over a preview text that its
// owner supplies instead of a file. Finishing refuses a required field
// without a width.

#include "dialogs/estimation/InputLayoutEditor.h"
#include "platform/qt/CPropertyPage.h"

class CFileFormat : public CPropertyPage, public InputLayoutEditor
{
public:
    static constexpr UINT IDD = 141;

    CFileFormat();

    void OnSelectButton();
    void OnKillfocusFileDisplay();
    void OnSelchangeFieldCombo();
    void OnKillfocusPositionEdit();
    void OnKillfocusLengthEdit();

    BOOL OnSetActive() override;
    BOOL OnWizardFinish() override;

protected:
    void CreateControls() override;
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
};

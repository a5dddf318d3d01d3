#pragma once
// The "Output" page of the kriging settings: the output block file, test-opened
// when chosen, and its column layout, whose names follow the kriging type, the
// kriged variable and the block-file variables chosen on the earlier pages.

#include "platform/core/CString.h"
#include "platform/qt/CPropertyPage.h"

class CKrigingPropertySheet;

class CKrigeOutputPage : public CPropertyPage
{
public:
    enum ControlID
    {
        IDC_FORMAT_BUTTON = 1006,
        IDC_FILENAME_EDIT = 1069,
        IDC_BROWSE_BUTTON = 1070,
    };

    CKrigeOutputPage();

    // Points the page at the sheet's working copy and adds it to the sheet.
    void AddTo(CKrigingPropertySheet& sheet);

    BOOL OnSetActive() override;
    BOOL OnKillActive() override;

    void OnBrowseButton();
    void OnFormatButton();

    CString m_strFileName;
    CKrigingPropertySheet* m_pSheet = nullptr;

protected:
    void CreateControls() override;
    void DoDataExchange(CDataExchange* pDX) override;
};

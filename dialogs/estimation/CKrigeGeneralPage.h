#pragma once
// The "Logging" page of the kriging settings: how samples, blocks and debug
// messages are printed into the kriging log. The sheet does not show it; the
// same levels are chosen through the data logging command.

#include "platform/core/CString.h"
#include "platform/qt/CPropertyPage.h"

class CKrigingPropertySheet;

class CKrigeGeneralPage : public CPropertyPage
{
public:
    static constexpr UINT IDD = 174;
    enum ControlID
    {
        IDC_TITLE_EDIT = 1000,
        IDC_SAMPLE_PRINTING_COMBO = 1001,
        IDC_BLOCK_PRINTING_COMBO = 1002,
        IDC_DEBUG_LEVEL_COMBO = 1003,
        IDC_LOG_FILENAME_EDIT = 1069,
        IDC_BROWSE_BUTTON = 1070,
    };

    CKrigeGeneralPage();

    // Points the page at the sheet's working copy and adds it to the sheet.
    void AddTo(CKrigingPropertySheet& sheet);

    BOOL OnSetActive() override;
    BOOL OnKillActive() override;
    void OnBrowseButton();

    CKrigingPropertySheet* m_pSheet = nullptr;

    CString m_strTitle;
    int m_nSamplePrintingLevel = 0;
    int m_nBlockPrinting = 0;
    int m_nDebugLevel = 0;
    CString m_strLogFile;

protected:
    void CreateControls() override;
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
};

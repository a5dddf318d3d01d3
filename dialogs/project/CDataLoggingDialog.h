#pragma once
// Options > Data Logging: the log file of the analyses and of kriging and how
// much is written to it. Browse test-opens the chosen file; Clear empties the
// file that its question names.

#include "platform/core/CString.h"
#include "platform/qt/CDialog.h"

class CDataLoggingDialog : public CDialog
{
public:
    static constexpr UINT IDD = 143;
    enum ControlID
    {
        IDC_BLOCK_PRINTING = 1002,
        IDC_SAMPLE_PRINTING = 1068,
        IDC_LOG_FILE = 1069,
        IDC_BROWSE_BUTTON = 1070,
        IDC_LOG_LEVEL = 1071,
        IDC_CLEAR_BUTTON = 1072,
    };

    explicit CDataLoggingDialog(QWidget* pParentWnd = nullptr);

    void OnBrowseButton();
    void OnClearButton();

    int m_nLogLevel = 0;
    CString m_strLogFile;
    int m_nSamplePrinting = 0;
    int m_nBlockPrinting = -1;

protected:
    void CreateControls() override;
    void DoDataExchange(CDataExchange* pDX) override;
};

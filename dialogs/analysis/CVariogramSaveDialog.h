#pragma once
// A name entry for saving a variogram model into the project's library: returns
// the index that the model is to take there, asking before a name is reused.

#include "platform/core/CString.h"
#include "platform/qt/CDialog.h"

class CVariogramSaveDialog : public CDialog
{
public:
    static constexpr UINT IDD = 153;
    static constexpr int kMaxNameLength = 32;
    enum ControlID
    {
        IDC_NAME = 1009,
    };

    explicit CVariogramSaveDialog(QWidget* pParentWnd = nullptr);

    CString m_strName;
    int m_nIndex = -1;

protected:
    void CreateControls() override;
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    void OnOK() override;
};

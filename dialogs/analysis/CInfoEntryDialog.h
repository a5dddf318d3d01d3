#pragma once
// A one-line text entry under a prompt that the caller sets. Given the names
// that already exist, OK asks before one of them is taken again.

#include "platform/core/CArray.h"
#include "platform/core/CString.h"
#include "platform/qt/CDialog.h"

class CInfoEntryDialog : public CDialog
{
public:
    static constexpr UINT IDD = 185;
    enum ControlID
    {
        IDC_PROMPT = 1066,
        IDC_VALUE = 1067,
    };

    explicit CInfoEntryDialog(QWidget* pParentWnd = nullptr);

    // Asks whether the library's model of that name is to be replaced; true on Yes.
    static bool ConfirmReplace(const CString& strName);

    CString m_strValue;
    CString m_strPrompt;
    CArray<CString> m_aNames;

protected:
    void CreateControls() override;
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    void OnOK() override;
};

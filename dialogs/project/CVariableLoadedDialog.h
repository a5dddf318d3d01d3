#pragma once
// One variable of the Edit Variables list: its name, default value and missing
// value. A name that another variable of the list has is refused, and the
// dialog stays open.

#include "platform/core/CArray.h"
#include "platform/core/CString.h"
#include "platform/qt/CDialog.h"

class CVariableLoadedDialog : public CDialog
{
public:
    static constexpr UINT IDD = 254;
    static constexpr int kMaxNameLength = 32;
    enum ControlID
    {
        IDC_FIELD_NAME = 1009,
        IDC_DEFAULT_VALUE = 1151,
        IDC_MISSING_VALUE = 1152,
    };

    explicit CVariableLoadedDialog(QWidget* pParentWnd = nullptr);

    double m_dDefault = 0.0;
    CString m_strName;
    double m_dMissing = -1.0;
    // The names of the other variables of the list.
    CArray<CString, const CString&> m_astrNames;

protected:
    void CreateControls() override;
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    void OnOK() override;
};

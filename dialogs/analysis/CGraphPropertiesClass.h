#pragma once
// A second form of the variogram graph's properties window, which no command
// opens: a title, a scale and two further texts, and three colour statics. Its
// buttons and edits do nothing beyond the data exchange; it is laid out with
// the controls it binds, so that it can run.

#include "platform/core/CString.h"
#include "platform/qt/CDialog.h"

class QLabel;

class CGraphPropertiesClass : public CDialog
{
public:
    static constexpr UINT IDD = 147;
    enum ControlID
    {
        IDC_TITLE = 1077,
        IDC_X_TITLE = 1078,
        IDC_AXES_BUTTON = 1079,
        IDC_Y_TITLE = 1080,
        IDC_FONT_BUTTON = 1081,
        IDC_BACK_BUTTON = 1082,
        IDC_AXES_STATIC = 1083,
        IDC_SCALE = 1084,
        IDC_BAR_STATIC = 1085,
        IDC_BACK_STATIC = 1086,
    };

    CGraphPropertiesClass();

    QLabel* m_pBarStatic = nullptr;
    QLabel* m_pBackStatic = nullptr;
    QLabel* m_pAxesStatic = nullptr;
    CString m_strTitle;
    double m_dScale = 0.0;
    CString m_strXTitle;
    CString m_strYTitle;

protected:
    void CreateControls() override;
    void DoDataExchange(CDataExchange* pDX) override;
};

#pragma once
// The About box: the program's name and version.

#include "platform/core/CString.h"
#include "platform/qt/CDialog.h"

class CAboutDlg : public CDialog
{
public:
    CAboutDlg();

    CString m_strVersion;

protected:
    void CreateControls() override;
    void DoDataExchange(CDataExchange* pDX) override;
};

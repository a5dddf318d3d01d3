#pragma once
// The first page of the project wizard: the names of the project's assays, in
// the order given, each name once.

#include "platform/core/CString.h"
#include "platform/qt/CPropertyPage.h"

class CNewProjectPropertySheet;
class QLineEdit;
class QListWidget;

class CSettingsAssayNamesPage : public CPropertyPage
{
public:
    static constexpr int kMaxNameLength = 32;

    CSettingsAssayNamesPage();

    BOOL OnSetActive() override;
    BOOL OnKillActive() override;
    LRESULT OnWizardNext() override;

    void OnAddButton();
    void OnRemoveButton();

    QLineEdit* m_wndNameEdit = nullptr;
    QListWidget* m_wndNameList = nullptr;
    CString m_strName;
    CNewProjectPropertySheet* m_pSheet = nullptr;

protected:
    void CreateControls() override;
    void DoDataExchange(CDataExchange* pDX) override;

private:
    bool ListHolds(const CString& strName) const;
};

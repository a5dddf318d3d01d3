#pragma once
// A page of a property sheet or wizard. Its controls are built when the page is
// first shown; OnInitDialog fills them then, and every later activation fills
// them again from the members, which the page loads from its sheet's working
// copy. Leaving the page reads and validates them (OnKillActive); a page that
// refuses stays shown.

#include "platform/core/Types.h"
#include "platform/qt/CDataDialog.h"

#include <QWidget>

class CPropertySheet;

class CPropertyPage : public QWidget, public CDataDialog
{
    Q_OBJECT

public:
    CPropertyPage(UINT nIDTemplate, const char* pszCaption);
    // A page that goes before its sheet leaves it.
    ~CPropertyPage() override;

    const CString& GetCaption() const { return m_strCaption; }
    CPropertySheet* GetSheet() const { return m_pSheet; }
    // The push button that Enter presses while this page is shown.
    void SetDefID(int nID) { m_nDefID = nID; }
    int GetDefID() const { return m_nDefID; }

    // The page becomes the one shown; FALSE keeps the page shown before.
    virtual BOOL OnSetActive();
    // The page is to be left; FALSE keeps it shown.
    virtual BOOL OnKillActive();
    // The sheet ended with OK (every page that was ever shown) or Cancel.
    virtual void OnOK();
    virtual void OnCancel();
    // Asked of the shown page before Cancel ends the sheet.
    virtual BOOL OnQueryCancel();
    // 0 goes to the neighbouring page, -1 stays, a template id goes to that page.
    virtual LRESULT OnWizardBack();
    virtual LRESULT OnWizardNext();
    // FALSE keeps the wizard open.
    virtual BOOL OnWizardFinish();

protected:
    void keyPressEvent(QKeyEvent* pEvent) override;

private:
    friend class CPropertySheet;
    // Builds and fills the page the first time, then makes it the active one.
    BOOL Activate();

    CPropertySheet* m_pSheet = nullptr;
    CString m_strCaption;
    int m_nDefID = 0;
    bool m_bInitialised = false;
    bool m_bFirstSetActive = true;
};

#pragma once
// The framework's property sheet over a QDialog: pages behind tabs with OK and
// Cancel, or, in wizard mode, one page at a time with Back, Next, Finish and
// Cancel. The sheet does not own its pages; their controls are built when the
// sheet opens, so that it takes the size of its largest page, and a page is
// filled when it is first shown. Ctrl+Tab and Ctrl+PgDn show the next tab's page, Ctrl+Shift+Tab and
// Ctrl+PgUp the previous one, both round the ends. Leaving a page, by a tab,
// those keys, Back, Next or OK, first asks the page (OnKillActive), and a page
// that refuses stays shown. Enter on a focused button presses that button;
// elsewhere it presses the shown page's default button, else OK, Next or Finish.

#include "platform/core/Types.h"

#include <QDialog>

#include <vector>

class CPropertyPage;
class QPushButton;
class QStackedWidget;
class QTabBar;

// Wizard buttons of SetWizardButtons.
constexpr DWORD PSWIZB_BACK = 0x1;
constexpr DWORD PSWIZB_NEXT = 0x2;
constexpr DWORD PSWIZB_FINISH = 0x4;
constexpr DWORD PSWIZB_DISABLEDFINISH = 0x8;

// Ids of the wizard buttons; DoModal of a finished wizard returns ID_WIZFINISH.
constexpr int ID_WIZBACK = 12323;
constexpr int ID_WIZNEXT = 12324;
constexpr int ID_WIZFINISH = 12325;

class CPropertySheet : public QDialog
{
    Q_OBJECT

public:
    explicit CPropertySheet(const char* pszCaption, QWidget* pParentWnd = nullptr, UINT iSelectPage = 0);
    ~CPropertySheet() override;

    void AddPage(CPropertyPage* pPage);
    void RemovePage(CPropertyPage* pPage);
    void RemovePage(int nPage);
    int GetPageCount() const { return static_cast<int>(m_apPages.size()); }
    CPropertyPage* GetPage(int nPage) const;
    int GetPageIndex(const CPropertyPage* pPage) const;
    CPropertyPage* GetActivePage() const;
    int GetActiveIndex() const;
    // Leaves the shown page for this one; before DoModal, the page shown first.
    BOOL SetActivePage(int nPage);
    BOOL SetActivePage(CPropertyPage* pPage);
    void SetTitle(const char* pszText);

    void SetWizardMode();
    bool IsWizard() const { return m_bWizard; }
    // PSWIZB_ flags: Back and Next enabled, or Finish shown in the place of Next.
    void SetWizardButtons(DWORD dwFlags);

    // IDOK or IDCANCEL; a wizard ID_WIZFINISH or IDCANCEL.
    virtual INT_PTR DoModal();
    void EndDialog(int nResult);

protected:
    // OK, once the shown page was left: a sheet that checks its working copies
    // as a whole returns FALSE to stay open.
    virtual BOOL OnQueryOk() { return TRUE; }
    void keyPressEvent(QKeyEvent* pEvent) override;
    void accept() override;
    void reject() override;

private:
    friend class CPropertyPage;
    void BuildButtons();
    void BuildPageKeys();
    // The tab nStep from the shown one, round the ends; none in a wizard.
    void StepPage(int nStep);
    // Takes the page out of the sheet, without showing another.
    void DetachPage(int nPage);
    void ShowButtonsOfMode();
    // The page at nPage becomes the shown one after the shown page agreed to go.
    bool ChangePage(int nPage);
    bool ShowPage(int nPage);
    void OnTabChanged(int nIndex);
    void OnOkButton();
    void OnCancelButton();
    void OnBackButton();
    void OnNextButton();
    void OnFinishButton();
    // Back or Next, as the shown page's OnWizardBack or OnWizardNext allows.
    void StepWizard(bool bForward);
    // After a wizard step, the focus on the step's button when it can still be
    // pressed, else on Next or Finish, unless the shown page took it.
    void KeepFocusAfterStep(const QPushButton* pStepButton);
    // The page a wizard step goes to: the neighbour for 0, the page of the
    // template id otherwise; -1 stays.
    int StepTarget(LRESULT result, int nNeighbour) const;
    QPushButton* DefaultButton() const;

    std::vector<CPropertyPage*> m_apPages;
    QTabBar* m_pTabBar = nullptr;
    QStackedWidget* m_pStack = nullptr;
    QPushButton* m_pOkButton = nullptr;
    QPushButton* m_pCancelButton = nullptr;
    QPushButton* m_pBackButton = nullptr;
    QPushButton* m_pNextButton = nullptr;
    QPushButton* m_pFinishButton = nullptr;
    int m_nActive = -1;
    int m_nStartPage = 0;
    bool m_bWizard = false;
};

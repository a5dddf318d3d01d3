#include "platform/qt/CPropertySheet.h"

#include "platform/core/MessageBox.h"
#include "platform/qt/CPropertyPage.h"
#include "platform/qt/DialogControls.h"
#include "platform/qt/QtText.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPushButton>
#include <QShortcut>
#include <QSignalBlocker>
#include <QStackedWidget>
#include <QTabBar>
#include <QVBoxLayout>

#include <algorithm>

CPropertySheet::CPropertySheet(const char* pszCaption, QWidget* pParentWnd, UINT iSelectPage)
    : QDialog(pParentWnd), m_nStartPage(static_cast<int>(iSelectPage))
{
    setWindowTitle(QString::fromUtf8(pszCaption));
    m_pTabBar = new QTabBar(this);
    m_pTabBar->setExpanding(false);
    m_pStack = new QStackedWidget(this);
    auto* pLayout = new QVBoxLayout(this);
    pLayout->addWidget(m_pTabBar);
    pLayout->addWidget(m_pStack, 1);
    BuildButtons();
    BuildPageKeys();
    connect(m_pTabBar, &QTabBar::currentChanged, this, &CPropertySheet::OnTabChanged);
}

CPropertySheet::~CPropertySheet()
{
    // The pages belong to the code that made them, not to the sheet's widgets.
    while (!m_apPages.empty())
        DetachPage(GetPageCount() - 1);
}

void CPropertySheet::BuildButtons()
{
    auto* pRow = new QHBoxLayout;
    pRow->addStretch(1);
    m_pBackButton = MakeButton(this, ID_WIZBACK, "< Back");
    m_pNextButton = MakeButton(this, ID_WIZNEXT, "Next >");
    m_pFinishButton = MakeButton(this, ID_WIZFINISH, "Finish");
    m_pOkButton = MakeButton(this, IDOK, "OK");
    m_pCancelButton = MakeButton(this, IDCANCEL, "Cancel");
    for (QPushButton* pButton : {m_pBackButton, m_pNextButton, m_pFinishButton, m_pOkButton, m_pCancelButton})
        pRow->addWidget(pButton);
    static_cast<QVBoxLayout*>(layout())->addLayout(pRow);
    connect(m_pOkButton, &QPushButton::clicked, this, &CPropertySheet::OnOkButton);
    connect(m_pCancelButton, &QPushButton::clicked, this, &CPropertySheet::OnCancelButton);
    connect(m_pBackButton, &QPushButton::clicked, this, &CPropertySheet::OnBackButton);
    connect(m_pNextButton, &QPushButton::clicked, this, &CPropertySheet::OnNextButton);
    connect(m_pFinishButton, &QPushButton::clicked, this, &CPropertySheet::OnFinishButton);
    ShowButtonsOfMode();
}

void CPropertySheet::BuildPageKeys()
{
    // Shortcuts, so that the keys reach the sheet before the focused control,
    // which may have a use of its own for Ctrl+PgDn (a list pages down).
    const struct
    {
        QKeySequence keys;
        int nStep;
    } pageKeys[] = {{QKeySequence(Qt::CTRL | Qt::Key_Tab), 1},
                    {QKeySequence(Qt::CTRL | Qt::Key_PageDown), 1},
                    {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Tab), -1},
                    {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Backtab), -1},
                    {QKeySequence(Qt::CTRL | Qt::Key_PageUp), -1}};
    for (const auto& pageKey : pageKeys)
    {
        auto* pShortcut = new QShortcut(pageKey.keys, this); // owned by the sheet
        const int nStep = pageKey.nStep;
        connect(pShortcut, &QShortcut::activated, this, [this, nStep] { StepPage(nStep); });
    }
}

void CPropertySheet::StepPage(int nStep)
{
    if (m_bWizard || m_nActive < 0 || GetPageCount() < 2)
        return;
    ChangePage((m_nActive + nStep + GetPageCount()) % GetPageCount());
}

void CPropertySheet::ShowButtonsOfMode()
{
    m_pTabBar->setVisible(!m_bWizard);
    m_pOkButton->setVisible(!m_bWizard);
    m_pBackButton->setVisible(m_bWizard);
    m_pNextButton->setVisible(m_bWizard);
    m_pFinishButton->setVisible(false);
    // Enter on a focused button presses that button; elsewhere the sheet's
    // key handler presses OK, Next or Finish.
    for (QPushButton* pButton : {m_pBackButton, m_pNextButton, m_pFinishButton, m_pOkButton, m_pCancelButton})
        pButton->setAutoDefault(true);
}

void CPropertySheet::SetWizardMode()
{
    m_bWizard = true;
    ShowButtonsOfMode();
    SetWizardButtons(PSWIZB_BACK | PSWIZB_NEXT);
}

void CPropertySheet::SetWizardButtons(DWORD dwFlags)
{
    const bool bFinish = (dwFlags & (PSWIZB_FINISH | PSWIZB_DISABLEDFINISH)) != 0;
    m_pBackButton->setEnabled((dwFlags & PSWIZB_BACK) != 0);
    m_pNextButton->setVisible(m_bWizard && !bFinish);
    m_pNextButton->setEnabled((dwFlags & PSWIZB_NEXT) != 0);
    m_pFinishButton->setVisible(m_bWizard && bFinish);
    m_pFinishButton->setEnabled((dwFlags & PSWIZB_FINISH) != 0);
}

void CPropertySheet::AddPage(CPropertyPage* pPage)
{
    pPage->m_pSheet = this;
    m_apPages.push_back(pPage);
    m_pStack->addWidget(pPage);
    if (m_nActive >= 0)
        pPage->EnsureControls();
    const QSignalBlocker blocker(m_pTabBar);
    m_pTabBar->addTab(ToQString(pPage->GetCaption()));
    if (m_nActive >= 0)
        m_pTabBar->setCurrentIndex(m_nActive);
}

void CPropertySheet::RemovePage(CPropertyPage* pPage)
{
    RemovePage(GetPageIndex(pPage));
}

void CPropertySheet::RemovePage(int nPage)
{
    if (nPage < 0 || nPage >= GetPageCount())
        return;
    const bool bWasActive = nPage == m_nActive;
    DetachPage(nPage);
    if (bWasActive && GetPageCount() > 0)
        ShowPage(std::min(nPage, GetPageCount() - 1));
}

void CPropertySheet::DetachPage(int nPage)
{
    CPropertyPage* pPage = m_apPages[static_cast<size_t>(nPage)];
    m_apPages.erase(m_apPages.begin() + nPage);
    if (nPage == m_nActive)
        m_nActive = -1;
    else if (nPage < m_nActive)
        --m_nActive;
    {
        const QSignalBlocker blocker(m_pTabBar);
        m_pTabBar->removeTab(nPage);
        m_pTabBar->setCurrentIndex(m_nActive);
    }
    m_pStack->removeWidget(pPage);
    pPage->setParent(nullptr);
    pPage->m_pSheet = nullptr;
    // A page added again is filled again, as a new window of it would be.
    pPage->m_bInitialised = false;
    pPage->m_bFirstSetActive = true;
}

CPropertyPage* CPropertySheet::GetPage(int nPage) const
{
    return nPage >= 0 && nPage < GetPageCount() ? m_apPages[static_cast<size_t>(nPage)] : nullptr;
}

int CPropertySheet::GetPageIndex(const CPropertyPage* pPage) const
{
    const auto found = std::find(m_apPages.begin(), m_apPages.end(), pPage);
    return found == m_apPages.end() ? -1 : static_cast<int>(found - m_apPages.begin());
}

CPropertyPage* CPropertySheet::GetActivePage() const
{
    return GetPage(GetActiveIndex());
}

int CPropertySheet::GetActiveIndex() const
{
    return m_nActive >= 0 ? m_nActive : m_nStartPage;
}

BOOL CPropertySheet::SetActivePage(int nPage)
{
    if (nPage < 0 || nPage >= GetPageCount())
        return FALSE;
    if (m_nActive < 0)
    {
        m_nStartPage = nPage;
        return TRUE;
    }
    return ChangePage(nPage) ? TRUE : FALSE;
}

BOOL CPropertySheet::SetActivePage(CPropertyPage* pPage)
{
    return SetActivePage(GetPageIndex(pPage));
}

void CPropertySheet::SetTitle(const char* pszText)
{
    setWindowTitle(QString::fromUtf8(pszText));
}

INT_PTR CPropertySheet::DoModal()
{
    m_nActive = -1;
    // Every page's controls exist before the sheet first shows, so that it
    // opens at the size of its largest page and keeps it across the tabs; a
    // page is still filled (OnInitDialog) only when first shown.
    for (CPropertyPage* pPage : m_apPages)
        pPage->EnsureControls();
    if (GetPageCount() > 0)
        ShowPage(std::clamp(m_nStartPage, 0, GetPageCount() - 1));
    const int nResult = exec();
    m_nActive = -1;
    return nResult;
}

void CPropertySheet::EndDialog(int nResult)
{
    done(nResult);
}

bool CPropertySheet::ChangePage(int nPage)
{
    if (nPage == m_nActive)
        return true;
    if (CPropertyPage* pActive = GetPage(m_nActive); pActive && !pActive->OnKillActive())
        return false;
    return ShowPage(nPage);
}

bool CPropertySheet::ShowPage(int nPage)
{
    CPropertyPage* pPage = GetPage(nPage);
    CPropertyPage* pFormer = GetPage(m_nActive);
    // Shown before it is activated, so that the focus it takes stays.
    m_pStack->setCurrentWidget(pPage);
    if (!pPage->Activate() && pFormer)
    {
        m_pStack->setCurrentWidget(pFormer);
        pFormer->OnSetActive();
        const QSignalBlocker blocker(m_pTabBar);
        m_pTabBar->setCurrentIndex(m_nActive);
        return false;
    }
    m_nActive = nPage;
    const QSignalBlocker blocker(m_pTabBar);
    m_pTabBar->setCurrentIndex(nPage);
    return true;
}

void CPropertySheet::OnTabChanged(int nIndex)
{
    if (nIndex == m_nActive || m_nActive < 0)
        return;
    if (!ChangePage(nIndex))
    {
        const QSignalBlocker blocker(m_pTabBar);
        m_pTabBar->setCurrentIndex(m_nActive);
    }
}

void CPropertySheet::OnOkButton()
{
    if (CPropertyPage* pActive = GetPage(m_nActive); pActive && !pActive->OnKillActive())
        return;
    if (!OnQueryOk())
        return;
    for (CPropertyPage* pPage : m_apPages)
        if (pPage->m_bInitialised)
            pPage->OnOK();
    EndDialog(IDOK);
}

void CPropertySheet::OnCancelButton()
{
    if (CPropertyPage* pActive = GetPage(m_nActive); pActive && !pActive->OnQueryCancel())
        return;
    for (CPropertyPage* pPage : m_apPages)
        if (pPage->m_bInitialised)
            pPage->OnCancel();
    EndDialog(IDCANCEL);
}

int CPropertySheet::StepTarget(LRESULT result, int nNeighbour) const
{
    if (result == -1)
        return -1;
    if (result == 0)
        return nNeighbour >= 0 && nNeighbour < GetPageCount() ? nNeighbour : -1;
    for (int i = 0; i < GetPageCount(); ++i)
        if (static_cast<LRESULT>(m_apPages[static_cast<size_t>(i)]->GetTemplateID()) == result)
            return i;
    return -1;
}

void CPropertySheet::OnBackButton()
{
    StepWizard(false);
}

void CPropertySheet::OnNextButton()
{
    StepWizard(true);
}

void CPropertySheet::StepWizard(bool bForward)
{
    CPropertyPage* pActive = GetPage(m_nActive);
    if (!pActive || !(bForward ? m_pNextButton : m_pBackButton)->isEnabled())
        return;
    const LRESULT result = bForward ? pActive->OnWizardNext() : pActive->OnWizardBack();
    const int nTarget = StepTarget(result, bForward ? m_nActive + 1 : m_nActive - 1);
    if (nTarget >= 0 && ChangePage(nTarget))
        KeepFocusAfterStep(bForward ? m_pNextButton : m_pBackButton);
}

void CPropertySheet::KeepFocusAfterStep(const QPushButton* pStepButton)
{
    // A step can hide or disable the focused button (Next becomes Finish, Back
    // is greyed on the first page), and the focus would fall on to Cancel, where
    // the next Enter throws the wizard's work away. A page that took the focus
    // keeps it.
    const QWidget* pFocus = focusWidget();
    const CPropertyPage* pPage = GetActivePage();
    if (pFocus && pPage && pPage->isAncestorOf(pFocus))
        return;
    if (pFocus == pStepButton && pStepButton->isVisible() && pStepButton->isEnabled())
        return;
    DefaultButton()->setFocus();
}

void CPropertySheet::OnFinishButton()
{
    CPropertyPage* pActive = GetPage(m_nActive);
    if (!m_pFinishButton->isEnabled() || (pActive && !pActive->OnWizardFinish()))
        return;
    EndDialog(ID_WIZFINISH);
}

QPushButton* CPropertySheet::DefaultButton() const
{
    if (!m_bWizard)
        return m_pOkButton;
    return m_pFinishButton->isVisible() ? m_pFinishButton : m_pNextButton;
}

void CPropertySheet::keyPressEvent(QKeyEvent* pEvent)
{
    const bool bEnter = pEvent->key() == Qt::Key_Return || pEvent->key() == Qt::Key_Enter;
    if (!bEnter || (pEvent->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier)
    {
        QDialog::keyPressEvent(pEvent);
        return;
    }
    if (QPushButton* pButton = DefaultButton(); pButton->isEnabled())
        pButton->click();
}

void CPropertySheet::accept()
{
    if (m_bWizard)
        OnFinishButton();
    else
        OnOkButton();
}

void CPropertySheet::reject()
{
    OnCancelButton();
}

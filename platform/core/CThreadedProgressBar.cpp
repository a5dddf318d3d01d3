#include "platform/core/CThreadedProgressBar.h"

#include "platform/core/UserInteraction.h"

CThreadedProgressBar::~CThreadedProgressBar()
{
    m_bRunning = FALSE;
    m_pWindow.reset();
}

BOOL CThreadedProgressBar::Start()
{
    if (m_pWindow)
        return TRUE;
    if (!m_bRunning || !IsGuiThread())
        return FALSE;
    ProgressWindowSetup setup;
    setup.nIDTemplate = IDD_PROGRESS_BAR;
    // Every run behind this window polls IsCancelled.
    setup.cancel = ProgressCancel::Offered;
    setup.onEscape = [this]
    {
        m_bCancelled = TRUE;
        NoteEscapeKey();
    };
    setup.onRefresh = [this] { Refresh(); };
    m_pWindow = GetUserInteraction().CreateProgressWindow(setup);
    if (!m_pWindow)
        return FALSE;
    m_pWindow->SetRange(0, 100);
    Refresh();
    ShowOnScreen(*m_pWindow);
    return TRUE;
}

void CThreadedProgressBar::SetText(const CString& strText)
{
    bool bChanged = false;
    {
        std::lock_guard lock(m_mutexText);
        bChanged = m_strText != strText;
        m_strText = strText;
    }
    ShowStep(bChanged);
}

void CThreadedProgressBar::SetStep(const CString& strText, LONG nPercent)
{
    bool bChanged = false;
    {
        // Under the caption's lock, so that no refresh shows one without the other.
        std::lock_guard lock(m_mutexText);
        bChanged = m_strText != strText;
        m_strText = strText;
        m_nPercent = nPercent;
    }
    ShowStep(bChanged);
}

void CThreadedProgressBar::SetPercent(LONG nPercent)
{
    m_nPercent = nPercent;
    PumpPendingEvents();
}

BOOL CThreadedProgressBar::IsCancelled()
{
    PumpPendingEvents();
    return m_bCancelled;
}

void CThreadedProgressBar::Finish()
{
    m_bRunning = FALSE;
    if (IsGuiThread())
        m_pWindow.reset();
}

void CThreadedProgressBar::PaintPercent(LONG nPercent)
{
    m_nPercent = nPercent;
    PaintNow();
    PumpPendingEvents(true);
}

void CThreadedProgressBar::ShowStep(bool bNewCaption)
{
    // A new step's caption goes to the window at once: the step may not pump.
    if (bNewCaption)
        PaintNow();
    PumpPendingEvents();
}

void CThreadedProgressBar::PaintNow()
{
    // Off the GUI thread the next refresh takes what was set.
    if (!IsGuiThread() || !m_pWindow)
        return;
    Refresh();
    m_pWindow->PaintNow();
}

void CThreadedProgressBar::Refresh()
{
    if (!m_pWindow)
        return;
    if (!m_bRunning)
    {
        m_pWindow->Show(false);
        return;
    }
    CString strCaption;
    LONG nPercent = 0;
    {
        std::lock_guard lock(m_mutexText);
        strCaption = m_strText;
        nPercent = m_nPercent;
    }
    CString strTitle;
    strTitle.Format("%s (%ld%%)", strCaption.GetString(), static_cast<long>(nPercent));
    CString strText;
    strText.Format("%ld%% completed.", static_cast<long>(nPercent));
    m_pWindow->SetTitle(strTitle);
    m_pWindow->SetPos(static_cast<int>(nPercent));
    m_pWindow->SetText(strText);
}

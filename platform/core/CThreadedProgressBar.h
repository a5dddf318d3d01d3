#pragma once
// The progress window of the long runs (kriging over the grid, simulation): a
// caption and a percentage that the computing code may set from any thread, and a
// cancelled flag that Escape in the window sets. The window itself lives on the
// GUI thread and refreshes itself about every 200 ms from the shared values,
// showing "caption (n%)" as its title and "n% completed." as its text, all three
// from one reading of the shared values; a new caption set on the GUI thread
// refreshes it at once.
//
// Start, Finish and the destructor belong to the GUI thread; SetText, SetStep,
// SetPercent and IsCancelled may be called from any thread, and on the GUI thread
// they pump pending events at most every 200 ms so that the window repaints and
// Escape arrives.

#include "platform/core/CString.h"
#include "platform/core/ProgressWindow.h"
#include "platform/core/Types.h"

#include <atomic>
#include <memory>
#include <mutex>

class CThreadedProgressBar
{
public:
    CThreadedProgressBar() = default;
    CThreadedProgressBar(const CThreadedProgressBar&) = delete;
    CThreadedProgressBar& operator=(const CThreadedProgressBar&) = delete;
    // Finishes when the caller has not.
    ~CThreadedProgressBar();

    // Opens the modal window (bar 0..100); TRUE when it is open. A second call
    // opens no second window. FALSE after Finish or off the GUI thread: the run
    // then goes on without a window.
    BOOL Start();
    void SetText(const CString& strText);
    // A step's caption with its percentage: the window never shows the new
    // caption with the former step's percentage.
    void SetStep(const CString& strText, LONG nPercent);
    void SetPercent(LONG nPercent);
    // A step's last percentage, put on the screen at once: a step that ends
    // between two pumps still shows where it ended before the next step's
    // caption or the window's end.
    void PaintPercent(LONG nPercent);
    BOOL IsCancelled();
    // Ends the window. Called off the GUI thread, it only hides the window at the
    // next refresh; the destructor closes it then.
    void Finish();

private:
    void ShowStep(bool bNewCaption);
    // What was set, on the screen now; on the GUI thread only.
    void PaintNow();
    void Refresh();

    std::atomic<LONG> m_nPercent{0};
    // Guards m_strText, held while copying it; a step's caption and percentage
    // are set and read together under it.
    std::mutex m_mutexText;
    CString m_strText;
    std::atomic<BOOL> m_bRunning{TRUE};
    std::atomic<BOOL> m_bCancelled{FALSE};
    std::unique_ptr<ProgressWindow> m_pWindow; // GUI thread only
};

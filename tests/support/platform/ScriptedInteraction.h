#pragma once
// The headless UserInteraction of the tests: it answers from a script and records
// everything the code showed. ResetTestGlobals installs a fresh one before each
// test; a test reaches it with ScriptedInteraction::Installed().
//
// Message boxes with one button (notices) take no answer from the queue; questions
// take the next queued answer. Unscripted questions do not stop a test: a question
// without a queued answer gets its default button (the one Enter presses), a file
// dialog without a queued name is cancelled. Each is recorded with bScripted false,
// counted by UnscriptedCount() and written to stderr, so a test that cares asserts
// UnscriptedCount() == 0. A queued answer that is not one of the box's buttons
// throws std::logic_error: the script is wrong.
//
// It pumps on every progress and cancel call (no 200 ms wait), so that a test is
// the same however fast it runs; each pump refreshes the open windows. Like every
// UserInteraction it is used on the GUI thread only.

#include "platform/core/UserInteraction.h"

#include <deque>
#include <functional>
#include <memory>
#include <vector>

class ScriptedInteraction : public UserInteraction
{
public:
    struct MessageRecord
    {
        CString strText;
        UINT nType = 0;
        int nAnswer = 0;
        bool bScripted = false;
    };

    struct FileDialogRecord
    {
        FileDialogRequest request;
        CString strPath; // empty when cancelled
        bool bScripted = false;
    };

    // What one progress window showed. aLog lists every change in order: "show",
    // "hide", "title <t>", "text <t>", "range <lower> <upper>", "pos <n>", "close";
    // a call that changes nothing is not logged.
    struct ProgressRecord
    {
        UINT nIDTemplate = 0;
        CString strTitle;
        CString strText;
        int nLower = 0;
        int nUpper = 100;
        int nPos = 0;
        bool bVisible = false;
        bool bOpen = true;
        std::vector<CString> aLog;
    };

    explicit ScriptedInteraction(std::chrono::milliseconds pumpInterval = std::chrono::milliseconds(0));
    ~ScriptedInteraction() override;

    // Installs a fresh scripted interaction (empty script, nothing recorded).
    static ScriptedInteraction& Install();
    // Installs a fresh one that pumps only when forced or first asked, as for a
    // run whose steps all fall between two pumps: its windows then record what
    // the run put on the screen at once.
    static ScriptedInteraction& InstallRarelyPumping();
    // The installed one; throws std::logic_error when another kind is installed.
    static ScriptedInteraction& Installed();

    // Script.
    void QueueAnswer(int nAnswer);
    void QueueFileName(const CString& strPath);
    void QueueFileCancel();
    void QueueShellResult(ShellOpenResult result); // unqueued opens answer Started
    // What the program started by a shell open does to its file, as the user
    // working in it would; run with the file's path by every open that answers
    // Started or StillRunning.
    void SetShellOpenAction(std::function<void(const CString&)> action);
    // What the user does while a message box is up, before answering it; run
    // with the box's text for every box.
    void SetMessageAction(std::function<void(const CString&)> action);
    // What the run does while a progress window it opened is up, run as each
    // opens: a test that drives a fake clock makes the run's work take time there.
    void SetProgressWindowAction(std::function<void()> action);
    // Escape in the most recently opened window that is still open; false when none is.
    bool PressEscape();
    // Escape at the nth pump from now (1 = the next one), in the window open then.
    void PressEscapeAtPump(int nPump);
    // Runs the refresh of every open window, as its timer would.
    void RefreshWindows();

    // Records.
    const std::vector<MessageRecord>& Messages() const { return m_aMessages; }
    const std::vector<FileDialogRecord>& FileDialogs() const { return m_aFileDialogs; }
    const std::vector<CString>& ShellOpens() const { return m_aShellOpens; }
    // Every status-bar line shown, in order.
    const std::vector<CString>& StatusTexts() const { return m_aStatusTexts; }
    const ProgressRecord& ProgressWindowRecord(size_t nIndex) const;
    size_t ProgressWindowCount() const { return m_aProgress.size(); }
    // The titles a progress window showed, in order.
    std::vector<CString> ProgressTitles(size_t nIndex) const;
    int PumpCount() const { return m_nPumps; }
    // Wait cursors shown and not yet taken back.
    int WaitCursorDepth() const { return m_nWaitCursors; }
    // Every wait cursor ever shown.
    int WaitCursorCount() const { return m_nWaitCursorsShown; }
    int UnscriptedCount() const { return m_nUnscripted; }
    // Answers, names and shell results queued but never asked for.
    size_t PendingCount() const;

    // UserInteraction.
    int ShowMessageBox(const CString& strText, UINT nType) override;
    bool RunFileDialog(const FileDialogRequest& request, CString& strPath) override;
    // Answers at once with the next queued result.
    ShellOpenResult OpenWithShell(const CString& strPath) override;
    std::unique_ptr<ProgressWindow> CreateProgressWindow(const ProgressWindowSetup& setup) override;
    void PumpEvents() override;
    void ShowWaitCursor(bool bShow) override;
    void ShowStatusText(const CString& strText) override { m_aStatusTexts.push_back(strText); }
    std::chrono::milliseconds PumpInterval() const override { return m_pumpInterval; }

private:
    class RecordingWindow;
    struct WindowSlot;

    void NoteUnscripted(const char* pszWhat, const CString& strText);

    std::chrono::milliseconds m_pumpInterval;
    std::deque<int> m_aAnswers;
    std::deque<CString> m_aFileNames; // empty string: cancel
    std::deque<ShellOpenResult> m_aShellResults;
    std::function<void(const CString&)> m_shellOpenAction;
    std::function<void(const CString&)> m_messageAction;
    std::function<void()> m_progressWindowAction;
    std::vector<int> m_aEscapePumps; // pump numbers that press Escape
    std::vector<MessageRecord> m_aMessages;
    std::vector<FileDialogRecord> m_aFileDialogs;
    std::vector<CString> m_aShellOpens;
    std::vector<CString> m_aStatusTexts;
    std::vector<std::shared_ptr<WindowSlot>> m_aProgress;
    int m_nPumps = 0;
    int m_nWaitCursors = 0;
    int m_nWaitCursorsShown = 0;
    int m_nUnscripted = 0;
};

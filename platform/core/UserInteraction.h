#pragma once
// How the core reaches the user: message boxes, file dialogs, the shell, progress
// windows and the event pump. The program installs the Qt implementation at
// start-up, tests a scripted one. Everything here except the pump helpers must be
// called on the GUI thread (the thread that installed it).

#include "platform/core/CString.h"
#include "platform/core/ProgressWindow.h"
#include "platform/core/ShellExecute.h"
#include "platform/core/Types.h"

#include <chrono>
#include <memory>

// What the framework's file dialog asks of the user.
struct FileDialogRequest
{
    BOOL bOpenFileDialog = TRUE;
    CString strTitle;    // empty: the dialog's own title
    CString strDefExt;   // appended to a typed name that has no extension
    CString strFileName; // initial file name, may hold a folder
    DWORD dwFlags = 0;   // OFN_...
    CString strFilter;   // "Text (*.txt)|*.txt||"
};

class UserInteraction
{
public:
    // Progress and cancel calls pump pending events at most this often.
    static constexpr std::chrono::milliseconds kPumpInterval{200};

    virtual ~UserInteraction() = default;

    virtual int ShowMessageBox(const CString& strText, UINT nType) = 0;
    // TRUE with the chosen path, FALSE when the user cancelled.
    virtual bool RunFileDialog(const FileDialogRequest& request, CString& strPath) = 0;
    // Starts the shell's open action and waits for its answer as ShellExecuteOpen says.
    virtual ShellOpenResult OpenWithShell(const CString& strPath) = 0;
    virtual std::unique_ptr<ProgressWindow> CreateProgressWindow(const ProgressWindowSetup& setup) = 0;
    // Repaints the windows and delivers pending input (Escape) once.
    virtual void PumpEvents() = 0;
    // The busy cursor over every window of the program, or the normal one again.
    virtual void ShowWaitCursor(bool bShow) = 0;
    // A line in the main window's status bar that says how a run ended; it stays
    // until the next one replaces it.
    virtual void ShowStatusText(const CString& strText) = 0;
    virtual std::chrono::milliseconds PumpInterval() const { return kPumpInterval; }
};

// Installs pInteraction (null: none) and returns the one it replaces; the calling
// thread becomes the GUI thread.
std::unique_ptr<UserInteraction> InstallUserInteraction(std::unique_ptr<UserInteraction> pInteraction);

// The installed interaction; a HeadlessInteraction when none is installed.
UserInteraction& GetUserInteraction();

bool IsGuiThread();

// Pumps pending events when called on the GUI thread and the pump interval has
// passed since the last pump (always with bForce); elsewhere does nothing.
// Callable from any thread.
void PumpPendingEvents(bool bForce = false);

// Shows the window and pumps pending events until it is on the screen, for at
// most kFirstPaintWait: a run that starts at once and pumps only every 200 ms
// would otherwise stand under a blank window. Once a window was not on the
// screen by the end of its wait, the windows after it are not waited for,
// until one is on the screen at once. On the GUI thread only.
inline constexpr std::chrono::milliseconds kFirstPaintWait{500};
void ShowOnScreen(ProgressWindow& window);

// Called by the Escape handlers of the progress windows.
void NoteEscapeKey();

// Pumps pending events (as PumpPendingEvents) and tells whether Escape reached a
// progress window since the last call: the computing loop's "was Escape pressed?".
bool TakeEscapeKey();

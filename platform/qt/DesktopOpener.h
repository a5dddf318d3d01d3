#pragma once
// The desktop's opener (xdg-open), which finds the program associated with a
// file's kind and starts it on the file. In a desktop session it hands the
// file on and ends at once; without one it may run the program itself and end
// only with it. So it is waited for a short while only: an opener still
// running then has started the program, and is left to run.

#include "platform/core/ShellExecute.h"

#include <QObject>
#include <QTimer>

#include <chrono>

#include <sys/types.h>

class QString;

class DesktopOpener : public QObject
{
    Q_OBJECT

public:
    // How long the opener's answer is waited for.
    static constexpr std::chrono::milliseconds kAnswerBound{2000};

    // Starts the opener on the file and waits for its answer at most bound,
    // the windows repainting meanwhile; the user's input waits for the end of
    // the wait, so that no command starts inside another. NoAssociation when
    // there is no opener or it cannot start; StillRunning when it has not
    // answered within bound: its end is then collected from the event loop and
    // its answer dropped.
    static ShellOpenResult Open(const QString& filePath, std::chrono::milliseconds bound);

    DesktopOpener(const DesktopOpener&) = delete;
    DesktopOpener& operator=(const DesktopOpener&) = delete;
    // Leaves an opener that still runs (and the program it runs) to run on.
    ~DesktopOpener() override = default;

    pid_t ProcessId() const { return m_pid; }

private:
    DesktopOpener(pid_t pid, QObject* pParent);
    void LookForItsEnd();

    pid_t m_pid;
    QTimer m_timer;
};

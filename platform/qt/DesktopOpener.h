#pragma once
// The desktop's opener (xdg-open), which finds the program associated with a
// file's kind and starts it on the file. In a desktop session it hands the
// file on and ends at once; without one it may run the program itself and end
// only with it. So it is never waited for: its answer is read from the event
// loop when it ends.

#include "platform/core/ShellExecute.h"

#include <QObject>
#include <QTimer>

#include <sys/types.h>

class QString;

class DesktopOpener : public QObject
{
    Q_OBJECT

public:
    // Starts the opener on the file and returns at once; onAnswer (may be
    // empty) gets its answer on the GUI thread: NoAssociation at once when there
    // is no opener or it cannot start, else from the event loop when it ends.
    static void Open(const QString& filePath, ShellOpenAnswer onAnswer);

    DesktopOpener(const DesktopOpener&) = delete;
    DesktopOpener& operator=(const DesktopOpener&) = delete;
    // Leaves an opener that still runs (and the program it runs) to run on.
    ~DesktopOpener() override = default;

    pid_t ProcessId() const { return m_pid; }

private:
    DesktopOpener(pid_t pid, ShellOpenAnswer onAnswer, QObject* pParent);
    void LookForItsEnd();

    pid_t m_pid;
    ShellOpenAnswer m_onAnswer;
    QTimer m_timer;
};

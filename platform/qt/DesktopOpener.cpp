#include "platform/qt/DesktopOpener.h"

#include <QCoreApplication>
#include <QFile>
#include <QStandardPaths>
#include <QString>

#include <cerrno>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

extern char** environ;

namespace
{
constexpr char kOpenerProgram[] = "xdg-open";
// How often the opener's end is looked for: its answer comes within this.
constexpr int kLookIntervalMs = 50;
// The opener's exit status when it found no program for the file.
constexpr int kNoMethodAvailable = 3;

// Not a QProcess: one still running when the program ends would be killed,
// with a warning, and the opener may be running the program the user works in.
pid_t SpawnOpener(const QString& program, const QString& filePath)
{
    const QByteArray programBytes = QFile::encodeName(program);
    const QByteArray fileBytes = QFile::encodeName(filePath);
    char* argv[] = {const_cast<char*>(programBytes.constData()), const_cast<char*>(fileBytes.constData()),
                    nullptr};
    posix_spawn_file_actions_t actions;
    if (posix_spawn_file_actions_init(&actions) != 0)
        return -1;
    // Its messages go to the program's own output; it reads nothing.
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    pid_t pid = -1;
    const int nError = posix_spawn(&pid, programBytes.constData(), &actions, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    return nError == 0 ? pid : -1;
}

ShellOpenResult AnswerOfStatus(int nStatus)
{
    if (WIFEXITED(nStatus) && WEXITSTATUS(nStatus) == 0)
        return ShellOpenResult::Started;
    if (WIFEXITED(nStatus) && WEXITSTATUS(nStatus) == kNoMethodAvailable)
        return ShellOpenResult::NoAssociation;
    return ShellOpenResult::ProgramFailed;
}
} // namespace

void DesktopOpener::Open(const QString& filePath, ShellOpenAnswer onAnswer)
{
    const QString program = QStandardPaths::findExecutable(QString::fromLatin1(kOpenerProgram));
    const pid_t pid = program.isEmpty() ? -1 : SpawnOpener(program, filePath);
    if (pid < 0)
    {
        if (onAnswer)
            onAnswer(ShellOpenResult::NoAssociation);
        return;
    }
    // Owned by the application, which ends it with itself; the opener runs on.
    new DesktopOpener(pid, std::move(onAnswer), QCoreApplication::instance());
}

DesktopOpener::DesktopOpener(pid_t pid, ShellOpenAnswer onAnswer, QObject* pParent)
    : QObject(pParent), m_pid(pid), m_onAnswer(std::move(onAnswer))
{
    connect(&m_timer, &QTimer::timeout, this, [this] { LookForItsEnd(); });
    m_timer.start(kLookIntervalMs);
}

void DesktopOpener::LookForItsEnd()
{
    int nStatus = 0;
    const pid_t ended = ::waitpid(m_pid, &nStatus, WNOHANG);
    if (ended == 0 || (ended < 0 && errno == EINTR))
        return;
    m_timer.stop();
    deleteLater();
    // Gone without a status (reaped elsewhere): it was started, which is all that is known.
    const ShellOpenResult result = ended == m_pid ? AnswerOfStatus(nStatus) : ShellOpenResult::Started;
    const ShellOpenAnswer onAnswer = std::move(m_onAnswer);
    if (onAnswer)
        onAnswer(result);
}

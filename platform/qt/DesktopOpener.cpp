#include "platform/qt/DesktopOpener.h"

#include <QCoreApplication>
#include <QCursor>
#include <QEventLoop>
#include <QFile>
#include <QGuiApplication>
#include <QStandardPaths>
#include <QString>

#include <cerrno>
#include <fcntl.h>
#include <optional>
#include <spawn.h>
#include <sys/wait.h>

extern char** environ;

namespace
{
constexpr char kOpenerProgram[] = "xdg-open";
// How often the end of an opener is looked for while its answer is awaited.
constexpr int kAnswerLookMs = 10;
// How often the end of an opener that outlived the wait is looked for.
constexpr int kLateLookMs = 500;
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

// The opener's answer once it has ended; none while it runs.
std::optional<ShellOpenResult> AnswerIfEnded(pid_t pid)
{
    int nStatus = 0;
    const pid_t ended = ::waitpid(pid, &nStatus, WNOHANG);
    if (ended == 0 || (ended < 0 && errno == EINTR))
        return std::nullopt;
    // Gone without a status (reaped elsewhere): it was started, which is all that is known.
    return ended == pid ? AnswerOfStatus(nStatus) : ShellOpenResult::Started;
}

class BusyCursor
{
public:
    BusyCursor() { QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor)); }
    ~BusyCursor() { QGuiApplication::restoreOverrideCursor(); }
    BusyCursor(const BusyCursor&) = delete;
    BusyCursor& operator=(const BusyCursor&) = delete;
};

// The user's input is held back, not dropped: it comes once the wait is over.
std::optional<ShellOpenResult> WaitForAnswer(pid_t pid, std::chrono::milliseconds bound)
{
    std::optional<ShellOpenResult> answer = AnswerIfEnded(pid);
    if (answer || bound <= std::chrono::milliseconds::zero())
        return answer;
    const BusyCursor busy;
    QEventLoop loop;
    QTimer look;
    QObject::connect(&look, &QTimer::timeout, &loop,
                     [&]
                     {
                         answer = AnswerIfEnded(pid);
                         if (answer)
                             loop.quit();
                     });
    look.start(kAnswerLookMs);
    QTimer::singleShot(bound, &loop, &QEventLoop::quit);
    loop.exec(QEventLoop::ExcludeUserInputEvents);
    return answer ? answer : AnswerIfEnded(pid);
}
} // namespace

ShellOpenResult DesktopOpener::Open(const QString& filePath, std::chrono::milliseconds bound)
{
    const QString program = QStandardPaths::findExecutable(QString::fromLatin1(kOpenerProgram));
    const pid_t pid = program.isEmpty() ? -1 : SpawnOpener(program, filePath);
    if (pid < 0)
        return ShellOpenResult::NoAssociation;
    if (const std::optional<ShellOpenResult> answer = WaitForAnswer(pid, bound))
        return *answer;
    // Owned by the application, which ends it with itself; the opener runs on.
    new DesktopOpener(pid, QCoreApplication::instance());
    return ShellOpenResult::StillRunning;
}

DesktopOpener::DesktopOpener(pid_t pid, QObject* pParent) : QObject(pParent), m_pid(pid)
{
    connect(&m_timer, &QTimer::timeout, this, [this] { LookForItsEnd(); });
    m_timer.start(kLateLookMs);
}

void DesktopOpener::LookForItsEnd()
{
    if (!AnswerIfEnded(m_pid))
        return;
    m_timer.stop();
    deleteLater();
}

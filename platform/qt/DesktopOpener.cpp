#include "platform/qt/DesktopOpener.h"

#include <QCoreApplication>
#include <QProcess>
#include <QStandardPaths>
#include <QString>

#include <memory>

namespace
{
constexpr char kOpenerProgram[] = "xdg-open";
// A desktop session's opener hands the file on and ends at once. Without one
// it may run the program itself and end only with it: an opener still running
// after this long has started the program.
constexpr int kOpenerAnswerMs = 10000;
} // namespace

ShellOpenResult RunDesktopOpener(const QString& filePath)
{
    const QString program = QStandardPaths::findExecutable(QString::fromLatin1(kOpenerProgram));
    if (program.isEmpty())
        return ShellOpenResult::NoAssociation;
    auto pOpener = std::make_unique<QProcess>();
    pOpener->setProgram(program);
    pOpener->setArguments({filePath});
    pOpener->setStandardInputFile(QProcess::nullDevice());
    // What it says of a file it cannot open goes to the program's own log.
    pOpener->setProcessChannelMode(QProcess::ForwardedChannels);
    pOpener->start();
    if (!pOpener->waitForStarted())
        return ShellOpenResult::NoAssociation;
    if (!pOpener->waitForFinished(kOpenerAnswerMs))
    {
        // Left to end with the program it runs; the application then deletes it.
        QProcess* pRunning = pOpener.release();
        pRunning->setParent(QCoreApplication::instance());
        QObject::connect(pRunning, &QProcess::finished, pRunning, &QObject::deleteLater);
        return ShellOpenResult::Started;
    }
    const bool bOpened = pOpener->exitStatus() == QProcess::NormalExit && pOpener->exitCode() == 0;
    return bOpened ? ShellOpenResult::Started : ShellOpenResult::NoAssociation;
}

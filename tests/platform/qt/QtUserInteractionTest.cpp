#include "platform/qt/QtUserInteraction.h"

#include "platform/qt/DesktopOpener.h"
#include "support/TempDir.h"
#include "support/platform/FakeDesktopOpener.h"

#include <QCoreApplication>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <chrono>
#include <signal.h>

using namespace std::chrono_literals;

// An answer that comes within the wait is the answer, however late in it.
TEST(QtUserInteraction, OpenerExitStatusWithinTheWaitSaysWhetherTheFileWasOpened)
{
    struct Case
    {
        int nExitStatus;
        const char* pszSeconds;
        ShellOpenResult expected;
    };
    // 3: no method available for the file's kind; 4: the program it started
    // failed; 1: any other failure of the opener.
    const Case cases[] = {
        {0, "0", ShellOpenResult::Started},         {3, "0", ShellOpenResult::NoAssociation},
        {4, "0", ShellOpenResult::ProgramFailed},   {1, "0", ShellOpenResult::ProgramFailed},
        {3, "0.5", ShellOpenResult::NoAssociation}, {0, "0.5", ShellOpenResult::Started},
    };
    TempDir dir;
    const CString table = dir.Write("table.csv", "Name,X\n");
    QtUserInteraction interaction;
    for (const Case& c : cases)
    {
        SCOPED_TRACE(testing::Message() << c.nExitStatus << " after " << c.pszSeconds << " s");
        const FakeDesktopOpener opener(c.nExitStatus, c.pszSeconds);
        EXPECT_EQ(interaction.OpenWithShell(table), c.expected);
        EXPECT_TRUE(opener.Ended());
        EXPECT_EQ(opener.AskedFile(), table.str());
    }
    // A file that is gone is not handed on.
    const FakeDesktopOpener opener(0);
    EXPECT_EQ(interaction.OpenWithShell(dir.File("gone.csv")), ShellOpenResult::Failed);
    EXPECT_EQ(opener.AskedFile(), "");
}

// An opener that runs the program itself until the user closes it: the wait
// ends at its bound with the program counted as started, the event loop going
// on meanwhile (a timer fires), and its later failure reaches nobody.
TEST(QtUserInteraction, AnOpenerStillRunningAtTheBoundCountsAsStartedAndItsLaterAnswerIsDropped)
{
    TempDir dir;
    const CString table = dir.Write("table.csv", "Name,X\n");
    const FakeDesktopOpener opener(4, "1");
    QtUserInteraction interaction(300ms);
    int nTicks = 0;
    QTimer timer;
    QObject::connect(&timer, &QTimer::timeout, [&nTicks] { ++nTicks; });
    timer.start(50);

    EXPECT_EQ(interaction.OpenWithShell(table), ShellOpenResult::StillRunning);

    EXPECT_FALSE(opener.Ended());
    EXPECT_GE(nTicks, 2);
    // Its end is collected, so that no dead process is left behind.
    const QList<DesktopOpener*> watchers = QCoreApplication::instance()->findChildren<DesktopOpener*>();
    ASSERT_EQ(watchers.size(), 1);
    const pid_t pid = watchers.front()->ProcessId();
    ASSERT_TRUE(WaitForTheLateOpeners());
    EXPECT_TRUE(opener.Ended());
    EXPECT_EQ(::kill(pid, 0), -1);
}

// As when the program ends: the opener's watcher goes, the opener runs on to
// its end, and no message is written.
TEST(QtUserInteraction, AnOpenerStillRunningWhenItsWatcherGoesRunsOn)
{
    TempDir dir;
    const CString table = dir.Write("table.csv", "Name,X\n");
    const FakeDesktopOpener opener(0, "0.5");
    QtUserInteraction interaction(0ms);
    EXPECT_EQ(interaction.OpenWithShell(table), ShellOpenResult::StillRunning);
    const QList<DesktopOpener*> watchers = QCoreApplication::instance()->findChildren<DesktopOpener*>();
    ASSERT_EQ(watchers.size(), 1);
    const pid_t pid = watchers.front()->ProcessId();
    static int nMessages = 0;
    nMessages = 0;
    const QtMessageHandler former =
        qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) { ++nMessages; });
    qDeleteAll(watchers);
    qInstallMessageHandler(former);
    EXPECT_EQ(nMessages, 0);
    EXPECT_EQ(::kill(pid, 0), 0);
    EXPECT_TRUE(QTest::qWaitFor([&opener] { return opener.Ended(); }, 10000));
}

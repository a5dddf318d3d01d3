#include "platform/qt/QtUserInteraction.h"

#include "platform/qt/DesktopOpener.h"
#include "support/TempDir.h"
#include "support/platform/FakeDesktopOpener.h"

#include <QCoreApplication>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <optional>
#include <signal.h>

namespace
{
// Waits, running the event loop, for the answer to come.
bool WaitForAnswer(const std::optional<ShellOpenResult>& answer)
{
    return QTest::qWaitFor([&answer] { return answer.has_value(); }, 10000);
}
} // namespace

TEST(QtUserInteraction, OpenerExitStatusSaysWhetherTheFileWasOpened)
{
    struct Case
    {
        int nExitStatus;
        ShellOpenResult expected;
    };
    // 3: no method available for the file's kind; 4: the program it started
    // failed; 1: any other failure of the opener.
    const Case cases[] = {
        {0, ShellOpenResult::Started},
        {3, ShellOpenResult::NoAssociation},
        {4, ShellOpenResult::ProgramFailed},
        {1, ShellOpenResult::ProgramFailed},
    };
    TempDir dir;
    const CString table = dir.Write("table.csv", "Name,X\n");
    QtUserInteraction interaction;
    for (const Case& c : cases)
    {
        const FakeDesktopOpener opener(c.nExitStatus);
        std::optional<ShellOpenResult> answer;
        interaction.OpenWithShell(table, [&answer](ShellOpenResult result) { answer = result; });
        ASSERT_TRUE(WaitForAnswer(answer)) << c.nExitStatus;
        EXPECT_EQ(*answer, c.expected) << c.nExitStatus;
        EXPECT_EQ(opener.AskedFile(), table.str()) << c.nExitStatus;
    }
    // A file that is gone is not handed on, and the answer comes at once.
    const FakeDesktopOpener opener(0);
    std::optional<ShellOpenResult> answer;
    interaction.OpenWithShell(dir.File("gone.csv"), [&answer](ShellOpenResult result) { answer = result; });
    EXPECT_EQ(answer, ShellOpenResult::Failed);
    EXPECT_EQ(opener.AskedFile(), "");
}

// An opener that runs the program itself until the user closes it: the open
// returns while it runs, and the event loop goes on (a timer fires) until its
// answer comes.
TEST(QtUserInteraction, TheEventLoopRunsWhileTheOpenerRunsAndItsAnswerComesWhenItEnds)
{
    TempDir dir;
    const CString table = dir.Write("table.csv", "Name,X\n");
    const FakeDesktopOpener opener(0, "1.5");
    QtUserInteraction interaction;
    int nTicks = 0;
    QTimer timer;
    QObject::connect(&timer, &QTimer::timeout, [&nTicks] { ++nTicks; });
    timer.start(100);
    std::optional<ShellOpenResult> answer;
    int nTicksAtAnswer = -1;
    interaction.OpenWithShell(table,
                              [&](ShellOpenResult result)
                              {
                                  answer = result;
                                  nTicksAtAnswer = nTicks;
                              });
    EXPECT_FALSE(opener.Ended());
    EXPECT_FALSE(answer.has_value());
    ASSERT_TRUE(WaitForAnswer(answer));
    EXPECT_TRUE(opener.Ended());
    EXPECT_EQ(*answer, ShellOpenResult::Started);
    EXPECT_GE(nTicksAtAnswer, 1);
}

// As when the program ends: the opener's watcher goes, the opener runs on to
// its end, and no message is written.
TEST(QtUserInteraction, AnOpenerStillRunningWhenItsWatcherGoesRunsOn)
{
    TempDir dir;
    const CString table = dir.Write("table.csv", "Name,X\n");
    const FakeDesktopOpener opener(0, "0.5");
    QtUserInteraction interaction;
    bool bAnswered = false;
    interaction.OpenWithShell(table, [&bAnswered](ShellOpenResult) { bAnswered = true; });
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
    EXPECT_FALSE(bAnswered);
}

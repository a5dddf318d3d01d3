#include "app/CVeltrixDoc.h"
#include "data/CompositeSet.h"
#include "data/ProjectSettings.h"
#include "platform/core/MessageBox.h"
#include "platform/qt/DesktopOpener.h"
#include "support/TempDir.h"
#include "support/app/RichProject.h"
#include "support/platform/FakeDesktopOpener.h"
#include "support/platform/ScriptedInteraction.h"

#include <QCoreApplication>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

namespace
{
// Runs the event loop until every opener started has answered.
bool WaitForTheOpenersAnswers()
{
    return QTest::qWaitFor(
        [] { return QCoreApplication::instance()->findChildren<DesktopOpener*>().isEmpty(); }, 10000);
}

// The user reads each box until the opener has answered.
void ReadEachBoxUntilTheOpenerAnswered()
{
    ScriptedInteraction::Installed().SetMessageAction([](const CString&) { WaitForTheOpenersAnswers(); });
}
} // namespace

TEST(CompositesViewEdit, OpenerThatCannotOpenTheTableLeadsToTheNoticeNamingIt)
{
    TempDir dir;
    BuildRichProject();
    g_projectSettings.m_strWorkingDirectory = dir.Path().string();
    const CString table = dir.File("veltrix_data.csv");
    const CString where =
        "The composites were written to " + table + "; edit it and press OK to read it back.";
    const CString noProgram = "No program is associated with this kind of file. " + where;
    const CString programFailed = "The program associated with this kind of file could not open it. " + where;
    struct Case
    {
        int nExitStatus;
        const char* pszSeconds;
        std::vector<CString> astrBoxes;
    };
    const Case cases[] = {{0, "0", {"Return to Veltrix."}},
                          {3, "0", {"Return to Veltrix.", noProgram}},
                          {4, "0", {"Return to Veltrix.", programFailed}},
                          {1, "0.5", {"Return to Veltrix.", programFailed}}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.nExitStatus);
        InstallUserInteraction(std::make_unique<DesktopOpenerInteraction>());
        const FakeDesktopOpener opener(c.nExitStatus, c.pszSeconds);
        ReadEachBoxUntilTheOpenerAnswered();
        CVeltrixDoc doc;

        doc.OnViewEditComposites();

        EXPECT_EQ(opener.AskedFile(), table.str());
        std::vector<CString> astrBoxes;
        for (const auto& message : ScriptedInteraction::Installed().Messages())
            astrBoxes.push_back(message.strText);
        EXPECT_EQ(astrBoxes, c.astrBoxes);
        // The table was left as written: the composites stay.
        EXPECT_EQ(g_compositeSet.m_nNbComposites, 3);
    }
}

// The opener runs the program itself (no desktop session) and ends only when
// the user closes it: the command does not wait for it, and the window goes on.
TEST(CompositesViewEdit, TheCommandDoesNotWaitForAnOpenerThatRunsTheProgram)
{
    TempDir dir;
    BuildRichProject();
    g_projectSettings.m_strWorkingDirectory = dir.Path().string();
    InstallUserInteraction(std::make_unique<DesktopOpenerInteraction>());
    const FakeDesktopOpener opener(0, "3");
    CVeltrixDoc doc;

    doc.OnViewEditComposites();

    EXPECT_FALSE(opener.Ended());
    ASSERT_EQ(ScriptedInteraction::Installed().Messages().size(), 1u);
    EXPECT_EQ(ScriptedInteraction::Installed().Messages()[0].strText, "Return to Veltrix.");
}

TEST(OpenLogFileCommand, TheNoticeNamingTheLogFileFollowsAFailingOpener)
{
    TempDir dir;
    const CString log = dir.Write("debug.log", "a line\n");
    g_projectSettings.m_strLogFile = log;
    struct Case
    {
        int nExitStatus;
        CString strNotice; // empty: none
    };
    const Case cases[] = {{0, ""},
                          {3, "There is no applications associated with the file " + log},
                          {1, "The program associated with the file " + log + " could not open it."}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.nExitStatus);
        InstallUserInteraction(std::make_unique<DesktopOpenerInteraction>());
        const FakeDesktopOpener opener(c.nExitStatus, "0.5");
        CVeltrixDoc doc;

        doc.OnViewOpenlog();

        // The command is over before the opener has answered.
        const ScriptedInteraction& script = ScriptedInteraction::Installed();
        EXPECT_TRUE(script.Messages().empty());
        ASSERT_TRUE(WaitForTheOpenersAnswers());
        if (c.strNotice.IsEmpty())
        {
            EXPECT_TRUE(script.Messages().empty());
            continue;
        }
        ASSERT_EQ(script.Messages().size(), 1u);
        EXPECT_EQ(script.Messages()[0].strText, c.strNotice);
        EXPECT_EQ(script.Messages()[0].nType, static_cast<UINT>(MB_OK | MB_ICONEXCLAMATION));
    }
}

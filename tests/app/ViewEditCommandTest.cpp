#include "app/CVeltrixDoc.h"
#include "data/CompositeSet.h"
#include "data/ProjectSettings.h"
#include "platform/core/MessageBox.h"
#include "support/TempDir.h"
#include "support/app/RichProject.h"
#include "support/platform/FakeDesktopOpener.h"
#include "support/platform/ScriptedInteraction.h"

#include <QTest>

#include <gtest/gtest.h>

#include <chrono>
#include <memory>

using namespace std::chrono_literals;

namespace
{
// Short, so that an opener outlives the wait without holding the test up.
constexpr std::chrono::milliseconds kShortBound = 300ms;

std::vector<CString> BoxTexts()
{
    std::vector<CString> astrBoxes;
    for (const auto& message : ScriptedInteraction::Installed().Messages())
        astrBoxes.push_back(message.strText);
    return astrBoxes;
}

// The user reads each box until the opener has ended.
void ReadEachBoxUntilTheOpenerEnded(const FakeDesktopOpener& opener)
{
    ScriptedInteraction::Installed().SetMessageAction(
        [&opener](const CString&)
        { EXPECT_TRUE(QTest::qWaitFor([&opener] { return opener.Ended(); }, 10000)); });
}

class ViewEditWithOpener : public testing::Test
{
protected:
    void SetUp() override
    {
        BuildRichProject();
        g_projectSettings.m_strWorkingDirectory = m_dir.Path().string();
    }

    TempDir m_dir;
    const CString m_strTable = m_dir.File("veltrix_data.csv");
};
} // namespace

// An answer within the wait decides the one box: a failure, however late in
// the wait, is told alone, in place of "Return to Veltrix.".
TEST_F(ViewEditWithOpener, AnAnswerWithinTheWaitDecidesTheOneBox)
{
    const CString where =
        "The composites were written to " + m_strTable + "; edit it and press OK to read it back.";
    const CString noProgram = "No program is associated with this kind of file. " + where;
    const CString programFailed = "The program associated with this kind of file could not open it. " + where;
    struct Case
    {
        int nExitStatus;
        const char* pszSeconds;
        CString strBox;
    };
    const Case cases[] = {{0, "0", "Return to Veltrix."},
                          {3, "0.5", noProgram},
                          {4, "0.5", programFailed},
                          {1, "0.5", programFailed}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.nExitStatus);
        InstallUserInteraction(std::make_unique<DesktopOpenerInteraction>());
        const FakeDesktopOpener opener(c.nExitStatus, c.pszSeconds);
        ReadEachBoxUntilTheOpenerEnded(opener);
        CVeltrixDoc doc;

        doc.OnViewEditComposites();

        EXPECT_EQ(opener.AskedFile(), m_strTable.str());
        EXPECT_EQ(BoxTexts(), std::vector<CString>{c.strBox});
        // The table was left as written: the composites stay.
        EXPECT_EQ(g_compositeSet.m_nNbComposites, 3);
    }
}

// The opener runs the program itself (no desktop session) and ends only when
// the user closes it: the command waits for it no longer than the bound, and
// what it answers later, a failure too, is never told, whether the user is
// still reading "Return to Veltrix." then or has long answered it.
TEST_F(ViewEditWithOpener, AnOpenerStillRunningAtTheBoundHasStartedTheProgramWhateverItAnswersLater)
{
    struct Case
    {
        int nExitStatus;
        bool bUserReadsUntilItEnds;
    };
    for (const Case& c : {Case{4, true}, Case{3, false}, Case{0, false}})
    {
        SCOPED_TRACE(testing::Message() << c.nExitStatus << (c.bUserReadsUntilItEnds ? " read" : ""));
        InstallUserInteraction(std::make_unique<DesktopOpenerInteraction>(kShortBound));
        const FakeDesktopOpener opener(c.nExitStatus, "1");
        if (c.bUserReadsUntilItEnds)
            ReadEachBoxUntilTheOpenerEnded(opener);
        CVeltrixDoc doc;

        doc.OnViewEditComposites();

        EXPECT_EQ(opener.Ended(), c.bUserReadsUntilItEnds);
        ASSERT_TRUE(WaitForTheLateOpeners());
        EXPECT_TRUE(opener.Ended());
        EXPECT_EQ(BoxTexts(), std::vector<CString>{"Return to Veltrix."});
        EXPECT_TRUE(ScriptedInteraction::Installed().StatusTexts().empty());
    }
}

TEST(OpenLogFileCommand, TheNoticeNamingTheLogFileComesWithinTheCommandOrNever)
{
    TempDir dir;
    const CString log = dir.Write("debug.log", "a line\n");
    struct Case
    {
        CString strLogFile;
        int nExitStatus;
        const char* pszSeconds;
        std::chrono::milliseconds bound;
        CString strNotice; // empty: none
    };
    const CString gone = dir.File("gone.log");
    const Case cases[] = {
        {log, 0, "0.5", DesktopOpener::kAnswerBound, ""},
        {log, 3, "0.5", DesktopOpener::kAnswerBound,
         "There is no applications associated with the file " + log},
        {log, 1, "0.5", DesktopOpener::kAnswerBound,
         "The program associated with the file " + log + " could not open it."},
        // Nothing has been logged yet: the file is not there to open.
        {gone, 0, "0", DesktopOpener::kAnswerBound, "Error Opening File " + gone},
        // Too late to be told.
        {log, 1, "1", kShortBound, ""},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.strNotice);
        g_projectSettings.m_strLogFile = c.strLogFile;
        InstallUserInteraction(std::make_unique<DesktopOpenerInteraction>(c.bound));
        const FakeDesktopOpener opener(c.nExitStatus, c.pszSeconds);
        CVeltrixDoc doc;

        doc.OnViewOpenlog();

        const ScriptedInteraction& script = ScriptedInteraction::Installed();
        const std::vector<CString> astrBoxes = BoxTexts();
        ASSERT_TRUE(WaitForTheLateOpeners());
        EXPECT_EQ(BoxTexts(), astrBoxes);
        EXPECT_EQ(opener.AskedFile(), c.strLogFile == gone ? "" : log.str());
        if (c.strNotice.IsEmpty())
        {
            EXPECT_TRUE(astrBoxes.empty());
            continue;
        }
        ASSERT_EQ(astrBoxes.size(), 1u);
        EXPECT_EQ(astrBoxes[0], c.strNotice);
        EXPECT_EQ(script.Messages()[0].nType, static_cast<UINT>(MB_OK | MB_ICONEXCLAMATION));
    }
}

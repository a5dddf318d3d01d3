#include "platform/core/ExceptionHandler.h"
#include "platform/core/MessageBox.h"
#include "platform/core/TraceScope.h"
#include "platform/core/UserAction.h"
#include "support/TempDir.h"
#include "support/platform/ScriptedInteraction.h"

#include <gtest/gtest.h>

#include <stdexcept>

TEST(ExceptionHandlerRing, PushesWrapAfterHundredEntries)
{
    ExceptionHandler handler;
    for (int i = 1; i <= 100; ++i)
        handler.PushFunction(CString(std::to_string(i)));
    EXPECT_EQ(handler.m_nIndex, 0);
    EXPECT_EQ(handler.m_aTrace[0], "\n100");
    EXPECT_EQ(handler.m_aTrace[1], "\n1");
    handler.PushFunction("101");
    EXPECT_EQ(handler.m_nIndex, 1);
    EXPECT_EQ(handler.m_aTrace[1], "\n101");
}

TEST(ExceptionHandlerRing, PopAtZeroWrapsToLastEntryAndAppendsReport)
{
    ExceptionHandler handler;
    handler.PopFunction();
    EXPECT_EQ(handler.m_nIndex, 99);
    EXPECT_EQ(handler.m_strReport, "\n");

    handler.PushFunction("Inner()");
    handler.AddContext("");
    handler.PopFunction();
    handler.PushFunction("Outer()");
    handler.AddContext("called by FILE / NEW");
    handler.PopFunction();
    EXPECT_EQ(handler.m_strReport, "\n\nInner()\n\nOuter()\n     [called by FILE / NEW]\n");
}

namespace
{
void Inner()
{
    TraceScope trace("Inner()");
    throw std::runtime_error("boom");
}

void Outer()
{
    TraceScope trace("Outer(int n)");
    Inner();
}

void Quiet()
{
    TraceScope trace("Quiet()");
}
} // namespace

TEST(TraceScopeGuard, RecordsOnlyWhileUnwindingInnermostFirst)
{
    Quiet();
    EXPECT_TRUE(g_exceptionHandler.m_strReport.IsEmpty());

    EXPECT_THROW(Outer(), std::runtime_error);
    EXPECT_EQ(g_exceptionHandler.m_strReport, "\nInner()\n\nOuter(int n)\n");
}

TEST(TraceScopeGuard, ScopeInsideCatchHandlerDoesNotRecord)
{
    try
    {
        throw std::runtime_error("handled");
    }
    catch (const std::exception&)
    {
        Quiet();
    }
    EXPECT_TRUE(g_exceptionHandler.m_strReport.IsEmpty());
}

namespace
{
// A failure of a menu command that went through one inner operation.
void FailingCommand()
{
    RunUserAction("CVeltrixDoc::OnVariogramsCreatepairs()", "called by VARIOGRAMS / CALCULATE VARIOGRAMS",
                  [] { Inner(); });
}
} // namespace

TEST(ErrorReport, OutermostHandlerWritesTheChainAsksAndOpensOnYes)
{
    TempDir dir;
    g_exceptionHandler.SetReportFolder(dir.Path().string());
    ScriptedInteraction& ui = ScriptedInteraction::Installed();
    ui.QueueAnswer(IDYES);

    FailingCommand();

    const std::string mail = TempDir::Read(dir.File("bug.eml"));
    EXPECT_NE(mail.find("\r\nInner()\r\n\r\nCVeltrixDoc::OnVariogramsCreatepairs()\r\n"
                        "     [called by VARIOGRAMS / CALCULATE VARIOGRAMS]\r\n\r\n\r\n---"),
              std::string::npos)
        << mail;
    ASSERT_EQ(ui.Messages().size(), 1u);
    EXPECT_EQ(ui.Messages()[0].strText,
              "A fatal error arose do you want to send this information to Veltrix Works?");
    EXPECT_EQ(ui.Messages()[0].nType, MB_YESNO | MB_ICONSTOP);
    ASSERT_EQ(ui.ShellOpens().size(), 1u);
    EXPECT_EQ(ui.ShellOpens()[0], dir.File("bug.eml"));
    EXPECT_TRUE(g_exceptionHandler.m_strReport.IsEmpty());
}

TEST(ErrorReport, EarlierChainsComeFirstAndTheNextReportStartsEmpty)
{
    TempDir dir;
    g_exceptionHandler.SetReportFolder(dir.Path().string());
    ScriptedInteraction& ui = ScriptedInteraction::Installed();
    ui.QueueAnswer(IDNO);
    ui.QueueAnswer(IDNO);

    // Two failures passed on to the event loop leave their lines in the report.
    EXPECT_THROW(Outer(), std::runtime_error);
    EXPECT_THROW(Inner(), std::runtime_error);
    EXPECT_TRUE(RunUserAction("CVeltrixDoc::OnFileClearproject()", "called by FILE / CLEAR PROJECT", [] {}));
    RunUserAction("CVeltrixApp::OnAppAbout()", "called by HELP / ABOUT VELTRIX",
                  [] { throw std::runtime_error("boom"); });
    const std::string first = TempDir::Read(dir.File("bug.eml"));
    EXPECT_NE(first.find("\r\nInner()\r\n\r\nOuter(int n)\r\n\r\nInner()\r\n\r\n"
                         "CVeltrixApp::OnAppAbout()\r\n     [called by HELP / ABOUT VELTRIX]\r\n"),
              std::string::npos)
        << first;
    EXPECT_EQ(first.find("CLEAR PROJECT"), std::string::npos);

    FailingCommand();
    const std::string second = TempDir::Read(dir.File("bug.eml"));
    EXPECT_EQ(second.find("Outer(int n)"), std::string::npos);
    EXPECT_EQ(second.find("ABOUT"), std::string::npos);
    EXPECT_TRUE(ui.ShellOpens().empty());
}

TEST(ErrorReport, UnwritableReportIsSaidInsteadOfOffered)
{
    TempDir dir;
    g_exceptionHandler.SetReportFolder((dir.Path() / "missing-folder").string());
    ScriptedInteraction& ui = ScriptedInteraction::Installed();

    FailingCommand();

    ASSERT_EQ(ui.Messages().size(), 1u);
    EXPECT_EQ(ui.Messages()[0].strText, "A fatal error arose. The error report could not be written to " +
                                            (dir.Path() / "missing-folder" / "bug.eml").string() + ".");
    EXPECT_EQ(ui.Messages()[0].nType, MB_OK | MB_ICONSTOP);
    EXPECT_TRUE(ui.ShellOpens().empty());
    EXPECT_EQ(ui.UnscriptedCount(), 0);
}

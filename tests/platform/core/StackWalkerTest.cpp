#include "platform/core/StackWalker.h"
#include "platform/core/ExceptionHandler.h"
#include "platform/core/Exceptions.h"
#include "platform/core/MessageBox.h"
#include "platform/core/TraceScope.h"
#include "support/TempDir.h"
#include "support/platform/ScriptedInteraction.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

// Functions of external linkage, kept apart, so that the stack shows each.
constexpr int kThrowerFirstLine = __LINE__ + 1;
__attribute__((noinline)) void ThrowFromTheDepths(int nDepth)
{
    TraceScope trace("ThrowFromTheDepths(int nDepth)");
    if (nDepth > 0)
        throw CInvalidArgException();
    asm volatile("");
}
constexpr int kThrowerLastLine = __LINE__ - 1;

__attribute__((noinline)) void CallTheDepths(int nDepth)
{
    ThrowFromTheDepths(nDepth);
    asm volatile("");
}

namespace
{
class LineCollector : public StackWalker
{
public:
    std::vector<std::string> lines;

protected:
    void WriteLine(const CString& strText) override { lines.push_back(strText.str()); }
};

// The index of the first line that holds the text; -1 when none does.
int LineHolding(const std::vector<std::string>& lines, const std::string& text)
{
    for (size_t i = 0; i < lines.size(); ++i)
        if (lines[i].find(text) != std::string::npos)
            return static_cast<int>(i);
    return -1;
}

StackContext ContextOfThrow()
{
    try
    {
        CallTheDepths(1);
    }
    catch (const CException& e)
    {
        return e.GetThrowContext();
    }
    return {};
}

// The source file and line that begin a frame's line "FILE (LINE): FUNCTION".
struct SourcePlace
{
    std::filesystem::path file;
    int nLine = 0;
};

SourcePlace PlaceOf(const std::string& frameLine)
{
    const size_t nOpen = frameLine.find(" (");
    const size_t nClose = frameLine.find("): ", nOpen);
    if (nOpen == std::string::npos || nClose == std::string::npos)
        return {};
    return {frameLine.substr(0, nOpen), std::atoi(frameLine.substr(nOpen + 2, nClose - nOpen - 2).c_str())};
}

// The mail's text with its soft line breaks taken out.
std::string Unfolded(std::string mail)
{
    for (size_t at = mail.find("=\r\n"); at != std::string::npos; at = mail.find("=\r\n", at))
        mail.erase(at, 3);
    return mail;
}
} // namespace

// The walk of an exception's context starts where it was thrown, though the
// stack there was unwound before the handler ran. The test program carries
// debugging information, so its own frames name their source file and line;
// the C library carries none, so its frames keep their address and module.
TEST(StackWalker, NamesTheFunctionThatThrewAndItsCallersInnermostFirst)
{
    const StackContext context = ContextOfThrow();
    LineCollector walker;
    ASSERT_TRUE(walker.WalkStack(&context));

    const int nInit = LineHolding(walker.lines, "SymInit: Symbol-SearchPath: '");
    const int nModule = LineHolding(walker.lines, "test_platform (");
    const int nThrower = LineHolding(walker.lines, "): ThrowFromTheDepths(int)");
    const int nCaller = LineHolding(walker.lines, "): CallTheDepths(int)");
    const int nLibrary = LineHolding(walker.lines, " (libc.so.6): (filename not available): ");
    EXPECT_EQ(nInit, 0);
    EXPECT_GT(nModule, nInit);
    EXPECT_GT(nThrower, nModule);
    EXPECT_GT(nCaller, nThrower);
    EXPECT_GT(nLibrary, nCaller);
    ASSERT_GE(nThrower, 0);

    const std::string& thrower = walker.lines[static_cast<size_t>(nThrower)];
    const SourcePlace place = PlaceOf(thrower);
    EXPECT_TRUE(place.file.is_absolute()) << thrower;
    EXPECT_TRUE(std::filesystem::exists(place.file)) << thrower;
    EXPECT_TRUE(place.file.string().ends_with("/tests/platform/core/StackWalkerTest.cpp")) << thrower;
    EXPECT_GE(place.nLine, kThrowerFirstLine) << thrower;
    EXPECT_LE(place.nLine, kThrowerLastLine) << thrower;
    ASSERT_GE(nLibrary, 0);
    EXPECT_EQ(walker.lines[static_cast<size_t>(nLibrary)].rfind("0x", 0), 0u);
}

TEST(StackWalker, WithoutAContextWalksTheCallersStack)
{
    LineCollector walker;
    ASSERT_TRUE(walker.WalkStack());
    EXPECT_GE(LineHolding(walker.lines, "StackWalker::WalkStack(StackContext const*)"), 0);
    // Set-up is reported once, at the first walk.
    const size_t nFirstWalk = walker.lines.size();
    ASSERT_TRUE(walker.WalkStack());
    EXPECT_EQ(LineHolding(std::vector<std::string>(walker.lines.begin() + static_cast<long>(nFirstWalk),
                                                   walker.lines.end()),
                          "SymInit"),
              -1);
}

TEST(StackWalker, ErrorReportHoldsTheStackOfTheThrowBeforeTheTrace)
{
    TempDir dir;
    g_exceptionHandler.SetReportFolder(dir.Path().string());
    ScriptedInteraction& ui = ScriptedInteraction::Installed();
    ui.QueueAnswer(IDNO);
    try
    {
        CallTheDepths(1);
    }
    catch (const CException& e)
    {
        g_exceptionHandler.PushFunction("CVeltrixDoc::OnOptionsEditvariables()");
        g_exceptionHandler.AddContext("called by OPTIONS / EDIT VARIABLES");
        g_exceptionHandler.ReportWithStackWalk(&e.GetThrowContext());
    }
    const std::string mail = Unfolded(TempDir::Read(dir.File("bug.eml")));
    const size_t nThrower = mail.find("/tests/platform/core/StackWalkerTest.cpp (");
    EXPECT_EQ(mail.find("): ThrowFromTheDepths(int)"), mail.find("): ", nThrower)) << mail;
    const size_t nTrace = mail.find("\r\nThrowFromTheDepths(int nDepth)\r\n");
    const size_t nCommand = mail.find("CVeltrixDoc::OnOptionsEditvariables()\r\n     [called by OPTIONS");
    EXPECT_NE(nThrower, std::string::npos) << mail;
    EXPECT_NE(nTrace, std::string::npos) << mail;
    EXPECT_LT(nThrower, nCommand);
    EXPECT_NE(nCommand, std::string::npos);
    EXPECT_TRUE(g_exceptionHandler.m_strReport.IsEmpty());
    EXPECT_EQ(ui.Messages().size(), 1u);
}

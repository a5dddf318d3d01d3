#include "platform/core/ExceptionHandler.h"
#include "platform/core/TraceScope.h"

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

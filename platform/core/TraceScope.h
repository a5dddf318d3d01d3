#pragma once
// Declared on the first line of an operation that records itself on the error
// trace: when the scope is left by an exception, the operation's text is pushed
// and popped on g_exceptionHandler and the exception travels on unchanged.

#include <exception>

class TraceScope
{
public:
    explicit TraceScope(const char* pszFunction) noexcept
        : m_pszFunction(pszFunction), m_nUncaught(std::uncaught_exceptions())
    {
    }
    TraceScope(const TraceScope&) = delete;
    TraceScope& operator=(const TraceScope&) = delete;
    ~TraceScope();

private:
    const char* m_pszFunction;
    int m_nUncaught;
};

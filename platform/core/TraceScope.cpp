#include "platform/core/TraceScope.h"

#include "platform/core/ExceptionHandler.h"

TraceScope::~TraceScope()
{
    if (std::uncaught_exceptions() <= m_nUncaught)
        return;
    // Recording must never turn one exception into termination.
    try
    {
        g_exceptionHandler.PushFunction(m_pszFunction);
        g_exceptionHandler.PopFunction();
    }
    catch (...)
    {
    }
}

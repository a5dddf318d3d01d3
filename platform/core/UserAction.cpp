#include "platform/core/UserAction.h"

#include "platform/core/ExceptionHandler.h"

void ReportUserActionFailure(const char* pszFunction, const char* pszContext) noexcept
{
    try
    {
        g_exceptionHandler.PushFunction(pszFunction);
        g_exceptionHandler.AddContext(pszContext);
        g_exceptionHandler.ReportFatalError();
    }
    catch (...)
    {
    }
}

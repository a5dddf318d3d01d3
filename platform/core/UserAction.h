#pragma once
// The outermost handler of a user action (a menu command, the document's New
// and Open): an exception that leaves the action ends there. It is recorded
// with the action's own trace entry and the context line naming its menu path,
// the error report is written, and the caller goes on as after an action that
// did nothing further.

#include <utility>

// Records the failure of the action on g_exceptionHandler and writes the
// report; a failure of the report itself is dropped, so nothing leaves.
void ReportUserActionFailure(const char* pszFunction, const char* pszContext) noexcept;

// True when the action ran to its end, false when an exception ended it.
template <class Action> bool RunUserAction(const char* pszFunction, const char* pszContext, Action&& action)
{
    try
    {
        std::forward<Action>(action)();
        return true;
    }
    catch (...)
    {
        ReportUserActionFailure(pszFunction, pszContext);
        return false;
    }
}

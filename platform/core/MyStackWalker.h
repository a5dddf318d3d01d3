#pragma once
// The walker of the error report: every line it writes joins the report text
// of an error trace, and also goes to the standard error stream.

#include "platform/core/StackWalker.h"

class ExceptionHandler;

class MyStackWalker : public StackWalker
{
public:
    explicit MyStackWalker(ExceptionHandler& handler) : StackWalker(OptionsAll, nullptr), m_handler(handler)
    {
    }

protected:
    void WriteLine(const CString& strText) override;

private:
    ExceptionHandler& m_handler;
};

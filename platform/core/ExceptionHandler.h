#pragma once
// The error trace: a ring of the operations an exception passed through, turned
// into the text of the error report.

#include "platform/core/CString.h"

#include <array>

class ExceptionHandler
{
public:
    static constexpr int kRingSize = 100;

    ExceptionHandler() = default;
    virtual ~ExceptionHandler() = default;

    void PushFunction(const CString& strFunction);
    void PopFunction();
    void AddContext(const CString& strContext);

    // Back to the state of a fresh trace (tests and a new start).
    void Reset();

    int m_nIndex = 0;
    CString m_strReport;
    std::array<CString, kRingSize> m_aTrace;
};

extern ExceptionHandler g_exceptionHandler;

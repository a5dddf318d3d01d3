#pragma once
// The error trace: a ring of the operations an exception passed through, turned
// into the text of the error report, which the outermost handler of a user
// action writes as the mail file "bug.eml" and offers to open.

#include "platform/core/CString.h"

#include <array>

struct StackContext;

class ExceptionHandler
{
public:
    static constexpr int kRingSize = 100;
    static constexpr const char* kReportFileName = "bug.eml";

    ExceptionHandler() = default;
    virtual ~ExceptionHandler() = default;

    void PushFunction(const CString& strFunction);
    void PopFunction();
    void AddContext(const CString& strContext);

    void ReportFatalError();
    // Moves the current entry into the report, writes the report to
    // "bug.eml" in the report folder, empties the report and asks whether to
    // open the file; a report that cannot be written is said so instead.
    void WriteBugReport();
    // The call stack of the context (an exception's, where it was made), or of
    // the caller when none is given, added to the report text; then the report
    // is written as WriteBugReport writes it.
    void ReportWithStackWalk(const StackContext* pContext);

    // The folder of "bug.eml": the program's working directory at start-up.
    void SetReportFolder(const CString& strFolder) { m_strReportFolder = strFolder; }
    CString GetReportPath() const;

    // Back to the state of a fresh trace (tests and a new start).
    void Reset();

    int m_nIndex = 0;
    CString m_strReport;
    std::array<CString, kRingSize> m_aTrace;
    CString m_strReportFolder;
};

extern ExceptionHandler g_exceptionHandler;

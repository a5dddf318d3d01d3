#pragma once
// The analysis log of one run: the project's log file opened for appending for
// the run and closed at its end. A log that cannot be opened leaves the run
// without log lines; it never stops the run.

#include "platform/core/CString.h"
#include "platform/core/FileOpen.h"

class ProjectSettings;

class AnalysisLog
{
public:
    AnalysisLog() = default;
    AnalysisLog(const AnalysisLog&) = delete;
    AnalysisLog& operator=(const AnalysisLog&) = delete;

    // Opens strLogFile for appending; no log when the name is empty or the
    // file cannot be opened. True when the log is open.
    bool Open(const CString& strLogFile);
    // Opens the project's log for the run named pszRun ("Histogram"); when the
    // run writes lines at the project's levels and the log cannot be written,
    // the user is told first that the run goes on without it.
    bool OpenForRun(const ProjectSettings& settings, const char* pszRun);
    void Close() { m_file.reset(); }
    bool IsOpen() const { return m_file != nullptr; }

    // Appends printf-formatted text; nothing while the log is closed.
    void Printf(const char* pszFormat, ...) VELTRIX_PRINTF(2, 3);
    // True once this log has been given text since it was made.
    bool HasWritten() const { return m_bWritten; }

    // The last line of a run the user stopped: the lines before it cover only
    // the part of the run done until then, and are not to be read as a whole run's.
    void WriteCancelledLine(const char* pszRun);

private:
    FilePtr m_file;
    bool m_bWritten = false;
};

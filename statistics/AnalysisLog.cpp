#include "statistics/AnalysisLog.h"

#include "statistics/AnalysisLogLevels.h"
#include "statistics/RunLogStart.h"

#include <cstdarg>
#include <cstdio>

bool AnalysisLog::Open(const CString& strLogFile)
{
    m_file.reset();
    if (!strLogFile.IsEmpty())
        m_file = OpenFile(strLogFile, "a+");
    return IsOpen();
}

bool AnalysisLog::OpenForRun(const ProjectSettings& settings, const char* pszRun)
{
    if (WritesAnalysisLog(settings))
        StartRunLog(settings.m_strLogFile, pszRun);
    return Open(settings.m_strLogFile);
}

void AnalysisLog::Printf(const char* pszFormat, ...)
{
    if (!m_file)
        return;
    va_list args;
    va_start(args, pszFormat);
    std::vfprintf(m_file.get(), pszFormat, args);
    va_end(args);
    m_bWritten = true;
}

void AnalysisLog::WriteCancelledLine(const char* pszRun)
{
    Printf("\n%s cancelled by the user: the lines above cover only the part of the run done until then.\n",
           pszRun);
}

#include "platform/core/ExceptionHandler.h"

#include "platform/core/BugReportMail.h"
#include "platform/core/FileOpen.h"
#include "platform/core/MessageBox.h"
#include "platform/core/MyStackWalker.h"
#include "platform/core/ShellExecute.h"

#include <vector>

void ExceptionHandler::PushFunction(const CString& strFunction)
{
    m_nIndex = (m_nIndex + 1) % kRingSize;
    m_aTrace[static_cast<size_t>(m_nIndex)] = "\n" + strFunction;
}

void ExceptionHandler::PopFunction()
{
    m_strReport += m_aTrace[static_cast<size_t>(m_nIndex)];
    m_strReport += "\n";
    m_nIndex = (m_nIndex == 0) ? kRingSize - 1 : m_nIndex - 1;
}

void ExceptionHandler::AddContext(const CString& strContext)
{
    if (strContext.IsEmpty())
        return;
    CString& entry = m_aTrace[static_cast<size_t>(m_nIndex)];
    entry += "\n     [";
    entry += strContext;
    entry += "]";
}

void ExceptionHandler::ReportFatalError()
{
    WriteBugReport();
}

CString ExceptionHandler::GetReportPath() const
{
    if (m_strReportFolder.IsEmpty())
        return kReportFileName;
    CString strPath = m_strReportFolder;
    if (strPath[strPath.GetLength() - 1] != '/')
        strPath += '/';
    return strPath + kReportFileName;
}

void ExceptionHandler::WriteBugReport()
{
    PopFunction();
    const CString strMail = ComposeBugReportMail(m_strReport);
    m_strReport.Empty();
    const CString strPath = GetReportPath();
    const std::vector<unsigned char> bytes(strMail.str().begin(), strMail.str().end());
    if (!WriteFileAtomically(strPath, bytes))
    {
        CString strText;
        strText.Format("A fatal error arose. The error report could not be written to %s.",
                       strPath.GetString());
        AfxMessageBox(strText, MB_OK | MB_ICONSTOP);
        return;
    }
    if (AfxMessageBox("A fatal error arose do you want to send this information to Veltrix Works?",
                      MB_YESNO | MB_ICONSTOP) == IDYES)
        ShellExecuteOpen(strPath);
}

void ExceptionHandler::ReportWithStackWalk(const StackContext* pContext)
{
    MyStackWalker walker(*this);
    walker.WalkStack(pContext);
    WriteBugReport();
}

void ExceptionHandler::Reset()
{
    m_nIndex = 0;
    m_strReport.Empty();
    for (CString& entry : m_aTrace)
        entry.Empty();
    m_strReportFolder.Empty();
}

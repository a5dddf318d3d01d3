#include "platform/core/ExceptionHandler.h"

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

void ExceptionHandler::Reset()
{
    m_nIndex = 0;
    m_strReport.Empty();
    for (CString& entry : m_aTrace)
        entry.Empty();
}

#include "platform/core/Exceptions.h"

CArchiveException::CArchiveException(Cause cause, const CString& strFileName)
    : CException(cause == endOfFile ? "Unexpected end of archive" : "Invalid archive"), m_cause(cause),
      m_strFileName(strFileName)
{
}

CFileException::CFileException(Cause cause, const CString& strFileName)
    : CException("File error: " + strFileName), m_cause(cause), m_strFileName(strFileName)
{
}

#include "data/LeftOutLines.h"

#include "platform/core/MessageBox.h"

LeftOutLines::LeftOutLines(const CString& strFileName, const char* pszNumber, const char* pszLeftOut)
    : m_strFileName(strFileName), m_pszNumber(pszNumber), m_pszLeftOut(pszLeftOut)
{
}

void LeftOutLines::Add(LONG nLine)
{
    if (m_nCount == 0)
        m_nFirstLine = nLine;
    ++m_nCount;
}

void LeftOutLines::Tell() const
{
    if (m_nCount == 0)
        return;
    CString strText;
    strText.Format("Line %ld of \"%s\" holds %s that is not a finite number.\n%s left out: %ld.",
                   static_cast<long>(m_nFirstLine), m_strFileName.GetString(), m_pszNumber, m_pszLeftOut,
                   static_cast<long>(m_nCount));
    AfxMessageBox(strText, MB_OK | MB_ICONEXCLAMATION);
}

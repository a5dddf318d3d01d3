#include "platform/core/CStdioFile.h"

#include <cstdio>

BOOL CStdioFile::Open(const CString& strFileName, UINT nOpenFlags)
{
    Close();
    m_strFilePath = strFileName;
    if ((nOpenFlags & modeReplace) && (nOpenFlags & modeCreate))
        return m_replacing.Open(strFileName) ? TRUE : FALSE;
    const bool binary = (nOpenFlags & typeBinary) != 0;
    const char* mode = nullptr;
    if (nOpenFlags & modeCreate)
    {
        if (nOpenFlags & modeNoTruncate)
            mode = binary ? "ab+" : "a+";
        else
            mode = (nOpenFlags & modeReadWrite) ? (binary ? "wb+" : "w+") : (binary ? "wb" : "w");
    }
    else if (nOpenFlags & modeReadWrite)
        mode = binary ? "rb+" : "r+";
    else if (nOpenFlags & modeWrite)
        mode = binary ? "ab" : "a";
    else
        mode = binary ? "rb" : "r";
    m_file = OpenFile(strFileName, mode);
    return m_file ? TRUE : FALSE;
}

BOOL CStdioFile::ReadString(CString& strLine)
{
    std::string line;
    if (!ReadLine(line))
        return FALSE;
    strLine = CString(std::move(line));
    return TRUE;
}

bool CStdioFile::ReadLine(std::string& line)
{
    line.clear();
    if (!m_file)
        return false;
    // getline reads the whole line at once, NUL bytes included, into a buffer the
    // file keeps from line to line.
    char* pBuffer = m_pLineBuffer.release();
    size_t nCapacity = m_nLineCapacity;
    const ssize_t nRead = getline(&pBuffer, &nCapacity, m_file.get());
    m_pLineBuffer.reset(pBuffer);
    m_nLineCapacity = nCapacity;
    if (nRead <= 0)
        return false;
    auto nLength = static_cast<size_t>(nRead);
    if (pBuffer[nLength - 1] == '\n')
        --nLength;
    if (nLength > 0 && pBuffer[nLength - 1] == '\r')
        --nLength;
    line.assign(pBuffer, nLength);
    return true;
}

void CStdioFile::WriteString(const CString& strText)
{
    if (std::FILE* stream = GetStream())
        std::fwrite(strText.GetString(), 1, static_cast<size_t>(strText.GetLength()), stream);
}

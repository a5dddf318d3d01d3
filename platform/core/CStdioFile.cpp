#include "platform/core/CStdioFile.h"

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
    if (!m_file)
        return FALSE;
    std::string line;
    int ch = 0;
    bool any = false;
    while ((ch = std::fgetc(m_file.get())) != EOF)
    {
        any = true;
        if (ch == '\n')
            break;
        line.push_back(static_cast<char>(ch));
    }
    if (!any)
        return FALSE;
    if (!line.empty() && line.back() == '\r')
        line.pop_back();
    strLine = CString(std::move(line));
    return TRUE;
}

void CStdioFile::WriteString(const CString& strText)
{
    if (std::FILE* stream = GetStream())
        std::fwrite(strText.GetString(), 1, static_cast<size_t>(strText.GetLength()), stream);
}

#include "data/base_classes/CsvFileWriter.h"

#include <algorithm>
#include <charconv>
#include <cstdio>

CsvFileWriter::CsvFileWriter(const char* pszPath, char chSeparator)
    : m_strPath(pszPath ? pszPath : ""), m_chSeparator(chSeparator)
{
    if (!m_file.Open(m_strPath.c_str(), CStdioFile::modeCreate | CStdioFile::modeWrite |
                                            CStdioFile::modeReplace | CStdioFile::typeText))
        m_writeError.set("Error Opening File " + m_strPath);
}

CsvFileWriter::~CsvFileWriter()
{
    if (std::uncaught_exceptions() > m_nUncaught)
        discard();
    else
        close();
}

void CsvFileWriter::discard()
{
    m_file.Close();
    m_strRow.clear();
    m_bRowEmpty = true;
}

void CsvFileWriter::appendCell(std::string_view text)
{
    if (!m_bRowEmpty)
        m_strRow += m_chSeparator;
    m_bRowEmpty = false;
    const auto special = [this](char c) { return c == m_chSeparator || c == '"' || c == '\n' || c == '\r'; };
    if (std::none_of(text.begin(), text.end(), special))
    {
        m_strRow += text;
        return;
    }
    m_strRow += '"';
    for (char c : text)
    {
        if (c == '"')
            m_strRow += '"';
        m_strRow += c;
    }
    m_strRow += '"';
}

void CsvFileWriter::putDouble(double dValue)
{
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, dValue);
    appendCell(std::string_view(buffer, static_cast<size_t>(result.ptr - buffer)));
}

void CsvFileWriter::putLong(LONG nValue)
{
    char buffer[16];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, nValue);
    appendCell(std::string_view(buffer, static_cast<size_t>(result.ptr - buffer)));
}

void CsvFileWriter::putString(const char* pszValue)
{
    appendCell(pszValue ? pszValue : "");
}

void CsvFileWriter::writeLine()
{
    // A row of one empty cell would read back as a blank line, which is no row.
    if (!m_bRowEmpty && m_strRow.empty())
        m_strRow = "\"\"";
    m_strRow += '\n';
    if (m_file.IsOpen())
        m_file.WriteString(m_strRow.c_str());
    m_strRow.clear();
    m_bRowEmpty = true;
}

bool CsvFileWriter::close()
{
    if (!m_file.IsOpen())
        return !writeFailed();
    if (!m_bRowEmpty)
        writeLine();
    std::FILE* stream = m_file.GetStream();
    if (std::fflush(stream) != 0 || std::ferror(stream) || !m_file.Commit())
        m_writeError.set("Error Writing File " + m_strPath);
    m_file.Close();
    return !writeFailed();
}

#include "data/base_classes/CsvFileWriter.h"

#include <cstdio>

CsvFileWriter::CsvFileWriter(const char* pszPath, char chSeparator)
    : m_strPath(pszPath ? pszPath : ""), m_row(chSeparator)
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
    m_row.clear();
}

void CsvFileWriter::putDouble(double dValue)
{
    m_row.putDouble(dValue);
}

void CsvFileWriter::putLong(LONG nValue)
{
    m_row.putLong(nValue);
}

void CsvFileWriter::putString(const char* pszValue)
{
    m_row.putString(pszValue ? pszValue : "");
}

void CsvFileWriter::writeLine()
{
    m_row.endRow();
    writeRows(m_row.text());
    m_row.clear();
}

void CsvFileWriter::writeRows(std::string_view rows)
{
    if (std::FILE* stream = m_file.GetStream())
        std::fwrite(rows.data(), 1, rows.size(), stream);
    m_nBytesWritten += rows.size();
}

bool CsvFileWriter::close()
{
    if (!m_file.IsOpen())
        return !writeFailed();
    if (m_row.rowPending())
        writeLine();
    std::FILE* stream = m_file.GetStream();
    if (std::fflush(stream) != 0 || std::ferror(stream) || !m_file.Commit())
        m_writeError.set("Error Writing File " + m_strPath);
    m_file.Close();
    return !writeFailed();
}

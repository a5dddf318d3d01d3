#include "data/base_classes/CsvFileWriter.h"

#include <cstdio>
#include <fcntl.h>
#include <unistd.h>

CsvFileWriter::CsvFileWriter(const char* pszPath, char chSeparator)
    : m_strPath(pszPath ? pszPath : ""), m_row(chSeparator)
{
    if (!m_file.Open(m_strPath.c_str(), CStdioFile::modeCreate | CStdioFile::modeWrite |
                                            CStdioFile::modeReplace | CStdioFile::typeText))
        m_writeError.set("Error Opening File " + m_strPath);
}

CsvFileWriter::CsvFileWriter(int fd, const char* pszName, char chSeparator)
    : m_strPath(pszName ? pszName : ""), m_row(chSeparator)
{
    const int copy = fd >= 0 ? ::fcntl(fd, F_DUPFD_CLOEXEC, 0) : -1;
    if (copy >= 0)
    {
        m_descriptorStream.reset(::fdopen(copy, "w"));
        if (!m_descriptorStream)
            ::close(copy);
    }
    if (!m_descriptorStream)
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
    m_descriptorStream.reset();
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
    if (std::FILE* pStream = stream())
        std::fwrite(rows.data(), 1, rows.size(), pStream);
    m_nBytesWritten += rows.size();
}

bool CsvFileWriter::close()
{
    if (!isOpen())
        return !writeFailed();
    if (m_row.rowPending())
        writeLine();
    std::FILE* pStream = stream();
    bool bWritten = std::fflush(pStream) == 0 && !std::ferror(pStream);
    if (m_descriptorStream)
        bWritten = std::fclose(m_descriptorStream.release()) == 0 && bWritten;
    else
        bWritten = bWritten && m_file.Commit();
    if (!bWritten)
        m_writeError.set("Error Writing File " + m_strPath);
    m_file.Close();
    return !writeFailed();
}

#pragma once
// Writes a delimited text file row by row, with plain line feeds. A cell that
// holds the separator, a quote or a line break is quoted, its quotes doubled.
// Numbers are written in the "C" locale, as the shortest text that reads back
// to the same double. The file is written in place of the one at the path
// and replaces it only when closed complete: a discarded writer, or one
// destroyed by an exception, leaves the former file as it was. Destroying
// the writer otherwise completes and closes its file. A writer may also write
// to a file the caller holds open, by its descriptor.

#include "data/base_classes/CsvRowText.h"
#include "data/base_classes/FlatFileWriter.h"
#include "platform/core/CStdioFile.h"

#include <cstdint>
#include <exception>
#include <string>
#include <string_view>

class CsvFileWriter : public FlatFileWriter
{
public:
    CsvFileWriter(const char* pszPath, char chSeparator = ',');
    // Writes to the file open as fd, from where its offset stands, through a
    // stream on a duplicate of fd: fd stays open and the caller's. pszName names
    // the file in the error texts. There is no former file here: close()
    // flushes, and a discarded writer leaves what reached the file.
    CsvFileWriter(int fd, const char* pszName, char chSeparator = ',');
    CsvFileWriter(const CsvFileWriter&) = delete;
    CsvFileWriter& operator=(const CsvFileWriter&) = delete;
    ~CsvFileWriter() override;

    void writeLine() override;
    void putDouble(double dValue) override;
    void putLong(LONG nValue) override;
    void putString(const char* pszValue) override;
    // Rows already ended, as CsvRowText builds them with this writer's
    // separator; the row being built must be empty.
    void writeRows(std::string_view rows);
    // The bytes of the rows written so far: where the next row will start.
    std::uint64_t bytesWritten() const { return m_nBytesWritten; }

    bool isOpen() const { return stream() != nullptr; }
    // Writes what is pending and puts the file in place; false when any write
    // failed, and then the former file is kept.
    bool close();
    // Drops what was written; the former file stays as it was.
    void discard();

private:
    std::FILE* stream() const { return m_descriptorStream ? m_descriptorStream.get() : m_file.GetStream(); }

    CStdioFile m_file;
    FilePtr m_descriptorStream; // of a writer given a descriptor
    std::string m_strPath;
    CsvRowText m_row;
    std::uint64_t m_nBytesWritten = 0;
    int m_nUncaught = std::uncaught_exceptions();
};

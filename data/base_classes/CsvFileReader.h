#pragma once
// Reads a delimited text file row by row, every row split at the separator
// given: the one the user chose for the file, or the program's for a file of
// its own. Other separators are text, in the header row too.
// Cells may be quoted ("a, b", "say ""yes"""); a quoted cell may span lines.
// Blank lines are not rows. Numbers are read in the "C" locale. The file may be
// UTF-8, with or without its byte-order mark, or UTF-16 behind its mark.
// A row holding NUL bytes is no text: it has at least as many cells as the
// first row, and those past its own end are empty, so that every number of it
// reads as unreadable rather than missing.

#include "data/base_classes/FlatFileReader.h"
#include "data/base_classes/TextLineReader.h"

#include <string>
#include <vector>

class CsvFileReader : public FlatFileReader
{
public:
    CsvFileReader(const char* pszPath, char chSeparator = ',');
    CsvFileReader(const CsvFileReader&) = delete;
    CsvFileReader& operator=(const CsvFileReader&) = delete;
    ~CsvFileReader() override;

    bool readLine() override;
    bool isDouble() override;
    double getDouble(double dflt) override;
    bool isLong() override;
    LONG getLong(LONG dflt) override;
    const char* getString() override;
    int countColumns() override;
    LONG lineNumber() const override { return m_nRecordLine; }

    bool isOpen() const { return m_text.IsOpen(); }
    char separator() const { return m_chSeparator; }

private:
    bool readRecord(std::string& record);
    // A number test moves past the cell only when it fails; a get always moves on.
    template <class T> bool isNumber();
    template <class T> T getNumber(T dflt);
    // The current cell, or null (with the read error set) past the end of the row.
    const std::string* currentCell();

    TextLineReader m_text;
    std::string m_strPath;
    char m_chSeparator;
    bool m_bFirstRecord = true;
    size_t m_nFirstRowCells = 0;
    LONG m_nLine = 0;        // lines read so far
    LONG m_nRecordLine = 0;  // the line the current record starts on
    std::string m_strRecord; // the record last read, kept for its room
    std::vector<std::string> m_aCells;
    size_t m_nCell = 0;
};

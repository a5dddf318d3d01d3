#pragma once
// The text of delimited rows as CsvFileWriter writes them: cells joined by the
// separator, a cell that holds the separator, a quote or a line break quoted
// with its quotes doubled, numbers in the "C" locale as the shortest text that
// reads back to the same double, each row ended by a line feed. Rows can be
// built on any thread and written later, in order, as they stand.

#include "platform/core/Types.h"

#include <string>
#include <string_view>

class CsvRowText
{
public:
    explicit CsvRowText(char chSeparator = ',') : m_chSeparator(chSeparator) {}

    void putDouble(double dValue);
    void putLong(LONG nValue);
    void putString(std::string_view text);
    // Ends the row being built.
    void endRow();
    // Whether a cell was put since the last row ended.
    bool rowPending() const { return !m_bRowEmpty; }

    // The ended rows, and the row being built after them.
    const std::string& text() const { return m_strText; }
    void clear();

private:
    std::string m_strText;
    std::size_t m_nRowStart = 0;
    char m_chSeparator;
    bool m_bRowEmpty = true;
};

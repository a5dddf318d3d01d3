#include "data/base_classes/CsvRowText.h"

#include <algorithm>
#include <charconv>

void CsvRowText::putString(std::string_view text)
{
    if (!m_bRowEmpty)
        m_strText += m_chSeparator;
    m_bRowEmpty = false;
    const auto special = [this](char c) { return c == m_chSeparator || c == '"' || c == '\n' || c == '\r'; };
    if (std::none_of(text.begin(), text.end(), special))
    {
        m_strText += text;
        return;
    }
    m_strText += '"';
    for (char c : text)
    {
        if (c == '"')
            m_strText += '"';
        m_strText += c;
    }
    m_strText += '"';
}

void CsvRowText::putDouble(double dValue)
{
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, dValue);
    putString(std::string_view(buffer, static_cast<size_t>(result.ptr - buffer)));
}

void CsvRowText::putLong(LONG nValue)
{
    char buffer[16];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, nValue);
    putString(std::string_view(buffer, static_cast<size_t>(result.ptr - buffer)));
}

void CsvRowText::endRow()
{
    // A row of one empty cell would read back as a blank line, which is no row.
    if (!m_bRowEmpty && m_strText.size() == m_nRowStart)
        m_strText += "\"\"";
    m_strText += '\n';
    m_nRowStart = m_strText.size();
    m_bRowEmpty = true;
}

void CsvRowText::clear()
{
    m_strText.clear();
    m_nRowStart = 0;
    m_bRowEmpty = true;
}

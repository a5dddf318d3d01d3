#include "data/base_classes/CsvFileReader.h"

#include "platform/core/NumberParse.h"

#include <algorithm>
#include <string_view>

namespace
{
// Splits one record at the separators outside quotes; a quote opens a quoted
// section only at the start of a cell, and a doubled quote inside one is a
// quote. False when the record ends inside a quoted section. The strings of
// cells are reused, so that reading row after row allocates next to nothing.
bool SplitRecord(std::string_view record, char separator, std::vector<std::string>& cells)
{
    size_t nCells = 0;
    const auto nextCell = [&]() -> std::string&
    {
        if (nCells == cells.size())
            cells.emplace_back();
        std::string& cell = cells[nCells++];
        cell.clear();
        return cell;
    };
    std::string* pCell = &nextCell();
    bool quoted = false;
    bool atCellStart = true;
    for (size_t i = 0; i < record.size(); ++i)
    {
        const char c = record[i];
        if (quoted)
        {
            if (c != '"')
                *pCell += c;
            else if (i + 1 < record.size() && record[i + 1] == '"')
                *pCell += record[++i];
            else
                quoted = false;
            continue;
        }
        if (c == separator)
        {
            pCell = &nextCell();
            atCellStart = true;
            continue;
        }
        if (c == '"' && atCellStart)
        {
            quoted = true;
            atCellStart = false;
            continue;
        }
        // Up to the next separator, a quote is a character like any other.
        const size_t nEnd = std::min(record.find(separator, i), record.size());
        pCell->append(record.substr(i, nEnd - i));
        i = nEnd - 1;
        atCellStart = false;
    }
    cells.resize(nCells);
    return !quoted;
}

bool IsBlankLine(const std::string& line)
{
    return line.find_first_not_of(" \t\f\v") == std::string::npos;
}

bool ParseNumber(const std::string& cell, double& value)
{
    return ParseDouble(cell, value);
}

bool ParseNumber(const std::string& cell, LONG& value)
{
    return ParseLong(cell, value);
}
} // namespace

CsvFileReader::CsvFileReader(const char* pszPath, char chSeparator)
    : m_strPath(pszPath ? pszPath : ""), m_chSeparator(chSeparator)
{
    if (!m_text.Open(m_strPath.c_str()))
        m_readError.set("Error Opening File " + m_strPath);
}

CsvFileReader::~CsvFileReader() = default;

// The next record: one line, or several while a quoted cell goes on.
bool CsvFileReader::readRecord(std::string& record)
{
    do
    {
        if (!m_text.ReadLine(record))
            return false;
        ++m_nLine;
    } while (IsBlankLine(record));
    m_nRecordLine = m_nLine;
    // Only a record with a quote can end inside a quoted cell.
    if (record.find('"') == std::string::npos)
        return true;
    std::vector<std::string> cells;
    std::string line;
    while (!SplitRecord(record, m_chSeparator, cells) && m_text.ReadLine(line))
    {
        ++m_nLine;
        record += '\n';
        record += line;
    }
    return true;
}

bool CsvFileReader::readLine()
{
    m_nCell = 0;
    if (!m_text.IsOpen())
    {
        m_aCells.clear();
        m_readError.set("Error Opening File " + m_strPath);
        return false;
    }
    m_readError.clear();
    std::string& record = m_strRecord;
    if (!readRecord(record))
    {
        m_aCells.clear();
        m_nRecordLine = 0;
        return false;
    }
    SplitRecord(record, m_chSeparator, m_aCells);
    if (m_bFirstRecord)
        m_nFirstRowCells = m_aCells.size();
    m_bFirstRecord = false;
    if (record.find('\0') != std::string::npos && m_aCells.size() < m_nFirstRowCells)
        m_aCells.resize(m_nFirstRowCells);
    return true;
}

const std::string* CsvFileReader::currentCell()
{
    if (m_nCell < m_aCells.size())
        return &m_aCells[m_nCell];
    if (!m_text.IsOpen())
        m_readError.set("Error Opening File " + m_strPath);
    else
        m_readError.set("Line " + std::to_string(m_nLine) + " of " + m_strPath + " has no column " +
                        std::to_string(m_nCell + 1) + ".");
    return nullptr;
}

template <class T> bool CsvFileReader::isNumber()
{
    const std::string* cell = currentCell();
    T value{};
    if (cell && ParseNumber(*cell, value))
        return true;
    if (cell)
        ++m_nCell;
    return false;
}

template <class T> T CsvFileReader::getNumber(T dflt)
{
    const std::string* cell = currentCell();
    if (!cell)
        return dflt;
    ++m_nCell;
    T value{};
    return ParseNumber(*cell, value) ? value : dflt;
}

bool CsvFileReader::isDouble()
{
    return isNumber<double>();
}

double CsvFileReader::getDouble(double dflt)
{
    return getNumber(dflt);
}

bool CsvFileReader::isLong()
{
    return isNumber<LONG>();
}

LONG CsvFileReader::getLong(LONG dflt)
{
    return getNumber(dflt);
}

const char* CsvFileReader::getString()
{
    const std::string* cell = currentCell();
    if (!cell)
        return "";
    ++m_nCell;
    return cell->c_str();
}

int CsvFileReader::countColumns()
{
    return static_cast<int>(m_aCells.size());
}

#include "data/base_classes/TextLineReader.h"

#include <cstdio>

namespace
{
constexpr long kReplacementCharacter = 0xFFFD;
constexpr long kLineFeed = 0x0A;
constexpr int kEndOfFile = -1;
constexpr int kLoneByte = -2;

bool IsHighSurrogate(long unit)
{
    return unit >= 0xD800 && unit <= 0xDBFF;
}

bool IsLowSurrogate(long unit)
{
    return unit >= 0xDC00 && unit <= 0xDFFF;
}

void AppendUtf8(std::string& text, long codePoint)
{
    const auto put = [&text](long byte) { text.push_back(static_cast<char>(byte)); };
    if (codePoint < 0x80)
    {
        put(codePoint);
    }
    else if (codePoint < 0x800)
    {
        put(0xC0 | (codePoint >> 6));
        put(0x80 | (codePoint & 0x3F));
    }
    else if (codePoint < 0x10000)
    {
        put(0xE0 | (codePoint >> 12));
        put(0x80 | ((codePoint >> 6) & 0x3F));
        put(0x80 | (codePoint & 0x3F));
    }
    else
    {
        put(0xF0 | (codePoint >> 18));
        put(0x80 | ((codePoint >> 12) & 0x3F));
        put(0x80 | ((codePoint >> 6) & 0x3F));
        put(0x80 | (codePoint & 0x3F));
    }
}
} // namespace

bool TextLineReader::Open(const CString& strPath)
{
    m_nPendingUnit = -1;
    m_encoding = Encoding::Utf8;
    if (!m_file.Open(strPath, CStdioFile::modeRead | CStdioFile::typeBinary))
        return false;
    ReadByteOrderMark();
    return true;
}

void TextLineReader::ReadByteOrderMark()
{
    std::FILE* pFile = m_file.GetStream();
    unsigned char mark[3] = {};
    const size_t nRead = std::fread(mark, 1, sizeof mark, pFile);
    size_t nMarkBytes = 0;
    if (nRead >= 2 && mark[0] == 0xFF && mark[1] == 0xFE)
    {
        m_encoding = Encoding::Utf16LittleEndian;
        nMarkBytes = 2;
    }
    else if (nRead >= 2 && mark[0] == 0xFE && mark[1] == 0xFF)
    {
        m_encoding = Encoding::Utf16BigEndian;
        nMarkBytes = 2;
    }
    else if (nRead == 3 && mark[0] == 0xEF && mark[1] == 0xBB && mark[2] == 0xBF)
    {
        nMarkBytes = 3;
    }
    // Only regular files are opened, so the bytes after the mark can be sought.
    std::fseek(pFile, static_cast<long>(nMarkBytes), SEEK_SET);
}

bool TextLineReader::ReadLine(std::string& line)
{
    if (m_encoding != Encoding::Utf8)
    {
        line.clear();
        return ReadUtf16Line(line);
    }
    return m_file.ReadLine(line);
}

bool TextLineReader::ReadUtf16Line(std::string& line)
{
    bool any = false;
    long codePoint = 0;
    while ((codePoint = ReadCodePoint()) != kEndOfFile)
    {
        any = true;
        if (codePoint == kLineFeed)
            break;
        AppendUtf8(line, codePoint);
    }
    if (!line.empty() && line.back() == '\r')
        line.pop_back();
    return any;
}

int TextLineReader::ReadCodeUnit()
{
    if (m_nPendingUnit >= 0)
    {
        const int unit = m_nPendingUnit;
        m_nPendingUnit = -1;
        return unit;
    }
    std::FILE* pFile = m_file.GetStream();
    const int first = std::fgetc(pFile);
    if (first == EOF)
        return kEndOfFile;
    const int second = std::fgetc(pFile);
    if (second == EOF)
        return kLoneByte;
    return m_encoding == Encoding::Utf16LittleEndian ? (second << 8) | first : (first << 8) | second;
}

long TextLineReader::ReadCodePoint()
{
    const int unit = ReadCodeUnit();
    if (unit == kEndOfFile)
        return kEndOfFile;
    if (unit == kLoneByte || IsLowSurrogate(unit))
        return kReplacementCharacter;
    if (!IsHighSurrogate(unit))
        return unit;
    const int next = ReadCodeUnit();
    if (next >= 0 && IsLowSurrogate(next))
        return 0x10000 + ((static_cast<long>(unit) - 0xD800) << 10) + (next - 0xDC00);
    // An unpaired high surrogate: the unit after it is read on its own.
    if (next >= 0)
        m_nPendingUnit = next;
    return kReplacementCharacter;
}

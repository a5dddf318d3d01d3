#pragma once
// The lines of a text file as UTF-8, whatever form the file was saved in: UTF-8
// with or without its byte-order mark, or UTF-16 (either byte order) behind its
// byte-order mark, as spreadsheets save "Unicode text". A line ends at a line
// feed; a carriage return before it belongs to the line end.

#include "platform/core/CStdioFile.h"
#include "platform/core/CString.h"

#include <string>

class TextLineReader
{
public:
    enum class Encoding
    {
        Utf8,
        Utf16LittleEndian,
        Utf16BigEndian,
    };

    // Opens a regular file and reads its byte-order mark; false when it cannot be opened.
    bool Open(const CString& strPath);
    bool IsOpen() const { return m_file.IsOpen(); }
    Encoding GetEncoding() const { return m_encoding; }

    // The next line without its line end; false at the end of the file.
    bool ReadLine(std::string& line);

private:
    void ReadByteOrderMark();
    bool ReadUtf16Line(std::string& line);
    // The next 16-bit unit in the file's byte order; -1 at the end, -2 for a lone last byte.
    int ReadCodeUnit();
    // The next code point, pairs of surrogates joined; -1 at the end.
    long ReadCodePoint();

    CStdioFile m_file;
    Encoding m_encoding = Encoding::Utf8;
    // A unit read ahead while looking for the second half of a surrogate pair.
    int m_nPendingUnit = -1;
};

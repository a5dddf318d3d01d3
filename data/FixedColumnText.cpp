#include "data/FixedColumnText.h"

#include "platform/core/NumberParse.h"

#include <algorithm>
#include <cfloat>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <string>
#include <string_view>

namespace
{
// The field buffer of the number readers holds 31 characters and a zero.
constexpr int NUMBER_FIELD_CHARS = 31;

constexpr int PREVIEW_LINES = 10;
constexpr int PREVIEW_PIECE_CHARS = 511;
constexpr int RULER_MIN_LENGTH = 50;
constexpr int RULER_LENGTH = 100;
constexpr const char* TENS_RULER =
    "         1         2         3         4         5         6         7         8         9          ";
constexpr const char* UNITS_RULER =
    "1234567890123456789012345678901234567890123456789012345678901234567890123456789012345678901234567890";

// A carriage return ends the line when a line feed (which it takes along) or
// the end of the file follows it; otherwise it is a character of the line.
bool CarriageReturnEndsLine(std::FILE* pFile)
{
    const int next = std::getc(pFile);
    if (next == '\n' || next == EOF)
        return true;
    std::ungetc(next, pFile);
    return false;
}

void SkipRestOfLine(std::FILE* pFile)
{
    int ch = 0;
    while ((ch = std::getc(pFile)) != EOF && ch != '\n')
    {
    }
}

// Copies nWidth characters of the field at the 1-based nColumn into pszOutput
// and terminates it; positions before column 1 or past the line's terminator
// read as blanks, and the line is never read beyond its terminator.
void CopyField(const char* pszLine, int nColumn, int nWidth, char* pszOutput)
{
    const std::int64_t first = static_cast<std::int64_t>(nColumn) - 1;
    std::int64_t lineLength = 0;
    const std::int64_t end = first + nWidth;
    while (pszLine && lineLength < end && pszLine[lineLength] != '\0')
        ++lineLength;
    for (int i = 0; i < nWidth; ++i)
    {
        const std::int64_t position = first + i;
        pszOutput[i] = (position >= 0 && position < lineLength) ? pszLine[position] : ' ';
    }
    pszOutput[nWidth < 0 ? 0 : nWidth] = '\0';
}

std::string NumberField(const char* pszLine, int nColumn, int nWidth)
{
    const int width = std::clamp(nWidth, 0, NUMBER_FIELD_CHARS);
    char field[NUMBER_FIELD_CHARS + 1];
    CopyField(pszLine, nColumn, width, field);
    return std::string(field, static_cast<size_t>(width));
}

// One piece of a line as a 512-character line reader takes it: at most 511
// characters, the line feed and a carriage return before it removed. False
// when nothing could be read.
bool ReadPreviewPiece(std::FILE* pFile, std::string& piece)
{
    piece.clear();
    int ch = 0;
    bool any = false;
    while (static_cast<int>(piece.size()) < PREVIEW_PIECE_CHARS && (ch = std::getc(pFile)) != EOF)
    {
        any = true;
        if (ch == '\n')
            break;
        piece.push_back(static_cast<char>(ch));
    }
    if ((ch == '\n' || ch == EOF) && !piece.empty() && piece.back() == '\r')
        piece.pop_back();
    return any;
}
} // namespace

int ReadFixedLine(char* pszLine, int nWidth, std::FILE* pFile)
{
    if (!pszLine || !pFile || nWidth < 1)
        return 0;
    int nRead = 0;
    bool endOfLine = false;
    while (nRead < nWidth)
    {
        const int ch = std::getc(pFile);
        if (ch == EOF)
            break;
        if (ch == '\n' || (ch == '\r' && CarriageReturnEndsLine(pFile)))
        {
            endOfLine = true;
            break;
        }
        pszLine[nRead++] = static_cast<char>(ch);
    }
    if (nRead == 0 && !endOfLine)
        return 0;
    if (nRead == nWidth)
        SkipRestOfLine(pFile);
    for (int i = nRead; i < nWidth - 1; ++i)
        pszLine[i] = ' ';
    pszLine[nWidth - 1] = '\0';
    return std::ferror(pFile) ? 0 : 1;
}

char GetCharAtColumn(const char* pszLine, int nColumn)
{
    char field[2];
    CopyField(pszLine, nColumn, 1, field);
    return field[0];
}

double ReadDoubleField(const char* pszLine, int nColumn, int nWidth)
{
    double value = 0.0;
    return ScanDoublePrefix(NumberField(pszLine, nColumn, nWidth), value) ? value : 0.0;
}

bool ReadFiniteDoubleField(const char* pszLine, int nColumn, int nWidth, double& value, BlankField blank)
{
    const std::string field = NumberField(pszLine, nColumn, nWidth);
    value = 0.0;
    return ScanDoublePrefix(field, value) || (blank == BlankField::ReadsZero && IsBlankText(field));
}

bool ReadRequiredLongField(const char* pszLine, int nColumn, int nWidth, LONG& value)
{
    value = 0;
    return ScanLongPrefix(NumberField(pszLine, nColumn, nWidth), value);
}

bool StartsWithNumber(const char* pszLine, int nColumn, int nWidth)
{
    const std::string field = NumberField(pszLine, nColumn, nWidth);
    std::string_view rest(field);
    while (!rest.empty() && rest.front() == ' ')
        rest.remove_prefix(1);
    if (!rest.empty() && rest.front() == '+')
        rest.remove_prefix(1);
    double value = 0.0;
    // An out-of-range number still moves ptr past it.
    const auto result =
        std::from_chars(rest.data(), rest.data() + rest.size(), value, std::chars_format::general);
    return result.ptr != rest.data();
}

float ReadFloatField(const char* pszLine, int nColumn, int nWidth)
{
    double value = 0.0;
    if (!ScanDoublePrefix(NumberField(pszLine, nColumn, nWidth), value) || std::fabs(value) > FLT_MAX)
        return 0.0f;
    return static_cast<float>(value);
}

int ReadIntField(const char* pszLine, int nColumn, int nWidth)
{
    return ReadLongField(pszLine, nColumn, nWidth);
}

LONG ReadLongField(const char* pszLine, int nColumn, int nWidth)
{
    LONG value = 0;
    return ScanLongPrefix(NumberField(pszLine, nColumn, nWidth), value) ? value : 0;
}

char* ReadStringField(const char* pszLine, int nColumn, int nWidth, char* pszOutput, std::size_t nOutputSize)
{
    if (!pszOutput || nOutputSize == 0)
        return pszOutput;
    const std::size_t room = nOutputSize - 1;
    const int width =
        nWidth < 0 ? 0 : (static_cast<std::size_t>(nWidth) > room ? static_cast<int>(room) : nWidth);
    CopyField(pszLine, nColumn, width, pszOutput);
    return pszOutput;
}

CString GetFilePreview(std::FILE* pFile, bool bRuler)
{
    CString strPreview;
    std::string piece;
    for (int i = 0; i < PREVIEW_LINES; ++i)
    {
        if (!pFile || !ReadPreviewPiece(pFile, piece))
            piece.clear();
        if (i == 0 && bRuler)
        {
            const int length = std::clamp(static_cast<int>(piece.size()), RULER_MIN_LENGTH, RULER_LENGTH);
            strPreview += CString(std::string_view(TENS_RULER, static_cast<size_t>(length)));
            strPreview += "\r\n";
            strPreview += CString(std::string_view(UNITS_RULER, static_cast<size_t>(length)));
            strPreview += "\r\n";
        }
        strPreview += CString(piece);
        strPreview += "\r\n";
    }
    return strPreview;
}

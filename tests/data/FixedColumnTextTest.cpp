#include "data/FixedColumnText.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

namespace
{
struct MemFileCloser
{
    void operator()(std::FILE* pFile) const { std::fclose(pFile); }
};
using MemFile = std::unique_ptr<std::FILE, MemFileCloser>;

// A read-only stream over the text, as a file opened for reading would be.
MemFile OpenText(const std::string& text)
{
    std::FILE* pFile = std::tmpfile();
    std::fwrite(text.data(), 1, text.size(), pFile);
    std::rewind(pFile);
    return MemFile(pFile);
}

std::vector<std::string> ReadAllLines(const std::string& text, int nWidth)
{
    MemFile file = OpenText(text);
    std::vector<char> record(static_cast<size_t>(nWidth), 'x');
    std::vector<std::string> lines;
    while (ReadFixedLine(record.data(), nWidth, file.get()))
        lines.emplace_back(record.data());
    return lines;
}
} // namespace

TEST(ReadFixedLine, PadsCutsAndEndsLinesWithOrWithoutCarriageReturn)
{
    // Width 6: five characters are kept, shorter lines are blank-padded.
    const std::vector<std::string> lines = ReadAllLines("ab\r\n\nabcde\nabcdefgh\r\nlast", 6);
    EXPECT_EQ(lines, (std::vector<std::string>{"ab   ", "     ", "abcde", "abcde", "last "}));

    // A line of exactly width characters plus CRLF: the next call reads the next line.
    EXPECT_EQ(ReadAllLines("abcdef\r\nxy\n", 6), (std::vector<std::string>{"abcde", "xy   "}));
    // A lone carriage return inside a line is one of its characters.
    EXPECT_EQ(ReadAllLines("a\rb\n", 6), (std::vector<std::string>{"a\rb  "}));
}

TEST(ReadFixedLine, EndOfFileLeavesTheRecordAsItWas)
{
    MemFile empty = OpenText("");
    char record[8] = "keepme";
    EXPECT_EQ(ReadFixedLine(record, 8, empty.get()), 0);
    EXPECT_STREQ(record, "keepme");

    MemFile one = OpenText("12");
    EXPECT_EQ(ReadFixedLine(record, 8, one.get()), 1);
    EXPECT_STREQ(record, "12     ");
    EXPECT_EQ(ReadFixedLine(record, 8, one.get()), 0);
    EXPECT_STREQ(record, "12     ");
}

TEST(ReadFixedLine, ProgramWidthKeeps511Characters)
{
    const std::string longLine(600, '7');
    const std::string exact(511, '5');
    const std::vector<std::string> lines =
        ReadAllLines(longLine + "\n" + exact + "\nnext\n", FIXED_LINE_WIDTH);
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0], std::string(511, '7'));
    EXPECT_EQ(lines[1], exact);
    EXPECT_EQ(lines[2], "next" + std::string(507, ' '));
}

TEST(FixedFields, ScanTheStartOfTheField)
{
    // bFinite: whether a field that must hold a finite number (blank allowed) holds one.
    struct Case
    {
        const char* pszLine;
        int nColumn;
        int nWidth;
        LONG nLong;
        double dDouble;
        bool bFinite;
    };
    const Case cases[] = {
        {"        ", 1, 5, 0, 0.0, true},           // blanks
        {"abc12   ", 1, 5, 0, 0.0, false},          // a letter first
        {"  12ab  ", 1, 6, 12, 12.0, true},         // a number followed by letters
        {"12345678901234", 9, 3, 901, 901.0, true}, // columns 9 to 11
        {" -3.75e1", 1, 8, -3, -37.5, true},        // %d stops at the point
        {"+7      ", 1, 8, 7, 7.0, true},
        {"99999999999 ", 1, 12, 0, 99999999999.0, true}, // beyond 32 bits: no integer
        {"1e400   ", 1, 8, 1, 0.0, false},               // beyond a double: no number
        {"nan inf ", 1, 8, 0, 0.0, false},
        {"  -inf  ", 1, 8, 0, 0.0, false},
        {"   5", 3, 10, 5, 5.0, true}, // the field runs past the end of the line
        {"   5", 20, 3, 0, 0.0, true}, // the field lies wholly past the end
        {"5   ", 0, 2, 5, 5.0, true},  // column 0 reads a blank before the line
        {"5   ", 1, 0, 0, 0.0, true},  // empty field
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.pszLine);
        EXPECT_EQ(ReadLongField(c.pszLine, c.nColumn, c.nWidth), c.nLong);
        EXPECT_EQ(ReadIntField(c.pszLine, c.nColumn, c.nWidth), c.nLong);
        EXPECT_EQ(ReadDoubleField(c.pszLine, c.nColumn, c.nWidth), c.dDouble);
        EXPECT_EQ(ReadFloatField(c.pszLine, c.nColumn, c.nWidth), static_cast<float>(c.dDouble));
        double dValue = -1.0;
        EXPECT_EQ(ReadFiniteDoubleField(c.pszLine, c.nColumn, c.nWidth, dValue, BlankField::ReadsZero),
                  c.bFinite);
        EXPECT_EQ(dValue, c.dDouble);
    }
}

TEST(FixedFields, RequiredFieldsRefuseABlankAsWellAsWhatIsNoNumber)
{
    // A field a run cannot do without: a blank one (or one wholly past the
    // line) is refused as a word or a nan is; a number at its start is taken.
    // bNumber: whether the field starts with a number at all, finite or not.
    struct Case
    {
        const char* pszLine;
        int nColumn;
        int nWidth;
        bool bDouble;
        double dDouble;
        bool bLong;
        LONG nLong;
        bool bNumber;
    };
    const Case cases[] = {
        {"        ", 1, 5, false, 0.0, false, 0, false}, {"   5", 20, 3, false, 0.0, false, 0, false},
        {"IX IY IZ", 1, 3, false, 0.0, false, 0, false}, {"  nan   ", 1, 8, false, 0.0, false, 0, true},
        {" -inf   ", 1, 8, false, 0.0, false, 0, true},  {"1e400   ", 1, 8, false, 0.0, true, 1, true},
        {"  12ab  ", 1, 6, true, 12.0, true, 12, true},  {" -3.75e1", 1, 8, true, -37.5, true, -3, true},
        {"+7      ", 1, 8, true, 7.0, true, 7, true},    {"  0     ", 1, 8, true, 0.0, true, 0, true},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.pszLine);
        double dValue = -1.0;
        EXPECT_EQ(ReadFiniteDoubleField(c.pszLine, c.nColumn, c.nWidth, dValue, BlankField::Refused),
                  c.bDouble);
        EXPECT_EQ(dValue, c.dDouble);
        LONG nValue = -1;
        EXPECT_EQ(ReadRequiredLongField(c.pszLine, c.nColumn, c.nWidth, nValue), c.bLong);
        EXPECT_EQ(nValue, c.nLong);
        EXPECT_EQ(StartsWithNumber(c.pszLine, c.nColumn, c.nWidth), c.bNumber);
    }
}

TEST(FixedFields, WideFieldsReadOnlyTheir31FirstCharacters)
{
    const std::string line = std::string(31, ' ') + "42";
    EXPECT_EQ(ReadLongField(line.c_str(), 1, 40), 0);
    EXPECT_EQ(ReadLongField(line.c_str(), 3, 40), 42);
    EXPECT_EQ(ReadFloatField("1e39", 1, 4), 0.0f); // beyond a float
}

TEST(FixedFields, StringAndCharacterNeverReadPastTheLine)
{
    char output[8];
    EXPECT_STREQ(ReadStringField("abcdef", 2, 3, output, sizeof(output)), "bcd");
    EXPECT_STREQ(ReadStringField("abc", 2, 5, output, sizeof(output)), "bc   ");
    EXPECT_STREQ(ReadStringField("abcdefghijkl", 1, 20, output, sizeof(output)), "abcdefg");
    EXPECT_EQ(GetCharAtColumn("12", 1), '1');
    EXPECT_EQ(GetCharAtColumn("12", 3), ' ');
    EXPECT_EQ(GetCharAtColumn("12", 0), ' ');
}

TEST(FilePreview, TenLinesAfterRulersAsLongAsTheFirstLine)
{
    MemFile file = OpenText("first line is 20 chr\r\nsecond\nthird");
    const std::string preview = GetFilePreview(file.get(), true).str();
    const std::string tens = "         1         2         3         4         5";
    const std::string units = "12345678901234567890123456789012345678901234567890";
    std::string expected = tens + "\r\n" + units + "\r\n" + "first line is 20 chr\r\nsecond\r\nthird\r\n";
    for (int i = 0; i < 7; ++i)
        expected += "\r\n";
    EXPECT_EQ(preview, expected);

    MemFile plain = OpenText("a\nb\n");
    EXPECT_EQ(GetFilePreview(plain.get(), false).str(), "a\r\nb\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n");
}

TEST(FilePreview, LongLinesCountInPiecesAndRulersStopAt100)
{
    const std::string line(600, 'w');
    MemFile file = OpenText(line + "\nafter\n");
    const std::string preview = GetFilePreview(file.get(), true).str();
    const size_t firstBreak = preview.find("\r\n");
    EXPECT_EQ(firstBreak, 100u);
    const std::string expectedTail = std::string(511, 'w') + "\r\n" + std::string(89, 'w') + "\r\nafter\r\n";
    EXPECT_NE(preview.find(expectedTail), std::string::npos);
    // Two rulers and ten lines.
    size_t count = 0;
    for (size_t at = preview.find("\r\n"); at != std::string::npos; at = preview.find("\r\n", at + 2))
        ++count;
    EXPECT_EQ(count, 12u);
}

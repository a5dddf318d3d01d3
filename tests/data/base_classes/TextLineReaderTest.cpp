#include "data/base_classes/TextLineReader.h"

#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
struct EncodingCase
{
    const char* pszLabel;
    std::string bytes;
    TextLineReader::Encoding encoding;
    std::vector<std::string> lines;
};

std::vector<std::string> ReadAllLines(TextLineReader& reader)
{
    std::vector<std::string> lines;
    std::string line;
    while (reader.ReadLine(line))
        lines.push_back(line);
    return lines;
}
} // namespace

TEST(TextLineReader, GivesTheLinesAsUtf8WhateverTheFileWasSavedIn)
{
    using Encoding = TextLineReader::Encoding;
    const EncodingCase cases[] = {
        {"plain", "a\r\n\xC3\xA9\nlast", Encoding::Utf8, {"a", "\xC3\xA9", "last"}},
        {"UTF-8 mark",
         "\xEF\xBB\xBF"
         "a\n",
         Encoding::Utf8,
         {"a"}},
        // A mark alone: no line.
        {"UTF-8 mark only", "\xEF\xBB\xBF", Encoding::Utf8, {}},
        {"UTF-16 little-endian",
         std::string("\xFF\xFE"
                     "a\0\r\0\n\0\xE9\0\n\0",
                     12),
         Encoding::Utf16LittleEndian,
         {"a", "\xC3\xA9"}},
        {"UTF-16 big-endian",
         std::string("\xFE\xFF\0a\x91\xD1\0\n\xD8\x3E\xDE\xA8", 12),
         Encoding::Utf16BigEndian,
         {"a\xE9\x87\x91", "\xF0\x9F\xAA\xA8"}},
        // Unpaired surrogates and a lone last byte become replacement
        // characters; the unit after an unpaired high surrogate is kept.
        {"UTF-16 damaged",
         std::string("\xFF\xFE\x3E\xD8"
                     "b\0\xA8\xDE"
                     "c",
                     9),
         Encoding::Utf16LittleEndian,
         {"\xEF\xBF\xBD"
          "b\xEF\xBF\xBD\xEF\xBF\xBD"}},
        // NUL units stay in the line.
        {"UTF-16 NUL",
         std::string("\xFF\xFE\0\0x\0", 6),
         Encoding::Utf16LittleEndian,
         {std::string("\0x", 2)}},
    };
    for (const EncodingCase& c : cases)
    {
        SCOPED_TRACE(c.pszLabel);
        TempDir dir;
        TextLineReader reader;
        ASSERT_TRUE(reader.Open(dir.Write("text.txt", c.bytes)));
        EXPECT_EQ(reader.GetEncoding(), c.encoding);
        EXPECT_EQ(ReadAllLines(reader), c.lines);
    }
}

TEST(TextLineReader, OnlyRegularFilesOpen)
{
    TempDir dir;
    TextLineReader reader;
    EXPECT_FALSE(reader.Open(dir.File("missing.txt")));
    EXPECT_FALSE(reader.Open(CString(dir.Path().string())));
    EXPECT_FALSE(reader.Open("/dev/zero"));
    EXPECT_FALSE(reader.IsOpen());
}

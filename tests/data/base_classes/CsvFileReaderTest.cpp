#include "data/base_classes/CsvFileReader.h"

#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>
#include <vector>

namespace
{
constexpr double kReaderDefault = -999.0;
constexpr double kMissingCoordinate = -999999999.0;
constexpr double kAssayMissing = -999.0;

std::string Fixture(const char* name)
{
    return std::string(VELTRIX_FIXTURES) + "/flatfile/" + name;
}

// One row read the way a composite import reads it: the name, then X, Y, Z and
// the assays, an unreadable cell taking the missing value of its column.
struct ReadRow
{
    std::string name;
    std::vector<double> values;
};

ReadRow ReadCompositeRow(FlatFileReader& reader, int nAssays)
{
    ReadRow row;
    row.name = reader.getString();
    for (int i = 0; i < 3 + nAssays; ++i)
    {
        const double missing = i < 3 ? kMissingCoordinate : kAssayMissing;
        row.values.push_back(reader.isDouble() ? reader.getDouble(kReaderDefault) : missing);
    }
    EXPECT_FALSE(reader.inError());
    return row;
}

std::vector<std::string> ReadAllStrings(FlatFileReader& reader)
{
    std::vector<std::string> cells;
    const int count = reader.countColumns();
    for (int i = 0; i < count; ++i)
        cells.push_back(reader.getString());
    return cells;
}
} // namespace

// A reader over a text written for the test, standing past its header row.
class CsvText : public testing::Test
{
protected:
    CsvFileReader& OpenPastHeader(const std::string& text)
    {
        m_reader = std::make_unique<CsvFileReader>(m_folder.Write("table.csv", text).GetString());
        EXPECT_TRUE(m_reader->readLine());
        return *m_reader;
    }

private:
    TempDir m_folder;
    std::unique_ptr<CsvFileReader> m_reader;
};

// The same table saved three ways: commas with a blank line, semicolons with
// carriage returns and a byte-order mark, tabs without a final line feed; each
// read with its own separator.
struct SavedForm
{
    const char* pszFile;
    char chSeparator;
};

void PrintTo(const SavedForm& form, std::ostream* os)
{
    *os << form.pszFile;
}

class CsvFileReaderFixture : public testing::TestWithParam<SavedForm>
{
};

TEST_P(CsvFileReaderFixture, ReadsHeaderQuotesEmptyCellsAndUnreadableNumbers)
{
    CsvFileReader reader(Fixture(GetParam().pszFile).c_str(), GetParam().chSeparator);
    ASSERT_TRUE(reader.isOpen());

    ASSERT_TRUE(reader.readLine());
    EXPECT_EQ(ReadAllStrings(reader), (std::vector<std::string>{"Name", "X", "Y", "Z", "Au, g/t", "Cu"}));

    ASSERT_TRUE(reader.readLine());
    ASSERT_EQ(reader.countColumns(), 6);
    ReadRow row = ReadCompositeRow(reader, 2);
    EXPECT_EQ(row.name, "DH-1 \"north\"");
    EXPECT_EQ(row.values, (std::vector<double>{100.5, 200.0, 10.0, 1.25, 0.3}));

    ASSERT_TRUE(reader.readLine());
    ASSERT_EQ(reader.countColumns(), 6);
    row = ReadCompositeRow(reader, 2);
    EXPECT_EQ(row.name, "DH-2");
    EXPECT_EQ(row.values,
              (std::vector<double>{101.0, kMissingCoordinate, 12.0, kAssayMissing, kAssayMissing}));

    ASSERT_TRUE(reader.readLine());
    row = ReadCompositeRow(reader, 2);
    EXPECT_EQ(row.name, "DH-3, deep");
    EXPECT_EQ(row.values, (std::vector<double>{100.0, -5.5, kMissingCoordinate, 7.0, 0.4}));

    EXPECT_FALSE(reader.readLine());
    EXPECT_EQ(reader.countColumns(), 0);
    EXPECT_FALSE(reader.inError());
}

INSTANTIATE_TEST_SUITE_P(SavedForms, CsvFileReaderFixture,
                         testing::Values(SavedForm{"composites_comma.csv", ','},
                                         SavedForm{"composites_semicolon_crlf_bom.csv", ';'},
                                         SavedForm{"composites_tab.txt", '\t'}));

struct SeparatorCase
{
    const char* text;
    char given;
    std::vector<std::string> header;
};

void PrintTo(const SeparatorCase& separatorCase, std::ostream* os)
{
    *os << testing::PrintToString(std::string(separatorCase.text)) << " split at "
        << testing::PrintToString(separatorCase.given);
}

class CsvFileReaderSeparator : public testing::TestWithParam<SeparatorCase>
{
};

TEST_P(CsvFileReaderSeparator, SeparatorGivenSplitsEveryRow)
{
    TempDir folder;
    const std::string path = folder.Write("table.csv", GetParam().text).str();
    CsvFileReader reader(path.c_str(), GetParam().given);
    ASSERT_TRUE(reader.readLine());
    EXPECT_EQ(ReadAllStrings(reader), GetParam().header);
    ASSERT_TRUE(reader.readLine());
    EXPECT_EQ(reader.countColumns(), static_cast<int>(GetParam().header.size()));
}

INSTANTIATE_TEST_SUITE_P(
    Headers, CsvFileReaderSeparator,
    testing::Values(SeparatorCase{"a,b,c\n1,2,3\n", ',', {"a", "b", "c"}},
                    SeparatorCase{"a;b;c\n1;2;3\n", ';', {"a", "b", "c"}},
                    SeparatorCase{"a\tb\tc\n1\t2\t3\n", '\t', {"a", "b", "c"}},
                    SeparatorCase{"a b c\n1 2 3\n", ' ', {"a", "b", "c"}},
                    // Other separators are text, however many.
                    SeparatorCase{"a;b;c\n1;2;3\n", ',', {"a;b;c"}},
                    SeparatorCase{"a\tb\tc\n1\t2\t3\n", ',', {"a\tb\tc"}},
                    SeparatorCase{"Name,Au;Cu;Ag;Zn,Pb\nx,1,2\n", ',', {"Name", "Au;Cu;Ag;Zn", "Pb"}},
                    SeparatorCase{"Name;Au, ppm;Cu\nx;1;2\n", ';', {"Name", "Au, ppm", "Cu"}},
                    // Separators inside quotes do not count.
                    SeparatorCase{"\"a;b;c\",d\n1,2\n", ',', {"a;b;c", "d"}},
                    SeparatorCase{"a;b,c\n1;2,3\n", ';', {"a", "b,c"}},
                    SeparatorCase{"Name\nx\n", ',', {"Name"}}));

TEST_F(CsvText, QuotedCellMaySpanLines)
{
    CsvFileReader& reader = OpenPastHeader("Name,Note\n\"DH-1\",\"first line\r\nsecond, line\"\nDH-2,x\n");
    ASSERT_TRUE(reader.readLine());
    EXPECT_EQ(ReadAllStrings(reader), (std::vector<std::string>{"DH-1", "first line\nsecond, line"}));
    ASSERT_TRUE(reader.readLine());
    EXPECT_EQ(ReadAllStrings(reader), (std::vector<std::string>{"DH-2", "x"}));
    EXPECT_FALSE(reader.readLine());
}

TEST_F(CsvText, QuoteInsideAnUnquotedCellIsText)
{
    CsvFileReader& reader = OpenPastHeader("Name,Size\nDH 6\",2\nDH-2,3\n");
    ASSERT_TRUE(reader.readLine());
    EXPECT_EQ(ReadAllStrings(reader), (std::vector<std::string>{"DH 6\"", "2"}));
    ASSERT_TRUE(reader.readLine());
    EXPECT_EQ(ReadAllStrings(reader), (std::vector<std::string>{"DH-2", "3"}));
}

// Each row has its own cells, however many the row before had, and text after a
// closing quote, quotes included, belongs to the cell up to the separator.
TEST_F(CsvText, EachRowHasItsOwnCells)
{
    CsvFileReader& reader =
        OpenPastHeader("h\nlong cell text one,two,three\n\"ab\"cd\"e,,\"\"\nx\n\"q,\"\"r\"\"\",tail\n");
    ASSERT_TRUE(reader.readLine());
    EXPECT_EQ(ReadAllStrings(reader), (std::vector<std::string>{"long cell text one", "two", "three"}));
    ASSERT_TRUE(reader.readLine());
    EXPECT_EQ(ReadAllStrings(reader), (std::vector<std::string>{"abcd\"e", "", ""}));
    ASSERT_TRUE(reader.readLine());
    EXPECT_EQ(ReadAllStrings(reader), (std::vector<std::string>{"x"}));
    ASSERT_TRUE(reader.readLine());
    EXPECT_EQ(ReadAllStrings(reader), (std::vector<std::string>{"q,\"r\"", "tail"}));
    EXPECT_FALSE(reader.readLine());
    EXPECT_EQ(reader.countColumns(), 0);
}

TEST_F(CsvText, NumberTestMovesOnOnlyWhenItFails)
{
    CsvFileReader& reader = OpenPastHeader("h\n1.5,x,7,2.5,99999999999,-12\n");
    ASSERT_TRUE(reader.readLine());
    EXPECT_TRUE(reader.isDouble());
    EXPECT_TRUE(reader.isDouble()); // still the same cell
    EXPECT_EQ(reader.getDouble(0.0), 1.5);
    EXPECT_FALSE(reader.isDouble()); // "x", passed over
    EXPECT_TRUE(reader.isLong());
    EXPECT_EQ(reader.getLong(0), 7);
    EXPECT_FALSE(reader.isLong()); // 2.5 is no whole number
    EXPECT_FALSE(reader.isLong()); // beyond 32 bits
    EXPECT_EQ(reader.getLong(0), -12);
    EXPECT_FALSE(reader.inError());
}

TEST_F(CsvText, GetOfAnUnreadableCellGivesTheDefaultAndMovesOn)
{
    CsvFileReader& reader = OpenPastHeader("h\nabc,inf,,4\n");
    ASSERT_TRUE(reader.readLine());
    EXPECT_EQ(reader.getDouble(-999.0), -999.0);
    EXPECT_EQ(reader.getDouble(-1.0), -1.0);
    EXPECT_EQ(reader.getLong(-5), -5);
    EXPECT_EQ(reader.getDouble(0.0), 4.0);
    EXPECT_FALSE(reader.inError());
}

TEST_F(CsvText, ReadingPastTheRowIsAnErrorThatTheNextRowClears)
{
    CsvFileReader& reader = OpenPastHeader("a,b\n1\n2,3\n");
    ASSERT_TRUE(reader.readLine());
    EXPECT_EQ(reader.getDouble(0.0), 1.0);
    EXPECT_FALSE(reader.inError());
    EXPECT_FALSE(reader.isDouble());
    EXPECT_TRUE(reader.inError());
    EXPECT_STREQ(reader.getString(), "");
    ASSERT_TRUE(reader.readLine());
    EXPECT_FALSE(reader.inError());
    EXPECT_EQ(reader.getDouble(0.0), 2.0);
}

TEST(CsvFileReader, FileThatCannotBeOpenedReadsNothingAndSaysSo)
{
    TempDir folder;
    for (const std::string& path : {folder.File("absent.csv").str(), folder.Path().string()})
    {
        CsvFileReader reader(path.c_str());
        EXPECT_FALSE(reader.isOpen());
        EXPECT_TRUE(reader.inError());
        EXPECT_EQ(reader.readError().text(), "Error Opening File " + path);
        EXPECT_FALSE(reader.readLine());
        EXPECT_EQ(reader.countColumns(), 0);
        EXPECT_TRUE(reader.inError());
        EXPECT_FALSE(reader.isDouble());
        EXPECT_EQ(reader.getDouble(-999.0), -999.0);
    }
}

TEST(CsvFileReader, EmptyFileHasNoRows)
{
    TempDir folder;
    const std::string path = folder.Write("empty.csv", "\n  \n").str();
    CsvFileReader reader(path.c_str());
    EXPECT_TRUE(reader.isOpen());
    EXPECT_FALSE(reader.readLine());
    EXPECT_EQ(reader.countColumns(), 0);
    EXPECT_FALSE(reader.inError());
}

TEST(CsvFileReader, ByteOrderMarkOnABlankFirstLineIsNoRow)
{
    TempDir folder;
    const std::string path = folder.Write("bom.csv", "\xEF\xBB\xBF\nName;X\n").str();
    CsvFileReader reader(path.c_str(), ';');
    ASSERT_TRUE(reader.readLine());
    EXPECT_EQ(ReadAllStrings(reader), (std::vector<std::string>{"Name", "X"}));
}

TEST_F(CsvText, RowWithNulBytesHasAtLeastTheCellsOfTheFirstRow)
{
    CsvFileReader& reader = OpenPastHeader(std::string("a,b,c\n\0\0\n1,\0,3\n1\n", 16));
    ASSERT_TRUE(reader.readLine());
    EXPECT_EQ(reader.countColumns(), 3);
    EXPECT_STREQ(reader.getString(), "");
    EXPECT_FALSE(reader.isDouble());
    EXPECT_FALSE(reader.isDouble());
    EXPECT_FALSE(reader.inError());
    ASSERT_TRUE(reader.readLine());
    EXPECT_EQ(reader.countColumns(), 3);
    EXPECT_EQ(reader.getDouble(0.0), 1.0);
    EXPECT_FALSE(reader.isDouble());
    EXPECT_EQ(reader.getDouble(0.0), 3.0);
    // A short row without NUL bytes stays short.
    ASSERT_TRUE(reader.readLine());
    EXPECT_EQ(reader.countColumns(), 1);
}

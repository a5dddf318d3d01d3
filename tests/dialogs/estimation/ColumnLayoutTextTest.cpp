#include "dialogs/estimation/ColumnLayoutText.h"

#include "data/ColumnLayout.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
CArray<LONG, LONG> Longs(std::initializer_list<LONG> values)
{
    CArray<LONG, LONG> array;
    for (LONG value : values)
        array.Add(value);
    return array;
}

// The character of a 1-based column.
char At(const CString& strText, int nColumn)
{
    return strText.str().at(static_cast<size_t>(nColumn - 1));
}
} // namespace

TEST(OutputRulers, TensRulerWritesEachTenAtItsColumnAndUnitsRepeatTheDigits)
{
    const CString tens = OutputTensRuler();
    const CString units = OutputUnitsRuler();
    ASSERT_EQ(tens.GetLength(), 200);
    ASSERT_EQ(units.GetLength(), 200);
    EXPECT_EQ(tens.Left(11), CString("         1 "));
    EXPECT_EQ(At(tens, 90), '9');
    EXPECT_EQ(tens.Mid(99, 3), CString("10 "));
    EXPECT_EQ(tens.Mid(189, 2), CString("19"));
    EXPECT_EQ(tens.Right(9), CString(std::string(9, ' '))); // "20" would need column 201
    std::string expectedUnits;
    for (int i = 0; i < 20; ++i)
        expectedUnits += "1234567890";
    EXPECT_EQ(units.str(), expectedUnits);
}

TEST(ColumnPattern, MarksCoveredColumnsOnceAndOverlapsWithAQuestionMark)
{
    struct Case
    {
        const char* pszName;
        std::initializer_list<LONG> positions, lengths;
        const char* pszStart; // the pattern's first columns
        int nLastColumn;      // and the mark of the last one
        char lastMark;
    };
    const Case cases[] = {
        {"overlap at column 6", {1, 4, 6}, {3, 3, 2}, "*****?*---", 200, '-'},
        {"field running past the ruler", {199}, {5}, "----------", 200, '*'},
        {"position 0 marks column 1 twice", {0}, {2}, "?---------", 200, '-'},
        {"position -1 counts from column 1", {-1}, {3}, "?---------", 200, '-'},
        {"zero width marks nothing", {5}, {0}, "----------", 200, '-'},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.pszName);
        const CString pattern = ColumnPattern(Longs(c.positions), Longs(c.lengths));
        ASSERT_EQ(pattern.GetLength(), 200);
        EXPECT_EQ(pattern.Left(10), CString(c.pszStart));
        EXPECT_EQ(At(pattern, c.nLastColumn), c.lastMark);
    }
    EXPECT_EQ(At(ColumnPattern(Longs({199}), Longs({5})), 199), '*');
}

TEST(SelectionColumns, EachEndCountsFromTheStartOfItsOwnLine)
{
    const CString text("abcdefghij\r\n0123456789012345\nxyz");
    EXPECT_EQ(ColumnInLine(text, 4), 4);
    EXPECT_EQ(ColumnInLine(text, 12 + 12), 12); // line 2 starts after "\r\n" at offset 12
    EXPECT_EQ(ColumnInLine(text, 12), 0);
    EXPECT_EQ(ColumnInLine(text, 29 + 2), 2);
    EXPECT_EQ(ColumnInLine(text, 0), 0);

    // From offset 4 of one line to offset 12 of another: position 5, length 8.
    LONG nPosition = -7, nLength = -7;
    ASSERT_TRUE(SelectionToField(ColumnInLine(text, 4), ColumnInLine(text, 24), nPosition, nLength));
    EXPECT_EQ(nPosition, 5);
    EXPECT_EQ(nLength, 8);
    // Columns 11 to 20: offsets 10 up to 20.
    ASSERT_TRUE(SelectionToField(10, 20, nPosition, nLength));
    EXPECT_EQ(nPosition, 11);
    EXPECT_EQ(nLength, 10);
    for (const auto& [nStart, nEnd] : std::vector<std::pair<int, int>>{{0, 0}, {6, 6}, {9, 3}})
    {
        EXPECT_FALSE(SelectionToField(nStart, nEnd, nPosition, nLength));
        EXPECT_EQ(nPosition, 11);
        EXPECT_EQ(nLength, 10);
    }
}

TEST(LayoutFieldRules, DecimalsFollowTheFirstFourCharactersAndRequiredNamesNeedALength)
{
    for (const char* pszName :
         {"Name", "IX (Column)", "IY (Row)", "IZ (Bench)", "Number of Samples", "Envelope"})
        EXPECT_FALSE(FieldTakesDecimals(pszName)) << pszName;
    for (const char* pszName : {"Grade Cu", "Nam", "name", "Estimate", "IX", "X Coordinate"})
        EXPECT_TRUE(FieldTakesDecimals(pszName)) << pszName;

    for (const char* pszName : {"IX (Column)", "IY (Row)", "IZ (Bench)", "X Coordinate", "Y Coordinate",
                                "Z Coordinate", "Elevation"})
        EXPECT_TRUE(FieldNeedsLength(pszName)) << pszName;
    for (const char* pszName : {"Variable #1", "x coordinate", "Elevation ", "Local Mean"})
        EXPECT_FALSE(FieldNeedsLength(pszName)) << pszName;

    CArray<CString> names;
    for (const char* pszName : {"Variable #1", "X Coordinate", "Elevation"})
        names.Add(pszName);
    EXPECT_EQ(FirstFieldWithoutLength(names, Longs({0, 10, 10})), -1);
    EXPECT_EQ(FirstFieldWithoutLength(names, Longs({0, 0, 0})), 1);
    EXPECT_EQ(FirstFieldWithoutLength(names, Longs({3, 10, 0})), 2);
}

TEST(TakeEditedLayout, EveryArrayTakesTheFieldCountAndNewDecimalsAreZero)
{
    ColumnLayout layout = ColumnLayout::DefaultBlockFile();
    layout.m_anDecimals[0] = 4;
    layout.m_anDecimals.SetSize(1); // as a damaged project may hold it
    CArray<CString> names;
    for (const char* pszName : {"IX (Column)", "IY (Row)", "IZ (Bench)", "Grade"})
        names.Add(pszName);
    TakeEditedLayout(layout, names, Longs({2, 5, 8, 11}), Longs({3, 3, 3, 8}));
    EXPECT_EQ(layout.m_astrNames, names);
    EXPECT_EQ(layout.m_anPositions, Longs({2, 5, 8, 11}));
    EXPECT_EQ(layout.m_anLengths, Longs({3, 3, 3, 8}));
    EXPECT_EQ(layout.m_anDecimals, Longs({4, 0, 0, 0}));

    // Fewer positions than names still leave four arrays of one size.
    TakeEditedLayout(layout, names, Longs({1}), Longs({1, 2}));
    EXPECT_EQ(layout.m_anPositions, Longs({1, 0, 0, 0}));
    EXPECT_EQ(layout.m_anLengths, Longs({1, 2, 0, 0}));
    EXPECT_EQ(layout.m_anDecimals.GetSize(), 4);
}

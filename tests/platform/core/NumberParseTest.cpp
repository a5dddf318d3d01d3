#include "platform/core/NumberParse.h"

#include <gtest/gtest.h>

TEST(NumberParse, DoublesReadableAndUnreadable)
{
    const struct
    {
        const char* text;
        bool prefixOk;
        double prefixValue;
        bool wholeOk;
    } cases[] = {
        {"12.5", true, 12.5, true}, {"  -3e2  ", true, -300.0, true},
        {"+.5", true, 0.5, true},   {"12abc", true, 12.0, false},
        {"", false, 0, false},      {"   ", false, 0, false},
        {"abc", false, 0, false},   {"nan", false, 0, false},
        {"inf", false, 0, false},   {"-Infinity", false, 0, false},
        {"1e400", false, 0, false}, {"+-1", false, 0, false},
    };
    for (const auto& c : cases)
    {
        double value = -7.0;
        EXPECT_EQ(ScanDoublePrefix(c.text, value), c.prefixOk) << c.text;
        const double expected = c.prefixOk ? c.prefixValue : -7.0;
        EXPECT_DOUBLE_EQ(value, expected) << c.text;
        double whole = 0.0;
        EXPECT_EQ(ParseDouble(c.text, whole), c.wholeOk) << c.text;
    }
}

TEST(NumberParse, LongsRefuseValuesBeyond32Bits)
{
    const struct
    {
        const char* text;
        bool ok;
        LONG value;
    } cases[] = {
        {"42", true, 42},
        {" -7 ", true, -7},
        {"2147483647", true, 2147483647},
        {"-2147483648", true, -2147483647 - 1},
        {"2147483648", false, 0},
        {"99999999999999999999", false, 0},
        {"x1", false, 0},
    };
    for (const auto& c : cases)
    {
        LONG value = 0;
        EXPECT_EQ(ParseLong(c.text, value), c.ok) << c.text;
        if (c.ok)
        {
            EXPECT_EQ(value, c.value) << c.text;
        }
    }
    LONG value = 0;
    EXPECT_TRUE(ScanLongPrefix("12ab", value));
    EXPECT_EQ(value, 12);
}

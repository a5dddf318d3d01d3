#include "platform/core/GroupedNumber.h"

#include <gtest/gtest.h>

TEST(GroupedNumber, CommasSplitTheDigitsInThreesFromTheRight)
{
    const struct
    {
        long long nValue;
        const char* pszText;
    } cases[] = {
        {0, "0"},
        {7, "7"},
        {999, "999"},
        {1000, "1,000"},
        {65856, "65,856"},
        {100000, "100,000"},
        {1234567, "1,234,567"},
        {-1000, "-1,000"},
        {-999, "-999"},
        {-9223372036854775807LL - 1, "-9,223,372,036,854,775,808"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(GroupedNumber(c.nValue).str(), c.pszText) << c.nValue;
}

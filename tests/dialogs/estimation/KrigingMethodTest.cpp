#include "dialogs/estimation/KrigingMethod.h"

#include <gtest/gtest.h>

namespace
{
using M = KrigingMethodChoice;

struct Row
{
    const char* pszPage;
    int nMethod;
    int bLognormal;
    int nVariant;
    int nType;
    BOOL bSimple;
};

// The page's eight choices and what the settings store for each.
constexpr Row kRows[] = {
    {"Ordinary", M::Ordinary, 0, M::Regular, 0, 0},
    {"Simple", M::Simple, 0, M::Regular, 0, 1},
    {"Ordinary, Lognormal", M::Ordinary, 1, M::Regular, 1, 0},
    {"Simple, Lognormal", M::Simple, 1, M::Regular, 1, 1},
    {"Co-Kriging", M::Cokriging, 0, M::Regular, 2, 0},
    {"Indicator", M::Indicator, 0, M::Regular, 3, 0},
    {"Median Indicator, Regular", M::MedianIndicator, 0, M::Regular, 5, 0},
    {"Median Indicator, Nested", M::MedianIndicator, 0, M::Nested, 6, 0},
};
} // namespace

TEST(KrigingMethod, EachChoiceStoresItsTypeAndFlagAndShowsAgainAsItWas)
{
    for (const Row& row : kRows)
    {
        const M choice{row.nMethod, row.bLognormal, row.nVariant};
        int nType = -9;
        BOOL bSimple = -9;
        StoreKrigingMethod(choice, nType, bSimple);
        EXPECT_EQ(nType, row.nType) << row.pszPage;
        EXPECT_EQ(bSimple, row.bSimple) << row.pszPage;

        // Shown over a page whose variant differs, so that only the stored type can set it.
        M shown{-1, 1, row.nVariant == M::Nested ? M::Regular : M::Nested};
        if (row.nType != 5 && row.nType != 6)
            shown.nVariant = row.nVariant;
        ShowKrigingMethod(row.nType, row.bSimple, shown);
        EXPECT_EQ(shown.nMethod, row.nMethod) << row.pszPage;
        EXPECT_EQ(shown.bLognormal, row.bLognormal) << row.pszPage;
        EXPECT_EQ(shown.nVariant, row.nVariant) << row.pszPage;
    }
}

TEST(KrigingMethod, LognormalLeftTickedCountsOnlyWithOrdinaryAndSimple)
{
    const struct
    {
        int nMethod;
        int nVariant;
        int nType;
    } cases[] = {{M::Cokriging, M::Regular, 2},
                 {M::Indicator, M::Regular, 3},
                 {M::MedianIndicator, M::Regular, 5},
                 {M::MedianIndicator, M::Nested, 6}};
    for (const auto& c : cases)
    {
        int nType = -9;
        BOOL bSimple = -9;
        StoreKrigingMethod(M{c.nMethod, 1, c.nVariant}, nType, bSimple);
        EXPECT_EQ(nType, c.nType) << c.nMethod;
        EXPECT_EQ(bSimple, 0) << c.nMethod;
    }
}

TEST(KrigingMethod, ShowingTakesTheSimpleFlagBeforeTheTypeAndKeepsTheVariantOfOtherTypes)
{
    M choice{-1, 0, M::Nested};
    ShowKrigingMethod(3, 1, choice);
    EXPECT_EQ(choice.nMethod, M::Simple);
    EXPECT_EQ(choice.nVariant, M::Nested);

    // An unused code shows no known radio and goes back as it came.
    ShowKrigingMethod(7, 0, choice);
    EXPECT_EQ(choice.nMethod, 7);
    int nType = 0;
    BOOL bSimple = 1;
    StoreKrigingMethod(choice, nType, bSimple);
    EXPECT_EQ(nType, 7);
    EXPECT_EQ(bSimple, 0);
}

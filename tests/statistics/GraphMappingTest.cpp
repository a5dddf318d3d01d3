#include "statistics/GraphMapping.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

TEST(GraphMapping, CoordinatesAreTruncatedTowardZeroAndKeptWithinIntegers)
{
    struct
    {
        double dValue;
        LONG nExpected;
    } const cases[] = {
        {2.7, 2},
        {-2.7, -2},
        {28000.5, 28000},
        {1e300, 1000000000},
        {-std::numeric_limits<double>::infinity(), -1000000000},
        {std::numeric_limits<double>::quiet_NaN(), 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(TruncatedCoordinate(c.dValue), c.nExpected) << c.dValue;
}

TEST(GraphMapping, TheViewsSmallestValuesLieOnTheOriginAndYGrowsDownwards)
{
    // 4 data units per logical unit in X, 0.5 in Y.
    const GraphMapping mapping{100.0, 10.0, 4.0, 0.5, 4000, 28000};
    EXPECT_EQ(mapping.X(100.0), 4000);
    EXPECT_EQ(mapping.Y(10.0), 28000);
    EXPECT_EQ(mapping.X(141.0), 4010); // 10.25 units, + 0.5, truncated
    EXPECT_EQ(mapping.X(143.0), 4011); // 10.75 units
    EXPECT_EQ(mapping.Y(20.0), 27980);
    EXPECT_EQ(mapping.Y(5.0), 28010);
}

TEST(LogarithmicScale, SpreadsTheDecadesOfItsWindowEvenlyAndHasNoScaleWithoutOne)
{
    // Three decades over 3000 units: 1000 units each.
    const LogarithmicScale scale(0.1, 100.0, 3000.0);
    EXPECT_DOUBLE_EQ(*scale.PositionOfLog10(-1.0), 0.0);
    EXPECT_DOUBLE_EQ(*scale.PositionOfLog10(std::log10(5.0)), 1000.0 * (1.0 + std::log10(5.0)));
    EXPECT_DOUBLE_EQ(*scale.PositionOfLog10(3.0), 4000.0);
    EXPECT_DOUBLE_EQ(*scale.PositionOfLog10(-2.0), -1000.0);

    EXPECT_FALSE(LogarithmicScale(10.0, 10.0, 3000.0).PositionOfLog10(1.0));
    EXPECT_FALSE(LogarithmicScale(10.0, 1.0, 3000.0).PositionOfLog10(0.5));
    EXPECT_FALSE(LogarithmicScale(1.0, 0.0, 3000.0).PositionOfLog10(0.5));
}

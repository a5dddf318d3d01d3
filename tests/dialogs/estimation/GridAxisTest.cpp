#include "dialogs/estimation/GridAxis.h"

#include <gtest/gtest.h>

namespace
{

GridAxis Axis(double origin, double size, double start, double end)
{
    GridAxis axis;
    axis.origin = origin;
    axis.size = size;
    axis.start = start;
    axis.end = end;
    return axis;
}

TEST(GridAxis, IndicesFromCoordinatesTable)
{
    struct Case
    {
        double origin, size, start, end;
        bool isZ;
        long startIndex, endIndex;
        double endAfter;
    };
    const Case cases[] = {
        {100, 10, 125, 200, false, 4, 11, 200},    // ceil(2.5) + 1, ceil(10) + 1
        {100, 10, 130, 130, false, 4, 4, 130},     // exactly on a centre: that block
        {100, 10, 130.001, 150, false, 5, 6, 150}, // just above a centre: the next block
        {100, 10, 150, 120, false, 6, 6, 150},     // ending below starting moves up to it
        {500, -10, 480, 455, true, 3, 5, 455},     // downward: floor(2) + 1, floor(4.5) + 1
        {500, -5, 480, 490, true, 5, 5, 480},      // downward: ending above starting moves down
        {500, 10, 520, 510, true, 3, 3, 520},      // Z with a positive size rises like X
    };
    for (const Case& c : cases)
    {
        GridAxis axis = Axis(c.origin, c.size, c.start, c.end);
        UpdateAxisIndices(axis, AxisRunsDownward(axis, c.isZ));
        EXPECT_EQ(axis.startIndex, c.startIndex) << c.origin << " " << c.size << " " << c.start;
        EXPECT_EQ(axis.endIndex, c.endIndex) << c.origin << " " << c.size << " " << c.end;
        EXPECT_DOUBLE_EQ(axis.end, c.endAfter);
    }
}

TEST(GridAxis, CoordinatesFromIndicesRaiseAnEndingIndexBelowTheStartingOne)
{
    GridAxis axis = Axis(100, 10, 0, 0);
    axis.startIndex = 4;
    axis.endIndex = 5;
    UpdateAxisCoords(axis);
    EXPECT_DOUBLE_EQ(axis.start, 130);
    EXPECT_DOUBLE_EQ(axis.end, 140);

    axis.endIndex = 2;
    UpdateAxisCoords(axis);
    EXPECT_EQ(axis.endIndex, 4);
    EXPECT_DOUBLE_EQ(axis.end, 130);

    GridAxis down = Axis(500, -10, 0, 0);
    down.startIndex = 3;
    down.endIndex = 5;
    UpdateAxisCoords(down);
    EXPECT_DOUBLE_EQ(down.start, 480);
    EXPECT_DOUBLE_EQ(down.end, 460);
}

TEST(GridAxis, OriginRuleMovesTheExtentOntoTheOriginUpwardsAndDownwards)
{
    GridAxis axis = Axis(100, 10, 50, 80);
    ApplyAxisOriginRule(axis, false);
    EXPECT_DOUBLE_EQ(axis.start, 100);
    EXPECT_DOUBLE_EQ(axis.end, 100);

    GridAxis inside = Axis(100, 10, 120, 200);
    ApplyAxisOriginRule(inside, false);
    EXPECT_DOUBLE_EQ(inside.start, 120);
    EXPECT_DOUBLE_EQ(inside.end, 200);

    GridAxis down = Axis(500, -10, 520, 510);
    ApplyAxisOriginRule(down, true);
    EXPECT_DOUBLE_EQ(down.start, 500);
    EXPECT_DOUBLE_EQ(down.end, 500);

    GridAxis downInside = Axis(500, -10, 480, 400);
    ApplyAxisOriginRule(downInside, true);
    EXPECT_DOUBLE_EQ(downInside.start, 480);
    EXPECT_DOUBLE_EQ(downInside.end, 400);
}

TEST(GridAxis, AZeroSizeOrAHugeCoordinateGivesNoUndefinedIndex)
{
    GridAxis zero = Axis(0, 0, 10, 20);
    zero.startIndex = 2;
    zero.endIndex = 3;
    UpdateAxisIndices(zero, false);
    EXPECT_EQ(zero.startIndex, 2);
    EXPECT_EQ(zero.endIndex, 3);

    GridAxis huge = Axis(0, 0.01, 0, 1e300);
    UpdateAxisIndices(huge, false);
    EXPECT_EQ(huge.startIndex, 1);
    EXPECT_GT(huge.endIndex, 1000000); // left for the page's range check to refuse
}

} // namespace

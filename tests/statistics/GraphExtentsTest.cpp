#include "statistics/GraphExtents.h"

#include "data/Direction.h"

#include <gtest/gtest.h>

namespace
{
struct OrderingCase
{
    double dMinX, dMaxX, dMinY, dMaxY;
    GraphWindow expected;
};

// A direction of nNbLags lags of dLag whose graph points of kind 1 and assay 0
// are the given variogram values; the other kinds and assays hold none.
Direction DirectionWithPoints(LONG nNbLags, double dLag, std::initializer_list<double> values)
{
    Direction direction(1);
    direction.m_nNbLags = nNbLags;
    direction.m_dLag = dLag;
    direction.m_aGraphPoints.SetSize(Direction::kNbKinds);
    for (CArray<Direction::PointList>& assays : direction.m_aGraphPoints)
        assays.SetSize(1);
    double dDistance = 0.0;
    for (double value : values)
        direction.m_aGraphPoints[1][0].Add(DPoint3D(dDistance += dLag, value, 0.0));
    return direction;
}
} // namespace

TEST(GraphExtents, OrderingKeepsAWindowOfAtLeastTheSmallestWidth)
{
    const double e = kSmallestAxisWidth;
    const OrderingCase cases[] = {
        {0, 100, 0, 10, {0, 0, 100, 10}},
        // Equal limits: the window starts at the value and is e wide.
        {5, 5, 5, 5, {5, 5, 5 + e, 5 + e}},
        // Reversed limits: from the maximum + e to the minimum + e.
        {10, 5, 10, 5, {5 + e, 5 + e, 10 + e, 10 + e}},
        // Limits closer than e are widened from the minimum.
        {1, 1 + e / 2, 2, 2 + e / 4, {1, 2, 1 + e, 2 + e}},
        {-3, -7, 0, 1, {-7 + e, 0, -3 + e, 1}},
    };
    for (const OrderingCase& c : cases)
    {
        const GraphWindow w = OrderedZoomWindow(c.dMinX, c.dMaxX, c.dMinY, c.dMaxY);
        EXPECT_DOUBLE_EQ(w.dMinX, c.expected.dMinX) << c.dMinX << ".." << c.dMaxX;
        EXPECT_DOUBLE_EQ(w.dMaxX, c.expected.dMaxX) << c.dMinX << ".." << c.dMaxX;
        EXPECT_DOUBLE_EQ(w.dMinY, c.expected.dMinY) << c.dMinY << ".." << c.dMaxY;
        EXPECT_DOUBLE_EQ(w.dMaxY, c.expected.dMaxY) << c.dMinY << ".." << c.dMaxY;
    }
}

TEST(GraphExtents, DecadesAroundARange)
{
    struct Case
    {
        double dMin, dMax, dBelow, dAbove;
    };
    const Case cases[] = {
        {0.5, 250, 0.1, 1000}, {0.0002, 7, 0.001, 10},
        {0.05, 7, 0.01, 10},   {1, 10, 1, 100}, // a decade itself starts its own decade and ends one above
        {-4, 0, 0.001, 0.01},
    };
    for (const Case& c : cases)
    {
        EXPECT_NEAR(DecadeBelow(c.dMin), c.dBelow, c.dBelow * 1e-12) << c.dMin;
        EXPECT_NEAR(DecadeAbove(c.dMax), c.dAbove, c.dAbove * 1e-12) << c.dMax;
    }
}

TEST(GraphExtents, HighestFrequencyReadsOnlyTheClassesTheTableHolds)
{
    CArray<double, double> frequencies;
    for (double f : {0.1, 0.4, 0.2, 0.9})
        frequencies.Add(f);
    EXPECT_EQ(HighestFrequency(frequencies, 3), 0.4);
    EXPECT_EQ(HighestFrequency(frequencies, 70), 0.9);
    EXPECT_EQ(HighestFrequency(CArray<double, double>(), 70), 0.0);
}

TEST(GraphExtents, ResetMaximaReadOnlyThePointsEachDirectionHolds)
{
    CArray<Direction> directions;
    directions.Add(DirectionWithPoints(3, 10.0, {1.0, 4.0, 2.0, 99.0})); // lag 3 lies beyond the lags
    directions.Add(DirectionWithPoints(12, 25.0, {3.0, 5.0}));           // 12 lags, two points held
    directions.Add(DirectionWithPoints(2, 500.0, {}));

    EXPECT_EQ(HighestVariogramPoint(directions, 1, 0), 5.0);
    // Kinds and assays the directions have no points for.
    EXPECT_EQ(HighestVariogramPoint(directions, 0, 0), 0.0);
    EXPECT_EQ(HighestVariogramPoint(directions, 1, 1), 0.0);
    EXPECT_EQ(HighestVariogramPoint(directions, 7, 0), 0.0);

    EXPECT_EQ(LongestDirection(directions, 2), 300.0);
    EXPECT_EQ(LongestDirection(directions, 3), 1000.0);
    EXPECT_EQ(LongestDirection(directions, 9), 1000.0);
    EXPECT_EQ(LongestDirection(directions, 0), 0.0);
}

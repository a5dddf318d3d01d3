#include "data/VariogramComponentBuilder.h"
#include "data/NumericHelpers.h"

#include <gtest/gtest.h>

namespace
{
VariogramComponentFields Fields(LONG nType, double dLongest, double dIntermediate, double dShortest)
{
    VariogramComponentFields fields;
    fields.nType = nType;
    fields.dSill = 0.9;
    fields.dLongestRange = dLongest;
    fields.dIntermediateRange = dIntermediate;
    fields.dShortestRange = dShortest;
    fields.dAzimuth = 90.0;
    return fields;
}

bool IsIdentity(const double m[3][3])
{
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
            if (m[i][j] != (i == j ? 1.0 : 0.0))
                return false;
    return true;
}
} // namespace

TEST(VariogramComponentBuilder, RangesAreOrderedLongestFirstWhateverTheirOrder)
{
    struct Case
    {
        double a, b, c;
    } cases[] = {{10, 50, 30}, {50, 30, 10}, {10, 30, 50}, {30, 10, 50},
                 {50, 10, 30}, {30, 50, 10}, {5, 5, 7}};
    for (const Case& c : cases)
    {
        double dLongest = c.a, dIntermediate = c.b, dShortest = c.c;
        OrderRanges(dLongest, dIntermediate, dShortest);
        const double dMax = std::max({c.a, c.b, c.c}), dMin = std::min({c.a, c.b, c.c});
        EXPECT_EQ(dLongest, dMax);
        EXPECT_EQ(dShortest, dMin);
        EXPECT_EQ(dIntermediate, c.a + c.b + c.c - dMax - dMin);
    }
}

TEST(VariogramComponentBuilder, RatiosFollowTheTypeAndZeroRangesGiveZero)
{
    struct Case
    {
        LONG nType;
        double dLongest, dIntermediate, dShortest;
        double dRatioInt, dRatioMin, dInvRange;
    } cases[] = {
        {VariogramStructure::Spherical, 100, 50, 0, 2.0, 0.0, 0.01},
        {VariogramStructure::Linear, 100, 50, 0, 0.5, 0.0, 0.01},
        {VariogramStructure::Exponential, 100, 50, 25, 2.0, 4.0, 0.01},
        {VariogramStructure::Linear, 0, 0, 0, 0.0, 0.0, 0.0},
        {VariogramStructure::Gaussian, 0, 0, 0, 0.0, 0.0, 0.0},
    };
    for (const Case& c : cases)
    {
        const VariogramComponent component =
            BuildVariogramComponent(Fields(c.nType, c.dLongest, c.dIntermediate, c.dShortest));
        EXPECT_EQ(component.m_nType, c.nType);
        EXPECT_EQ(component.m_dSill, 0.9);
        EXPECT_EQ(component.m_dRangeMax, c.dLongest);
        EXPECT_EQ(component.m_dRangeInt, c.dIntermediate);
        EXPECT_EQ(component.m_dRangeMin, c.dShortest);
        EXPECT_DOUBLE_EQ(component.m_dRatioInt, c.dRatioInt) << c.nType;
        EXPECT_DOUBLE_EQ(component.m_dRatioMin, c.dRatioMin) << c.nType;
        EXPECT_DOUBLE_EQ(component.m_dInvRangeMax, c.dInvRange) << c.nType;
        EXPECT_EQ(component.m_bIsotropic, 0);
    }
}

TEST(VariogramComponentBuilder, OnlyAzimuth90WithoutDipOrSpinLeavesTheStructureUnrotated)
{
    VariogramComponentFields fields = Fields(VariogramStructure::Spherical, 100, 50, 20);
    const VariogramComponent plain = BuildVariogramComponent(fields);
    EXPECT_EQ(plain.m_bRotated, 0);
    EXPECT_TRUE(IsIdentity(plain.m_dMatrix));

    fields.dDip = 10.0;
    const VariogramComponent dipping = BuildVariogramComponent(fields);
    EXPECT_EQ(dipping.m_bRotated, 1);
    EXPECT_EQ(dipping.m_dAzimuth, 90.0);
    EXPECT_EQ(dipping.m_dDip, 10.0);
    double expected[3][3];
    ComputeRotationMatrix(90.0, 10.0, 0.0, 1, expected);
    EXPECT_FALSE(IsIdentity(expected));
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
            EXPECT_EQ(dipping.m_dMatrix[i][j], expected[i][j]);

    fields.dDip = 0.0;
    fields.dSpin = 5.0;
    EXPECT_EQ(BuildVariogramComponent(fields).m_bRotated, 1);
    EXPECT_EQ(BuildVariogramComponent(fields).m_dPlunge, 5.0);
}

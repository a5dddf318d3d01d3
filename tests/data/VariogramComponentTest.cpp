#include "data/VariogramComponent.h"

#include "support/core/ArchiveTestHelpers.h"
#include "support/core/ExpectedBytes.h"
#include "support/core/StoredNugget.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

namespace
{
// Every field a different value, so that a field in the wrong place shows.
VariogramComponent DistinctComponent()
{
    VariogramComponent c;
    c.m_bIsotropic = 1;
    c.m_bRotated = 1;
    c.m_nType = 3;
    c.m_dSill = 1.25;
    c.m_dRangeMax = 100.0;
    c.m_dRangeInt = 50.0;
    c.m_dRangeMin = 25.0;
    c.m_dAzimuth = 30.0;
    c.m_dDip = -10.0;
    c.m_dPlunge = 5.0;
    // Factors 2 and 4, inverse range 0.01 and the matrix of the angles: a
    // structure's derived fields are derived again as it loads.
    c.UpdateDerivedFields();
    return c;
}

void ExpectSameFields(const VariogramComponent& a, const VariogramComponent& b)
{
    EXPECT_TRUE(a == b);
    EXPECT_EQ(a.m_dRatioInt, b.m_dRatioInt);
    EXPECT_EQ(a.m_dRatioMin, b.m_dRatioMin);
    EXPECT_EQ(a.m_dInvRangeMax, b.m_dInvRangeMax);
    for (int r = 0; r < 3; ++r)
        for (int k = 0; k < 3; ++k)
            EXPECT_EQ(a.m_dMatrix[r][k], b.m_dMatrix[r][k]);
}
} // namespace

TEST(VariogramComponentDefaults, EveryNumberZeroAndMatrixIdentity)
{
    const VariogramComponent c;
    EXPECT_EQ(c.m_bIsotropic, 0);
    EXPECT_EQ(c.m_bRotated, 0);
    EXPECT_EQ(c.m_nType, 0);
    for (double value : {c.m_dSill, c.m_dRangeMax, c.m_dRangeInt, c.m_dRangeMin, c.m_dRatioInt, c.m_dRatioMin,
                         c.m_dInvRangeMax, c.m_dAzimuth, c.m_dDip, c.m_dPlunge})
        EXPECT_EQ(value, 0.0);
    for (int r = 0; r < 3; ++r)
        for (int k = 0; k < 3; ++k)
            EXPECT_EQ(c.m_dMatrix[r][k], r == k ? 1.0 : 0.0);
}

TEST(VariogramComponentArchive, FieldWiseFormIsByteExactAndRoundTrips)
{
    VariogramComponent c = DistinctComponent();
    const auto bytes = StoredBytes([&](CArchive& ar) { c.Serialize(ar); });

    ExpectedBytes expected;
    expected.Int32(3).Double(1.25).Int32(1);
    expected.Double(100.0).Double(50.0).Double(25.0);
    expected.Double(2.0).Double(4.0).Double(0.01);
    expected.Double(30.0).Double(-10.0).Double(5.0).Int32(1);
    for (const auto& row : c.m_dMatrix)
        for (double value : row)
            expected.Double(value);
    EXPECT_EQ(bytes, expected.Bytes());

    VariogramComponent loaded;
    LoadAll(bytes, [&](CArchive& ar) { loaded.Serialize(ar); });
    ExpectSameFields(loaded, c);

    ExpectEveryTruncationThrows(bytes,
                                [](CArchive& ar)
                                {
                                    VariogramComponent partial;
                                    partial.Serialize(ar);
                                });
}

TEST(VariogramComponentArchive, ImageIs168BytesWithZeroPadding)
{
    VariogramComponent c = DistinctComponent();
    const auto bytes = StoredBytes([&](CArchive& ar) { c.SerializeImage(ar); });

    ExpectedBytes expected;
    expected.Int32(1).Int32(1).Int32(3).Int32(0);
    for (double value : {1.25, 100.0, 50.0, 25.0, 2.0, 4.0, 0.01, 30.0, -10.0, 5.0})
        expected.Double(value);
    for (const auto& row : c.m_dMatrix)
        for (double value : row)
            expected.Double(value);
    ASSERT_EQ(expected.Size(), VariogramComponent::kImageSize);
    EXPECT_EQ(bytes, expected.Bytes());

    // Padding that another writer left non-zero is ignored.
    auto dirty = bytes;
    dirty[12] = 0xCD;
    VariogramComponent loaded;
    LoadAll(dirty, [&](CArchive& ar) { loaded.SerializeImage(ar); });
    ExpectSameFields(loaded, c);
}

// A nugget's derived fields are kept as read: its bytes, written out here
// field by field, come back each in its own field, in both forms.
TEST(VariogramComponentArchive, ANuggetIsReadWithEveryValueItHolds)
{
    const double matrix[] = {0.5, 1.5, 2.5, 3.5, 4.5, 5.5, 6.5, 7.5, 8.5};
    ExpectedBytes fieldWise;
    fieldWise.Int32(0).Double(0.375).Int32(1);
    for (double value : {50.0, 40.0, 30.0, 7.0, 8.0, 9.0, 11.0, 12.0, 13.0})
        fieldWise.Double(value);
    fieldWise.Int32(1);
    for (double value : matrix)
        fieldWise.Double(value);
    ExpectedBytes image;
    image.Int32(1).Int32(1).Int32(0).Int32(0);
    for (double value : {0.375, 50.0, 40.0, 30.0, 7.0, 8.0, 9.0, 11.0, 12.0, 13.0})
        image.Double(value);
    for (double value : matrix)
        image.Double(value);
    ASSERT_EQ(image.Size(), VariogramComponent::kImageSize);

    VariogramComponent nugget = StoredNugget();
    EXPECT_EQ(StoredBytes([&](CArchive& ar) { nugget.Serialize(ar); }), fieldWise.Bytes());
    EXPECT_EQ(StoredBytes([&](CArchive& ar) { nugget.SerializeImage(ar); }), image.Bytes());

    VariogramComponent fromFieldWise;
    LoadAll(fieldWise.Bytes(), [&](CArchive& ar) { fromFieldWise.Serialize(ar); });
    EXPECT_TRUE(HoldsStoredNugget(fromFieldWise));
    VariogramComponent fromImage;
    LoadAll(image.Bytes(), [&](CArchive& ar) { fromImage.SerializeImage(ar); });
    EXPECT_TRUE(HoldsStoredNugget(fromImage));

    // Any other type is derived again from the same bytes.
    auto spherical = fieldWise.Bytes();
    spherical[0] = VariogramStructure::Spherical;
    VariogramComponent derived;
    LoadAll(spherical, [&](CArchive& ar) { derived.Serialize(ar); });
    EXPECT_EQ(derived.m_dRatioInt, 1.25);
    EXPECT_EQ(derived.m_dRatioMin, 50.0 / 30.0);
    EXPECT_EQ(derived.m_dInvRangeMax, 0.02);
}

TEST(VariogramComponentEquality, ComparesGivenFieldsOnly)
{
    const VariogramComponent base = DistinctComponent();
    const std::function<void(VariogramComponent&)> compared[] = {
        [](VariogramComponent& c) { c.m_bIsotropic = 0; }, [](VariogramComponent& c) { c.m_bRotated = 0; },
        [](VariogramComponent& c) { c.m_nType = 2; },      [](VariogramComponent& c) { c.m_dSill += 1e-12; },
        [](VariogramComponent& c) { c.m_dRangeMax = 99; }, [](VariogramComponent& c) { c.m_dRangeInt = 49; },
        [](VariogramComponent& c) { c.m_dRangeMin = 24; }, [](VariogramComponent& c) { c.m_dAzimuth = 31; },
        [](VariogramComponent& c) { c.m_dDip = -11; },     [](VariogramComponent& c) { c.m_dPlunge = 6; },
    };
    for (size_t i = 0; i < std::size(compared); ++i)
    {
        VariogramComponent changed = base;
        compared[i](changed);
        EXPECT_FALSE(changed == base) << "compared field " << i;
    }

    VariogramComponent derivedOnly = base;
    derivedOnly.m_dRatioInt = 7.0;
    derivedOnly.m_dRatioMin = 8.0;
    derivedOnly.m_dInvRangeMax = 9.0;
    derivedOnly.m_dMatrix[1][2] = -3.0;
    EXPECT_TRUE(derivedOnly == base);
}

TEST(VariogramComponentDerived, RatiosAreLongestOverAxisRangeOrZero)
{
    const struct
    {
        double rangeMax, rangeInt, rangeMin, ratioInt, ratioMin;
    } cases[] = {
        {100.0, 50.0, 25.0, 2.0, 4.0},
        {100.0, 100.0, 100.0, 1.0, 1.0},
        {100.0, 0.0, 20.0, 0.0, 5.0},
        {0.0, 10.0, 0.0, 0.0, 0.0},
    };
    for (const auto& t : cases)
    {
        VariogramComponent c;
        c.m_dRangeMax = t.rangeMax;
        c.m_dRangeInt = t.rangeInt;
        c.m_dRangeMin = t.rangeMin;
        c.m_dInvRangeMax = 123.0;
        c.UpdateAnisotropyRatios();
        EXPECT_EQ(c.m_dRatioInt, t.ratioInt) << t.rangeMax << " " << t.rangeInt;
        EXPECT_EQ(c.m_dRatioMin, t.ratioMin) << t.rangeMax << " " << t.rangeMin;
        EXPECT_EQ(c.m_dInvRangeMax, 123.0);
    }
}

TEST(VariogramComponentDerived, ALinearStructureTakesTheAxisRangeOverItsSlope)
{
    const struct
    {
        LONG type;
        double rangeMax, rangeInt, rangeMin, ratioInt, ratioMin;
    } cases[] = {
        {VariogramStructure::Linear, 100.0, 50.0, 0.0, 0.5, 0.0},
        {VariogramStructure::Spherical, 100.0, 50.0, 0.0, 2.0, 0.0},
        {VariogramStructure::Linear, 0.02, 0.01, 0.005, 0.5, 0.25},
        {VariogramStructure::Linear, 0.0, 10.0, 5.0, 0.0, 0.0},
        {VariogramStructure::Exponential, 40.0, 10.0, 5.0, 4.0, 8.0},
    };
    for (const auto& t : cases)
    {
        VariogramComponent c;
        c.m_nType = t.type;
        c.m_dRangeMax = t.rangeMax;
        c.m_dRangeInt = t.rangeInt;
        c.m_dRangeMin = t.rangeMin;
        c.UpdateAnisotropyRatios();
        EXPECT_EQ(c.m_dRatioInt, t.ratioInt) << t.type << " " << t.rangeMax << " " << t.rangeInt;
        EXPECT_EQ(c.m_dRatioMin, t.ratioMin) << t.type << " " << t.rangeMax << " " << t.rangeMin;
    }
}

TEST(VariogramComponentDerived, RotationFollowsAnglesExceptTheUnrotatedTriple)
{
    VariogramComponent unrotated;
    unrotated.m_bRotated = 1;
    unrotated.m_dAzimuth = 90.0;
    unrotated.m_dMatrix[0][1] = 0.5; // whatever the matrix held stays
    unrotated.UpdateRotation();
    EXPECT_EQ(unrotated.m_bRotated, 0);
    EXPECT_EQ(unrotated.m_dMatrix[0][1], 0.5);

    // Otherwise the first row is the major axis: azimuth clockwise from +Y, dip towards +Z.
    const double kDegree = std::acos(-1.0) / 180.0;
    for (const double azimuth : {0.0, 30.0, 90.0, 215.0})
    {
        for (const double dip : {0.0, 20.0, -45.0})
        {
            if (azimuth == 90.0 && dip == 0.0)
                continue;
            VariogramComponent c;
            c.m_dAzimuth = azimuth;
            c.m_dDip = dip;
            c.m_dPlunge = 10.0;
            c.UpdateRotation();
            EXPECT_EQ(c.m_bRotated, 1);
            const double axis[3] = {std::cos(dip * kDegree) * std::sin(azimuth * kDegree),
                                    std::cos(dip * kDegree) * std::cos(azimuth * kDegree),
                                    std::sin(dip * kDegree)};
            for (int k = 0; k < 3; ++k)
                EXPECT_NEAR(c.m_dMatrix[0][k], axis[k], 1e-12) << azimuth << " " << dip << " " << k;
        }
    }
}

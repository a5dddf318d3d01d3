#include "data/DPoint3D.h"

#include "platform/core/CArchive.h"
#include "support/core/ExpectedBytes.h"

#include <gtest/gtest.h>

TEST(DPoint3D, ComparisonIsExact)
{
    const DPoint3D sum(0.1 + 0.2, 0.0, 0.0);
    const DPoint3D literal(0.3, 0.0, 0.0);
    EXPECT_FALSE(sum == literal);
    EXPECT_TRUE(sum != literal);
    EXPECT_TRUE(DPoint3D(1.0, -2.0, 3.5) == DPoint3D(1.0, -2.0, 3.5));
    EXPECT_TRUE(DPoint3D(1.0, -2.0, 3.5) != DPoint3D(1.0, -2.0, 3.25));
    EXPECT_TRUE(DPoint3D() == DPoint3D(0.0, 0.0, 0.0));
}

TEST(DPoint3DArchive, StoresXYZAsThreeDoublesAndLoadsThemBack)
{
    DPoint3D point(1.5, -2.25, 1e10);
    std::vector<BYTE> buffer;
    {
        CArchive ar(buffer);
        EXPECT_EQ(point.Serialize(ar), TRUE);
    }
    EXPECT_EQ(buffer, ExpectedBytes().Double(1.5).Double(-2.25).Double(1e10).Bytes());

    DPoint3D loaded;
    CArchive in(buffer.data(), buffer.size());
    EXPECT_EQ(loaded.Serialize(in), TRUE);
    EXPECT_EQ(loaded, point);
    EXPECT_EQ(in.BytesLeft(), 0u);
}

TEST(DPoint3DArchive, TruncatedPointThrows)
{
    const std::vector<BYTE> bytes = ExpectedBytes().Double(1.0).Double(2.0).Bytes();
    CArchive in(bytes.data(), bytes.size());
    DPoint3D point;
    EXPECT_THROW(point.Serialize(in), CArchiveException);
}

#include "data/FPoint3D.h"

#include "platform/core/CArchive.h"
#include "support/core/ExpectedBytes.h"

#include <gtest/gtest.h>

TEST(FPoint3D, HoldsDoublesAndComparesExactly)
{
    // Doubles, not floats: a float would make these two equal.
    EXPECT_TRUE(FPoint3D(1.0 + 1e-12, 0.0, 0.0) != FPoint3D(1.0, 0.0, 0.0));
    EXPECT_TRUE(FPoint3D(0.5, 0.25, -4.0) == FPoint3D(0.5, 0.25, -4.0));
}

TEST(FPoint3DArchive, StoresXYZAsThreeDoublesAndLoadsThemBack)
{
    FPoint3D point(0.1, 2.0, -3.0);
    std::vector<BYTE> buffer;
    {
        CArchive ar(buffer);
        EXPECT_EQ(point.Serialize(ar), TRUE);
    }
    EXPECT_EQ(buffer, ExpectedBytes().Double(0.1).Double(2.0).Double(-3.0).Bytes());

    FPoint3D loaded;
    CArchive in(buffer.data(), buffer.size());
    loaded.Serialize(in);
    EXPECT_EQ(loaded, point);
}

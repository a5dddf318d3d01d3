#include "data/base_classes/VelValue.h"

#include <gtest/gtest.h>

TEST(VelValue, ReadsOnlyTheKindItHolds)
{
    const VelValue fromFloat(2.5f);
    EXPECT_TRUE(fromFloat.isDouble());
    EXPECT_TRUE(fromFloat.isFloat());
    EXPECT_FALSE(fromFloat.isLong());
    LONG nTarget = 17;
    fromFloat.getValue(&nTarget);
    EXPECT_EQ(nTarget, 17);
    double dTarget = 0.0;
    fromFloat.getValue(&dTarget);
    EXPECT_EQ(dTarget, 2.5);

    const VelValue empty;
    bool bTarget = true;
    std::string strTarget = "kept";
    float fTarget = 1.5f;
    dTarget = -4.0;
    empty.getValue(&bTarget);
    empty.getValue(&nTarget);
    empty.getValue(&dTarget);
    empty.getValue(&fTarget);
    empty.getValue(&strTarget);
    EXPECT_TRUE(bTarget);
    EXPECT_EQ(nTarget, 17);
    EXPECT_EQ(dTarget, -4.0);
    EXPECT_EQ(fTarget, 1.5f);
    EXPECT_EQ(strTarget, "kept");
    EXPECT_FALSE(empty.isBool() || empty.isLong() || empty.isInt() || empty.isDouble() || empty.isFloat() ||
                 empty.isString());
}

TEST(VelValue, SettingAnotherKindKeepsTheOtherMembers)
{
    VelValue value(std::string("text"));
    value.setValue(LONG{5});
    EXPECT_TRUE(value.isInt());
    value.setValue(std::string("again"));
    std::string strTarget;
    value.getValue(&strTarget);
    EXPECT_EQ(strTarget, "again");

    VelValue copy = value;
    copy.setValue(true);
    bool bTarget = false;
    copy.getValue(&bTarget);
    EXPECT_TRUE(bTarget);
}

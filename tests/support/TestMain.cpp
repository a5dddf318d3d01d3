#include "support/GlobalsResetListener.h"

#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    testing::InitGoogleTest(&argc, argv);
    testing::UnitTest::GetInstance()->listeners().Append(new GlobalsResetListener); // gtest owns it
    return RUN_ALL_TESTS();
}

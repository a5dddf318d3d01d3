#include "support/TestGlobals.h"

#include <gtest/gtest.h>

namespace
{
class GlobalsResetListener : public testing::EmptyTestEventListener
{
    void OnTestStart(const testing::TestInfo&) override { ResetTestGlobals(); }
};
} // namespace

int RunTestsResettingGlobals(int argc, char** argv)
{
    testing::InitGoogleTest(&argc, argv);
    testing::UnitTest::GetInstance()->listeners().Append(new GlobalsResetListener); // gtest owns it
    return RUN_ALL_TESTS();
}

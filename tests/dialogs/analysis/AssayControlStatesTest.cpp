#include "dialogs/analysis/AssayControlStates.h"

#include <gtest/gtest.h>

TEST(AssayControlStates, TruthTableOfMethodAndIndicator)
{
    struct Row
    {
        int nMethod;
        bool bIndicator;
        AssayControlStates expected;
    };
    // power, indicator cut-off, relative, logarithmic, normalized enabled;
    // relative, logarithmic, normalized cleared
    const Row rows[] = {
        {0, false, {true, false, true, true, true, false, false, false}},
        {0, true, {true, true, false, false, false, true, true, true}},
        {1, false, {false, false, false, true, true, true, false, false}},
        {1, true, {false, true, false, false, false, true, true, true}},
        {2, false, {false, false, false, true, true, true, false, false}},
        {2, true, {false, true, false, false, false, true, true, true}},
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(testing::Message() << row.nMethod << " " << row.bIndicator);
        const AssayControlStates states = AssayControlStatesFor(row.nMethod, row.bIndicator);
        EXPECT_EQ(states.bPowerEnabled, row.expected.bPowerEnabled);
        EXPECT_EQ(states.bIndicatorCutoffEnabled, row.expected.bIndicatorCutoffEnabled);
        EXPECT_EQ(states.bRelativeEnabled, row.expected.bRelativeEnabled);
        EXPECT_EQ(states.bLogEnabled, row.expected.bLogEnabled);
        EXPECT_EQ(states.bNormalizedEnabled, row.expected.bNormalizedEnabled);
        EXPECT_EQ(states.bClearRelative, row.expected.bClearRelative);
        EXPECT_EQ(states.bClearLog, row.expected.bClearLog);
        EXPECT_EQ(states.bClearNormalized, row.expected.bClearNormalized);
    }
}

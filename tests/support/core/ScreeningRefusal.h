#pragma once
// What a screening run shows when it refuses to screen by envelopes without a
// block model: the one message, and no progress window.

#include "platform/core/MessageBox.h"
#include "support/platform/ScriptedInteraction.h"

#include <gtest/gtest.h>

inline void ExpectRefusedForWantOfABlockModel(const ScriptedInteraction& script)
{
    ASSERT_EQ(script.Messages().size(), 1u);
    EXPECT_EQ(script.Messages()[0].strText,
              "The block model has not been set up.  This is needed for screening with Envelopes\n\n"
              "The Block Model can be set through the Kriging Settings dialog.");
    EXPECT_EQ(script.Messages()[0].nType, static_cast<UINT>(MB_OK | MB_ICONSTOP));
    EXPECT_EQ(script.ProgressWindowCount(), 0u);
}

#pragma once
// Resets the test executable's globals before every test.

#include "support/TestGlobals.h"

#include <gtest/gtest.h>

class GlobalsResetListener : public testing::EmptyTestEventListener
{
    void OnTestStart(const testing::TestInfo&) override { ResetTestGlobals(); }
};

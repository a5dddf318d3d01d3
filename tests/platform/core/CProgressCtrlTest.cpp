#include "platform/core/CProgressBar.h"
#include "support/platform/ScriptedInteraction.h"

#include <gtest/gtest.h>

TEST(CProgressCtrl, PositionStaysInsideTheRangeAndShowsInTheWindow)
{
    CProgressBar bar;
    CProgressCtrl& progress = bar.m_ctlProgress;
    progress.SetRange(0, 10);
    EXPECT_EQ(progress.SetPos(7), 0);
    EXPECT_EQ(progress.SetPos(12), 7);
    EXPECT_EQ(progress.GetPos(), 10);
    EXPECT_EQ(progress.SetPos(-3), 10);
    EXPECT_EQ(progress.GetPos(), 0);
    progress.SetPos(9);
    progress.SetRange(2, 5); // a narrower range pulls the position in
    EXPECT_EQ(progress.GetPos(), 5);

    const auto& record = ScriptedInteraction::Installed().ProgressWindowRecord(0);
    EXPECT_EQ(record.nLower, 2);
    EXPECT_EQ(record.nUpper, 5);
    EXPECT_EQ(record.nPos, 5);
}

TEST(CProgressCtrl, StepItStartsOverPastEitherEnd)
{
    struct StepCase
    {
        int nLower, nUpper, nStep, nStart;
        std::vector<int> positions; // after each StepIt
    };
    const StepCase cases[] = {
        {0, 10, 4, 0, {4, 8, 2, 6, 10, 4}}, // 12 -> 2: the overshoot carries on from the start
        {0, 10, -3, 1, {8, 5, 2, 9}},       // -2 -> 8 from the top
        {0, 3, 1, 0, {1, 2, 3, 1}},
        {5, 5, 1, 5, {5, 5}}, // an empty range never moves
    };
    for (const StepCase& c : cases)
    {
        SCOPED_TRACE(testing::Message() << c.nLower << ".." << c.nUpper << " step " << c.nStep);
        CProgressBar bar;
        bar.m_ctlProgress.SetRange(c.nLower, c.nUpper);
        bar.m_ctlProgress.SetPos(c.nStart);
        EXPECT_EQ(bar.m_ctlProgress.SetStep(c.nStep), 10); // the framework's default step
        for (int nExpected : c.positions)
        {
            const int nBefore = bar.m_ctlProgress.GetPos();
            EXPECT_EQ(bar.m_ctlProgress.StepIt(), nBefore);
            EXPECT_EQ(bar.m_ctlProgress.GetPos(), nExpected);
        }
    }
}

#include "kriging/BenchOrder.h"

#include "data/CompositeSet.h"
#include "data/InputDataType.h"
#include "kriging/KrigingRun.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
// Vertical holes on a few lines of Y, composites at the same depths in every
// hole: most keys are equal to many others, so that the order depends on
// every exchange the sorts make.
CompositeSet HoleComposites()
{
    CompositeSet set;
    for (int nHole = 0; nHole < 14; ++nHole)
    {
        for (int nDepth = 0; nDepth < 25; ++nDepth)
        {
            Composite composite(1);
            composite.m_strName.Format("H%d-%d", nHole, nDepth);
            composite.m_pos = DPoint3D(7.0 * (nHole % 5), 10.0 * (nHole % 3), 100.0 - 2.0 * (nDepth % 9));
            set.m_aComposites.Add(composite);
        }
    }
    set.m_nNbComposites = static_cast<LONG>(set.m_aComposites.GetSize());
    set.SortZ(0, set.m_nNbComposites - 1, TRUE);
    // Overlapping windows, one of a single composite, one empty range, and a
    // bench without a window at the end.
    const LONG windows[][2] = {{0, 120}, {40, 200}, {150, 349}, {60, 60}, {200, 260}, {300, 290}, {10, 349}};
    for (const auto& window : windows)
    {
        set.m_aBenchFirst.Add(window[0]);
        set.m_aBenchLast.Add(window[1]);
    }
    return set;
}

std::vector<std::string> Names(const CompositeSet& set)
{
    std::vector<std::string> names;
    for (const Composite& composite : set.m_aComposites)
        names.push_back(composite.m_strName.str());
    return names;
}
} // namespace

TEST(BenchOrder, GivesTheOrderOfSortingTheCopyInPlaceBenchAfterBench)
{
    CompositeSet planned = HoleComposites();
    CompositeSet sorted = HoleComposites();
    BenchOrder order(planned, kInputData3D);
    LONG nLo = 0;
    LONG nHi = sorted.m_nNbComposites - 1;
    for (LONG iz = 0; iz <= static_cast<LONG>(sorted.m_aBenchFirst.GetSize()); ++iz)
    {
        SCOPED_TRACE(iz);
        // The walk's sorts, made in place.
        sorted.SortZ(nLo, nHi, TRUE);
        LONG nFirst = 0;
        LONG nLast = 0;
        const bool bWindow = KrigingRun::BenchWindow(sorted, iz, nFirst, nLast);
        if (bWindow)
        {
            nLo = nFirst;
            nHi = nLast;
            sorted.SortY(nLo, nHi, TRUE);
        }

        order.Plan(iz);
        LONG nPlannedLo = 0;
        LONG nPlannedHi = 0;
        ASSERT_EQ(order.Apply(nPlannedLo, nPlannedHi), bWindow);
        if (bWindow)
        {
            EXPECT_EQ(nPlannedLo, nLo);
            EXPECT_EQ(nPlannedHi, nHi);
        }
        ASSERT_EQ(Names(planned), Names(sorted));
    }
}

// Without elevation every bench's window is the whole copy, and a Z that is a
// thickness must not order it: a grade-times-thickness copy and a 2-D copy of
// the same composites (Z 0) take the same order, bench after bench.
TEST(BenchOrder, OnThePlanTheCompositesZOrdersNothing)
{
    CompositeSet thickness = HoleComposites();
    CompositeSet flat = HoleComposites();
    const LONG nLast = thickness.m_nNbComposites - 1;
    for (CompositeSet* pSet : {&thickness, &flat})
    {
        pSet->m_aBenchFirst.RemoveAll();
        pSet->m_aBenchLast.RemoveAll();
        for (int iz = 0; iz < 3; ++iz)
        {
            pSet->m_aBenchFirst.Add(0);
            pSet->m_aBenchLast.Add(nLast);
        }
    }
    for (Composite& composite : flat.m_aComposites)
        composite.m_pos.m_dZ = 0.0;
    for (INT_PTR k = 0; k < thickness.m_aComposites.GetSize(); ++k)
        thickness.m_aComposites[k].m_pos.m_dZ = 1.0 + 0.5 * static_cast<double>((k * 7) % 5);

    BenchOrder thicknessOrder(thickness, kInputDataGradeThickness);
    BenchOrder flatOrder(flat, kInputData2D);
    for (LONG iz = 0; iz < 3; ++iz)
    {
        SCOPED_TRACE(iz);
        LONG nLo = -1, nHi = -1, nFlatLo = -1, nFlatHi = -1;
        thicknessOrder.Plan(iz);
        ASSERT_TRUE(thicknessOrder.Apply(nLo, nHi));
        flatOrder.Plan(iz);
        ASSERT_TRUE(flatOrder.Apply(nFlatLo, nFlatHi));
        EXPECT_EQ(nLo, 0);
        EXPECT_EQ(nHi, nLast);
        EXPECT_EQ(Names(thickness), Names(flat));
    }
}

// The tails each head visits in list order, and the head and tail a count
// stands for, worked out by hand.
#include "statistics/PairVisits.h"

#include <gtest/gtest.h>

#include <limits>
#include <vector>

TEST(PairVisits, AHeadVisitsUpToTheFirstTailTooFarInZ)
{
    const double dNaN = std::numeric_limits<double>::quiet_NaN();
    const struct
    {
        const char* pszCase;
        std::vector<double> adZ;
        std::optional<TailLoopZLimit> limit;
        std::vector<std::size_t> anTailEnd;
        std::vector<std::uint64_t> anVisits;
    } cases[] = {
        {"no Z test", {9.0, 0.0, 50.0, 1.0}, std::nullopt, {4, 4, 4, 4}, {3, 2, 1, 0}},
        {"sorted",
         {0.0, 1.0, 2.0, 6.0, 7.0, 20.0},
         TailLoopZLimit{3.0, false, 0.0},
         {3, 3, 3, 5, 5, 6},
         {3, 2, 1, 2, 1, 0}},
        {"the Z limit below the distance",
         {0.0, 1.0, 2.0, 6.0},
         TailLoopZLimit{10.0, true, 1.5},
         {2, 3, 3, 4},
         {2, 2, 1, 0}},
        {"not sorted", {5.0, 0.0, 9.0, 6.0}, TailLoopZLimit{2.0, false, 0.0}, {1, 2, 3, 4}, {1, 1, 1, 0}},
        {"a Z that is not a number ends nothing",
         {0.0, dNaN, 1.0, 9.0},
         TailLoopZLimit{2.0, false, 0.0},
         {3, 4, 3, 4},
         {3, 2, 1, 0}},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.pszCase);
        const PairVisits visits(c.adZ, c.limit);
        ASSERT_EQ(visits.Heads(), c.adZ.size());
        std::uint64_t nTotal = 0;
        for (std::size_t i = 0; i < c.adZ.size(); ++i)
        {
            EXPECT_EQ(visits.TailEnd(i), c.anTailEnd[i]) << i;
            EXPECT_EQ(visits.Visits(i), c.anVisits[i]) << i;
            EXPECT_EQ(visits.CountBefore(i), nTotal) << i;
            nTotal += c.anVisits[i];
        }
        EXPECT_EQ(visits.Total(), nTotal);
    }
}

TEST(PairVisits, ACountStandsForItsHeadAndTheTailsVisitedBeforeIt)
{
    // Visits 3, 2, 1, 2, 1, 0: counts 1-3 head 0, 4-5 head 1, 6 head 2, 7-8 head 3, 9 head 4.
    const PairVisits visits({0.0, 1.0, 2.0, 6.0, 7.0, 20.0}, TailLoopZLimit{3.0, false, 0.0});
    const struct
    {
        std::uint64_t nCount;
        std::size_t nHead, nTailEnd;
    } cases[] = {{1, 0, 1}, {3, 0, 3}, {4, 1, 2}, {6, 2, 3}, {8, 3, 5}, {9, 4, 5}};
    for (const auto& c : cases)
    {
        const PairVisits::Cut cut = visits.CutAt(c.nCount);
        EXPECT_EQ(cut.nHead, c.nHead) << c.nCount;
        EXPECT_EQ(cut.nTailEnd, c.nTailEnd) << c.nCount;
    }
}

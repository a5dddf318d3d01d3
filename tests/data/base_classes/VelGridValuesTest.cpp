#include "data/base_classes/VelGridValues.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <map>
#include <random>
#include <tuple>
#include <vector>

namespace
{
VelBlocksGrid MakeGrid(double dSize, LONG nBlocksPerAxis)
{
    VelBlocksGrid grid;
    grid.setGridA(dSize, dSize, dSize, 0.0, 0.0, 0.0, 1, 1, 1, nBlocksPerAxis, nBlocksPerAxis,
                  nBlocksPerAxis);
    return grid;
}

void Put(VelGridValues& store, LONG i, LONG j, LONG k, double dValue)
{
    VelValue value;
    value.setValue(dValue);
    store.clearValues();
    store.pushValue(value);
    store.putBlock(i, j, k);
}

using Visit = std::tuple<LONG, LONG, LONG, double>;

std::vector<Visit> VisitAll(VelGridValues& store)
{
    std::vector<Visit> visits;
    store.resetIterator();
    LONG i = 0, j = 0, k = 0;
    while (store.getNext(&i, &j, &k))
    {
        VelValue value;
        double dValue = -1.0;
        EXPECT_TRUE(store.popValue(&value));
        value.getValue(&dValue);
        EXPECT_FALSE(store.popValue(&value)); // exactly the one value pushed
        visits.emplace_back(i, j, k, dValue);
    }
    return visits;
}
} // namespace

TEST(VelGridValues, VisitsEveryBlockOnceInTheSameOrderWhateverTheInsertionOrder)
{
    std::vector<std::array<LONG, 3>> blocks;
    for (LONG k = 0; k < 3; ++k)
        for (LONG j = 0; j < 3; ++j)
            for (LONG i = 0; i < 3; ++i)
                if ((i + j + k) % 2 == 0)
                    blocks.push_back({i, j, k});
    std::mt19937 random(7);
    std::vector<std::vector<Visit>> orders;
    for (int trial = 0; trial < 3; ++trial)
    {
        std::shuffle(blocks.begin(), blocks.end(), random);
        VelGridValues store(MakeGrid(1.0, 3));
        for (const auto& [i, j, k] : blocks)
            Put(store, i, j, k, 100.0 * k + 10.0 * j + i);
        EXPECT_EQ(store.size(), static_cast<LONG>(blocks.size()));
        orders.push_back(VisitAll(store));
    }
    EXPECT_EQ(orders[0], orders[1]);
    EXPECT_EQ(orders[0], orders[2]);
    ASSERT_EQ(orders[0].size(), blocks.size());
    for (const auto& [i, j, k, dValue] : orders[0])
        EXPECT_EQ(dValue, 100.0 * k + 10.0 * j + i);
}

TEST(VelGridValues, PutReplacesAndRefusesBlocksOutsideTheGrid)
{
    VelGridValues store(MakeGrid(1.0, 2));
    Put(store, 1, 1, 1, 3.0);
    Put(store, 1, 1, 1, 4.0);
    EXPECT_FALSE(store.putBlock(2, 0, 0));
    EXPECT_FALSE(store.putBlock(0, -1, 0));
    EXPECT_EQ(VisitAll(store), (std::vector<Visit>{{1, 1, 1, 4.0}}));
    store.clearBlocks();
    EXPECT_EQ(store.size(), 0);
    LONG i = 0;
    store.resetIterator();
    EXPECT_FALSE(store.getNext(&i, &i, &i));

    VelBlocksGrid copy;
    store.getGrid(&copy);
    EXPECT_EQ(copy.getStream(), MakeGrid(1.0, 2).getStream());
}

TEST(VelGridValues, DeclustSimpleAveragesTheValuesEachTargetBlockHolds)
{
    // Unit nodes 0..3 on each axis onto blocks of size 2: node n lies in block
    // floor(n / 2 + 0.5), so nodes 0 | 1, 2 | 3 share blocks 0 | 1 | 2.
    VelGridValues nodes(MakeGrid(1.0, 4));
    std::mt19937 random(11);
    std::uniform_real_distribution<double> draw(0.0, 10.0);
    std::map<std::tuple<LONG, LONG, LONG>, std::vector<double>> expected;
    for (LONG k = 0; k < 4; ++k)
        for (LONG j = 0; j < 4; ++j)
            for (LONG i = 0; i < 4; ++i)
            {
                if (i == 3 && j == 3)
                    continue; // leave some target blocks with fewer nodes
                const bool bMissing = (i == 0 && j == 0);
                const double dValue = bMissing ? VelGridValues::MISSING_VALUE : draw(random);
                Put(nodes, i, j, k, dValue);
                auto& values = expected[{(i + 1) / 2, (j + 1) / 2, (k + 1) / 2}];
                if (!bMissing)
                    values.push_back(dValue);
            }

    for (LONG nMinimum : {0, 1, 3, 8})
    {
        SCOPED_TRACE(nMinimum);
        VelGridValues blocks(MakeGrid(2.0, 3));
        Put(blocks, 2, 2, 2, 99.0); // replaced, not kept
        nodes.declustSimple(&blocks, nMinimum);
        const std::vector<Visit> visits = VisitAll(blocks);
        ASSERT_EQ(visits.size(), expected.size());
        for (const auto& [i, j, k, dValue] : visits)
        {
            const std::vector<double>& values = expected.at({i, j, k});
            double sum = 0.0;
            for (double v : values)
                sum += v;
            const bool enough = !values.empty() && static_cast<LONG>(values.size()) >= nMinimum;
            if (enough)
                EXPECT_NEAR(dValue, sum / values.size(), 1e-12);
            else
                EXPECT_EQ(dValue, VelGridValues::MISSING_VALUE);
        }
    }
}

TEST(VelGridValues, CopyKeepsBlocksAndIteratesIndependently)
{
    VelGridValues store(MakeGrid(1.0, 2));
    Put(store, 0, 0, 0, 1.0);
    Put(store, 1, 0, 0, 2.0);
    store.resetIterator();
    LONG i = 0, j = 0, k = 0;
    ASSERT_TRUE(store.getNext(&i, &j, &k));
    VelGridValues copy = store;
    store.clearBlocks();
    ASSERT_TRUE(copy.getNext(&i, &j, &k));
    EXPECT_EQ(i, 1);
    EXPECT_EQ(VisitAll(copy), (std::vector<Visit>{{0, 0, 0, 1.0}, {1, 0, 0, 2.0}}));
}

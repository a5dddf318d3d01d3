// The sorts of the simulation: the quicksort of the search list and of the
// random path, and the gap Shell sorts of the control-point search, checked as
// sorts on random keys with many ties, every size from empty up.
#include "platform/core/CThreadedProgressBar.h"
#include "simulation/CSimulationGrid.h"
#include "simulation/CSimulationSettings.h"
#include "simulation/CSuperBlockGrid.h"
#include "support/platform/ScriptedInteraction.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <random>
#include <vector>

namespace
{
template <class Key> struct SortCase
{
    std::vector<Key> keys;
    std::vector<LONG> carried;
};

// Keys from a small range, so that many are equal; each carries its own position.
template <class Key> SortCase<Key> RandomCase(size_t nCount, std::mt19937& rng)
{
    std::uniform_int_distribution<int> value(-20, 20);
    SortCase<Key> c;
    for (size_t i = 0; i < nCount; ++i)
    {
        c.keys.push_back(static_cast<Key>(value(rng)) / 4);
        c.carried.push_back(static_cast<LONG>(i));
    }
    return c;
}

template <class T> CArray<T, T> ToArray(const std::vector<T>& values)
{
    CArray<T, T> array;
    for (T value : values)
        array.Add(value);
    return array;
}

// Sorted ascending, and each key still with what it carried.
template <class Key>
void ExpectSortedWithPartners(const SortCase<Key>& original, const CArray<Key, Key>& keys,
                              const CArray<LONG, LONG>& carried, size_t nSorted)
{
    ASSERT_EQ(static_cast<size_t>(keys.GetSize()), original.keys.size());
    std::vector<LONG> seen(carried.begin(), carried.end());
    std::sort(seen.begin(), seen.end());
    EXPECT_EQ(seen, original.carried) << "the carried values are not a permutation";
    for (size_t i = 0; i < nSorted; ++i)
    {
        EXPECT_EQ(keys[i], original.keys[carried[i]]) << "at " << i;
        if (i > 0)
        {
            EXPECT_LE(keys[i - 1], keys[i]) << "at " << i;
        }
    }
}

const std::vector<size_t> kSizes = {0, 1, 2, 3, 4, 5, 7, 16, 17, 100, 1000};
} // namespace

TEST(SimulationSorts, SearchListQuicksortOrdersKeysAndCarriesPositions)
{
    std::mt19937 rng(11);
    CSimulationSettings settings;
    for (size_t n : kSizes)
    {
        SCOPED_TRACE(n);
        const SortCase<float> c = RandomCase<float>(n, rng);
        CArray<float, float> keys = ToArray(c.keys);
        CArray<LONG, LONG> order = ToArray(c.carried);
        EXPECT_TRUE(settings.SortBlockSearchList(&order, &keys));
        ExpectSortedWithPartners(c, keys, order, n);
    }
}

TEST(SimulationSorts, ShellSortsOrderKeysAndRefuseAnEmptyList)
{
    std::mt19937 rng(12);
    CSimulationSettings settings;
    CSuperBlockGrid superBlocks;
    for (size_t n : kSizes)
    {
        SCOPED_TRACE(n);
        const SortCase<float> c = RandomCase<float>(n, rng);
        CArray<float, float> keys = ToArray(c.keys);
        CArray<LONG, LONG> order = ToArray(c.carried);
        EXPECT_EQ(settings.SortBlockSearchListOld(&order, &keys), n > 0);
        ExpectSortedWithPartners(c, keys, order, n);

        // The control-point search sorts only the points it found.
        const SortCase<double> d = RandomCase<double>(n, rng);
        CArray<double, double> distances = ToArray(d.keys);
        CArray<LONG, LONG> ids = ToArray(d.carried);
        const auto nFound = static_cast<LONG>(n / 2);
        EXPECT_EQ(superBlocks.Sort(&ids, &distances, nFound), nFound > 0);
        ExpectSortedWithPartners(d, distances, ids, static_cast<size_t>(nFound));
        for (size_t i = static_cast<size_t>(nFound); i < n; ++i)
            EXPECT_EQ(distances[i], d.keys[i]) << "an entry past the points found moved";
    }
}

TEST(SimulationSorts, RandomPathIsOrderedByItsDrawsWithTheProgressOfThePasses)
{
    std::mt19937 rng(13);
    for (size_t n : kSizes)
    {
        SCOPED_TRACE(n);
        const SortCase<double> c = RandomCase<double>(n, rng);
        CSimulationGrid grid;
        grid.m_adNodeValues = ToArray(c.keys);
        grid.m_anRandomPath = ToArray(c.carried);
        CThreadedProgressBar progress;
        ASSERT_TRUE(progress.Start());
        grid.SortRandomPath(&progress);
        ExpectSortedWithPartners(c, grid.m_adNodeValues, grid.m_anRandomPath, n);

        // The passes count against the elements after the first; a grid of one node
        // or none has none, and its one pass shows as the whole.
        ScriptedInteraction::Installed().RefreshWindows();
        const auto& window = ScriptedInteraction::Installed().ProgressWindowRecord(
            ScriptedInteraction::Installed().ProgressWindowCount() - 1);
        if (n <= 1)
        {
            EXPECT_EQ(window.nPos, 100);
        }
        else
        {
            EXPECT_TRUE(window.nPos > 0 && window.nPos <= 200) << window.nPos;
        }
    }
}

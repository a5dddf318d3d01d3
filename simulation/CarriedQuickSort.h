#pragma once
// The iterative quicksort of the simulation's search list and random path: keys
// ascending, each key carrying a LONG along. The middle element of a range is its
// pivot; the larger part is stacked and the smaller sorted next. The order it
// leaves equal keys in is part of a run's result (which of two equally near
// offsets is searched first), so both sorts go through this one routine.

#include "platform/core/Types.h"

#include <cstdint>
#include <tuple>
#include <utility>
#include <vector>

// onPass(nPass) is called at every pass of the main loop, nPass counting from 1.
template <class Key, class OnPass>
void CarriedQuickSort(Key* pKeys, LONG* pCarried, LONG nCount, OnPass onPass)
{
    std::vector<std::pair<LONG, LONG>> stack;
    LONG lo = 0;
    LONG hi = nCount - 1;
    LONG nPass = 0;
    for (;;)
    {
        onPass(++nPass);
        if (hi - lo >= 2)
        {
            // The pivot leaves its place to the element at lo and comes back where the scans meet.
            const LONG mid = lo + (hi - lo) / 2;
            const Key pivotKey = pKeys[mid];
            const LONG pivotCarried = pCarried[mid];
            pKeys[mid] = pKeys[lo];
            pCarried[mid] = pCarried[lo];
            LONG left = lo + 1;
            LONG right = hi;
            for (;;)
            {
                while (left <= right && pKeys[left] <= pivotKey)
                    ++left;
                while (left <= right && pKeys[right] >= pivotKey)
                    --right;
                if (left >= right)
                    break;
                std::swap(pKeys[left], pKeys[right]);
                std::swap(pCarried[left], pCarried[right]);
                ++left;
                --right;
            }
            const LONG meet = right;
            pKeys[lo] = pKeys[meet];
            pCarried[lo] = pCarried[meet];
            pKeys[meet] = pivotKey;
            pCarried[meet] = pivotCarried;
            if (static_cast<std::int64_t>(lo) + hi < 2 * static_cast<std::int64_t>(meet))
            {
                stack.emplace_back(lo, meet - 1);
                lo = meet + 1;
            }
            else
            {
                stack.emplace_back(meet + 1, hi);
                hi = meet - 1;
            }
            continue;
        }
        if (hi - lo == 1 && pKeys[lo] > pKeys[hi])
        {
            std::swap(pKeys[lo], pKeys[hi]);
            std::swap(pCarried[lo], pCarried[hi]);
        }
        if (stack.empty())
            return;
        std::tie(lo, hi) = stack.back();
        stack.pop_back();
    }
}

#pragma once
// Shell sort with the gaps 2^k - 1 (from the largest below twice the count down
// to 1), each pass an insertion sort of the elements gap apart that stops at the
// first pair in order. Equal keys are never exchanged within a walk, but their
// order is not kept overall; what ties end up where is part of the results of
// the sorts built on this one (normal-score tables, searches), so they all run
// through here.

#include "platform/core/Types.h"

// outOfOrder(c, d), c < d: true when element d belongs before element c.
// exchange(c, d) swaps the two elements, with whatever moves along with them.
template <class OutOfOrder, class Exchange>
void GapShellSort(INT_PTR nCount, OutOfOrder outOfOrder, Exchange exchange)
{
    INT_PTR gap = 2;
    while (gap <= nCount)
        gap *= 2;
    gap -= 1;
    for (gap /= 2; gap > 0; gap /= 2)
    {
        for (INT_PTR i = 0; i < nCount - gap; ++i)
        {
            for (INT_PTR c = i; c >= 0; c -= gap)
            {
                if (!outOfOrder(c, c + gap))
                    break;
                exchange(c, c + gap);
            }
        }
    }
}

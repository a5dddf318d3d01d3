#include "data/PlaceInOrder.h"

#include <utility>
#include <vector>

void PlaceInOrder(CArray<Composite, Composite>& composites, INT_PTR nStart,
                  std::span<const SortEntry> entries)
{
    std::size_t nFirst = 0;
    while (nFirst < entries.size() && entries[nFirst].nFrom == nStart + static_cast<INT_PTR>(nFirst))
        ++nFirst;
    std::size_t nEnd = entries.size();
    while (nEnd > nFirst && entries[nEnd - 1].nFrom == nStart + static_cast<INT_PTR>(nEnd - 1))
        --nEnd;
    if (nFirst == nEnd)
        return;
    // Cycle by cycle: each composite moves once, one per cycle twice.
    std::vector<char> abPlaced(nEnd - nFirst, 0);
    const auto slot = [&](INT_PTR nPlace) { return static_cast<std::size_t>(nPlace - nStart) - nFirst; };
    for (std::size_t i = nFirst; i < nEnd; ++i)
    {
        if (abPlaced[i - nFirst])
            continue;
        const INT_PTR nCycleStart = nStart + static_cast<INT_PTR>(i);
        Composite held = std::move(composites[nCycleStart]);
        INT_PTR nPlace = nCycleStart;
        for (;;)
        {
            abPlaced[slot(nPlace)] = 1;
            const INT_PTR nFrom = entries[static_cast<std::size_t>(nPlace - nStart)].nFrom;
            if (nFrom == nCycleStart)
                break;
            composites[nPlace] = std::move(composites[nFrom]);
            nPlace = nFrom;
        }
        composites[nPlace] = std::move(held);
    }
}

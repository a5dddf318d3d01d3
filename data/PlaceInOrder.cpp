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
    std::vector<Composite> moved;
    moved.reserve(nEnd - nFirst);
    for (std::size_t i = nFirst; i < nEnd; ++i)
        moved.push_back(std::move(composites[entries[i].nFrom]));
    for (std::size_t i = nFirst; i < nEnd; ++i)
        composites[nStart + static_cast<INT_PTR>(i)] = std::move(moved[i - nFirst]);
}

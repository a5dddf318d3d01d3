#include "data/ShellSortEntries.h"

#include <cstdint>
#include <utility>

void ShellSortEntries(std::span<SortEntry> entries, bool bAscending)
{
    const auto n = static_cast<std::int64_t>(entries.size());
    std::int64_t gap = 2;
    while (gap <= n)
        gap *= 2;
    gap -= 1;
    while ((gap /= 2) > 0)
    {
        for (std::int64_t i = 0; i < n - gap; ++i)
        {
            for (std::int64_t j = i; j >= 0; j -= gap)
            {
                SortEntry& upper = entries[static_cast<std::size_t>(j + gap)];
                SortEntry& lower = entries[static_cast<std::size_t>(j)];
                if (bAscending ? !(upper.dKey < lower.dKey) : !(upper.dKey > lower.dKey))
                    break;
                std::swap(lower, upper);
            }
        }
    }
}

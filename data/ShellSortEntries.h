#pragma once
// The Shell sort of the composites' sorts, on keys and the places they came
// from: the gaps run 2^k - 1 down to 1, the first below the smallest power of
// two above the element count; a walk stops at the first pair already in order,
// so equal keys are never exchanged. The order of equal keys depends on every
// exchange before, so that whoever finds the order of a sort uses this one.

#include "platform/core/Types.h"

#include <span>

struct SortEntry
{
    double dKey = 0.0;
    INT_PTR nFrom = 0;
};

void ShellSortEntries(std::span<SortEntry> entries, bool bAscending);

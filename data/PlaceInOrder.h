#pragma once
// Moves the composites from nStart on into the order of the entries: place
// nStart + i takes the composite that stood at entries[i].nFrom, one of the
// places from nStart on. Those already in place stay.

#include "data/Composite.h"
#include "data/ShellSortEntries.h"
#include "platform/core/CArray.h"

#include <span>

void PlaceInOrder(CArray<Composite, Composite>& composites, INT_PTR nStart,
                  std::span<const SortEntry> entries);

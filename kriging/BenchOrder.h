#pragma once
// The order of the run's working copy for each bench of the grid walk: the
// previous bench's window put back in Z order (where the project has
// elevations), then the bench's window sorted by Y. Plan finds that order on
// the composites' keys alone, without moving a composite, so that it can run
// while other threads krige from the copy; Apply then moves the composites
// into it. The order is the one that sorting the copy in place gives, equal
// keys included.

#include "data/ShellSortEntries.h"
#include "platform/core/Types.h"

#include <vector>

class CompositeSet;

class BenchOrder
{
public:
    // At first the whole copy counts as the window last sorted. The copy holds
    // composites of a project of kind nInputDataType.
    BenchOrder(CompositeSet& copy, int nInputDataType);

    // Reads the copy only.
    void Plan(LONG iz);
    // The planned bench's window, false for a bench without one; the copy is
    // in the bench's order afterwards.
    bool Apply(LONG& nLo, LONG& nHi);

private:
    // Sorts the entries of the places nLo..nHi of the plan by the key, as the
    // copy's sort over those places would; nothing for a range it refuses.
    template <class Key> void SortPlaces(LONG nLo, LONG nHi, bool bSingleAllowed, Key key);

    CompositeSet& m_copy;
    bool m_bHasElevation;
    // The window the copy was last sorted by Y over.
    LONG m_nLo = 0;
    LONG m_nHi = -1;
    // The plan: the bench's window, and the place of the copy each place from
    // m_nFirst on takes its composite from.
    bool m_bHasWindow = false;
    LONG m_nPlanLo = 0;
    LONG m_nPlanHi = -1;
    LONG m_nFirst = 0;
    std::vector<SortEntry> m_order;
    std::vector<SortEntry> m_sorting;
};

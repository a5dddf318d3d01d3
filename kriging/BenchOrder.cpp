#include "kriging/BenchOrder.h"

#include "data/CompositeSet.h"
#include "data/InputDataType.h"
#include "data/PlaceInOrder.h"
#include "kriging/KrigingRun.h"

#include <algorithm>

BenchOrder::BenchOrder(CompositeSet& copy, int nInputDataType)
    : m_copy(copy), m_bHasElevation(HasElevation(nInputDataType)),
      m_nHi(static_cast<LONG>(copy.m_aComposites.GetSize()) - 1)
{
}

template <class Key> void BenchOrder::SortPlaces(LONG nLo, LONG nHi, bool bSingleAllowed, Key key)
{
    // The ranges the copy's sorts refuse.
    if (nLo < 0 || (bSingleAllowed ? nLo > nHi : nLo >= nHi) || nHi >= m_copy.m_nNbComposites)
        return;
    const auto first = m_order.begin() + (nLo - m_nFirst);
    const auto last = m_order.begin() + (nHi - m_nFirst) + 1;
    m_sorting.assign(first, last);
    for (SortEntry& entry : m_sorting)
        entry.dKey = key(m_copy.m_aComposites[entry.nFrom]);
    ShellSortEntries(m_sorting, true);
    std::copy(m_sorting.begin(), m_sorting.end(), first);
}

void BenchOrder::Plan(LONG iz)
{
    m_bHasWindow = KrigingRun::BenchWindow(m_copy, iz, m_nPlanLo, m_nPlanHi);
    // The places either sort may touch, each at first taking its own composite.
    m_nFirst = std::max<LONG>(0, m_bHasWindow ? std::min(m_nLo, m_nPlanLo) : m_nLo);
    const LONG nLast =
        std::min<LONG>(m_copy.m_nNbComposites - 1, m_bHasWindow ? std::max(m_nHi, m_nPlanHi) : m_nHi);
    m_order.clear();
    for (LONG nPlace = m_nFirst; nPlace <= nLast; ++nPlace)
        m_order.push_back({0.0, nPlace});
    // On the plan every bench's window is the whole copy: a Z that is no
    // elevation (a thickness) must not order it.
    if (m_bHasElevation)
        SortPlaces(m_nLo, m_nHi, true, [](const Composite& c) { return c.m_pos.m_dZ; });
    if (m_bHasWindow)
        SortPlaces(m_nPlanLo, m_nPlanHi, false, [](const Composite& c) { return c.m_pos.m_dY; });
}

bool BenchOrder::Apply(LONG& nLo, LONG& nHi)
{
    PlaceInOrder(m_copy.m_aComposites, m_nFirst, m_order);
    if (m_bHasWindow)
    {
        m_nLo = m_nPlanLo;
        m_nHi = m_nPlanHi;
    }
    nLo = m_nPlanLo;
    nHi = m_nPlanHi;
    return m_bHasWindow;
}

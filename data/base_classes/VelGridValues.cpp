#include "data/base_classes/VelGridValues.h"

#include <algorithm>

namespace
{
struct Gathered
{
    double dSum = 0.0;
    LONG nCount = 0;
};
} // namespace

VelGridValues::VelGridValues(const VelBlocksGrid& grid) : m_grid(grid) {}

void VelGridValues::clearBlocks()
{
    m_blocks.clear();
    resetIterator();
}

void VelGridValues::clearValues()
{
    m_aPushedValues.clear();
}

void VelGridValues::pushValue(const VelValue& value)
{
    m_aPushedValues.push_back(value);
}

bool VelGridValues::Contains(LONG i, LONG j, LONG k) const
{
    return i >= std::min(m_grid.m_nMinIndexX, m_grid.m_nMaxIndexX) &&
           i <= std::max(m_grid.m_nMinIndexX, m_grid.m_nMaxIndexX) &&
           j >= std::min(m_grid.m_nMinIndexY, m_grid.m_nMaxIndexY) &&
           j <= std::max(m_grid.m_nMinIndexY, m_grid.m_nMaxIndexY) &&
           k >= std::min(m_grid.m_nMinIndexZ, m_grid.m_nMaxIndexZ) &&
           k <= std::max(m_grid.m_nMinIndexZ, m_grid.m_nMaxIndexZ);
}

bool VelGridValues::putBlock(LONG i, LONG j, LONG k)
{
    if (!Contains(i, j, k))
        return false;
    m_blocks[BlockKey(k, j, i)] = m_aPushedValues;
    return true;
}

void VelGridValues::getGrid(VelBlocksGrid* pGrid) const
{
    if (pGrid)
        *pGrid = m_grid;
}

void VelGridValues::resetIterator()
{
    m_lastVisited.reset();
    m_bHasCurrent = false;
    m_nNextValue = 0;
}

bool VelGridValues::getNext(LONG* pI, LONG* pJ, LONG* pK)
{
    const auto next = m_lastVisited ? m_blocks.upper_bound(*m_lastVisited) : m_blocks.begin();
    m_nNextValue = 0;
    m_bHasCurrent = next != m_blocks.end();
    if (!m_bHasCurrent)
        return false;
    m_lastVisited = next->first;
    const auto& [k, j, i] = next->first;
    if (pI)
        *pI = i;
    if (pJ)
        *pJ = j;
    if (pK)
        *pK = k;
    return true;
}

bool VelGridValues::popValue(VelValue* pValue)
{
    if (!m_bHasCurrent)
        return false;
    const auto current = m_blocks.find(*m_lastVisited);
    if (current == m_blocks.end() || m_nNextValue >= current->second.size())
        return false;
    if (pValue)
        *pValue = current->second[m_nNextValue];
    ++m_nNextValue;
    return true;
}

void VelGridValues::declustSimple(VelGridValues* pTarget, LONG nMinimum) const
{
    if (!pTarget)
        return;
    const VelBlocksGrid& target = pTarget->m_grid;
    std::map<BlockKey, Gathered> gathered;
    for (const auto& [key, values] : m_blocks)
    {
        const auto& [k, j, i] = key;
        double x = 0.0, y = 0.0, z = 0.0;
        m_grid.getBlockCenter(i + 1, j + 1, k + 1, &x, &y, &z);
        const LONG ti = VelBlocksGrid::nearestIndex(x, target.m_dOriginX, target.m_dBlockSizeX);
        const LONG tj = VelBlocksGrid::nearestIndex(y, target.m_dOriginY, target.m_dBlockSizeY);
        const LONG tk = VelBlocksGrid::nearestIndex(z, target.m_dOriginZ, target.m_dBlockSizeZ);
        if (!pTarget->Contains(ti, tj, tk))
            continue;
        Gathered& block = gathered[BlockKey(tk, tj, ti)];
        for (const VelValue& value : values)
        {
            double dValue = MISSING_VALUE;
            value.getValue(&dValue);
            if (dValue > MISSING_VALUE)
            {
                block.dSum += dValue;
                ++block.nCount;
            }
        }
    }
    pTarget->clearBlocks();
    for (const auto& [key, block] : gathered)
    {
        const double dValue =
            (block.nCount > 0 && block.nCount >= nMinimum) ? block.dSum / block.nCount : MISSING_VALUE;
        pTarget->m_blocks[key] = {VelValue(dValue)};
    }
}

#pragma once
// A store of values attached to blocks of a grid. Values are pushed, then
// attached to a block; the blocks are visited in the order of their indices
// (X fastest, then Y, then Z), so that stores holding the same blocks are
// always visited in the same order, whatever the order the blocks were put in.

#include "data/base_classes/VelBlocksGrid.h"
#include "data/base_classes/VelValue.h"
#include "platform/core/Types.h"

#include <map>
#include <optional>
#include <tuple>
#include <vector>

class VelGridValues
{
public:
    // The value of a block that has none: a node left unsimulated, or a
    // gathered block with too few values.
    static constexpr double MISSING_VALUE = -999999.0;

    explicit VelGridValues(const VelBlocksGrid& grid);

    // Empties the store.
    void clearBlocks();
    // Empties the values pushed and not yet attached.
    void clearValues();
    void pushValue(const VelValue& value);
    // Attaches the pushed values to the block with 0-based indices, replacing
    // what it held; false, and nothing stored, for a block outside the grid.
    bool putBlock(LONG i, LONG j, LONG k);

    LONG size() const { return static_cast<LONG>(m_blocks.size()); }
    void getGrid(VelBlocksGrid* pGrid) const;

    // Visits every stored block once; false after the last.
    void resetIterator();
    bool getNext(LONG* pI, LONG* pJ, LONG* pK);
    // The values of the block last visited, one after another in the order
    // they were pushed; false when none is left.
    bool popValue(VelValue* pValue);

    // Replaces the target's blocks by this store's values gathered onto the
    // target's grid: each target block whose extent holds the centre of a
    // stored block gets one double value, the mean of the double values of
    // those blocks that are not missing when there are at least nMinimum of
    // them (and at least one), else MISSING_VALUE.
    void declustSimple(VelGridValues* pTarget, LONG nMinimum) const;

private:
    // (k, j, i): the map's order is the visiting order.
    using BlockKey = std::tuple<LONG, LONG, LONG>;
    using BlockMap = std::map<BlockKey, std::vector<VelValue>>;

    bool Contains(LONG i, LONG j, LONG k) const;

    VelBlocksGrid m_grid;
    BlockMap m_blocks;
    std::vector<VelValue> m_aPushedValues;
    // The iteration is kept as the key of the block last visited rather than
    // as an iterator, so that copies and changes of the store stay safe.
    std::optional<BlockKey> m_lastVisited;
    bool m_bHasCurrent = false;
    size_t m_nNextValue = 0;
};

#include "data/BlockFileLine.h"

#include "data/BlockModel.h"
#include "data/ColumnLayout.h"
#include "data/FixedColumnText.h"

namespace
{
bool HasNumber(const char* pszLine, const ColumnLayout& layout, int nRow)
{
    return layout.HasField(nRow) &&
           StartsWithNumber(pszLine, layout.m_anPositions[nRow], layout.m_anLengths[nRow]);
}

bool ReadIndex(const char* pszLine, const ColumnLayout& layout, int nRow, LONG& index)
{
    LONG value = 0;
    if (!layout.HasField(nRow) ||
        !ReadRequiredLongField(pszLine, layout.m_anPositions[nRow], layout.m_anLengths[nRow], value))
        return false;
    index = VelBlocksGrid::zeroBased(value);
    return true;
}
} // namespace

BlockLineIndices ReadBlockIndices(const char* pszLine, const ColumnLayout& layout, LONG& ix, LONG& iy,
                                  LONG& iz)
{
    ix = iy = iz = -1;
    if (!HasNumber(pszLine, layout, BlockModel::LAYOUT_IX) &&
        !HasNumber(pszLine, layout, BlockModel::LAYOUT_IY) &&
        !HasNumber(pszLine, layout, BlockModel::LAYOUT_IZ))
        return BlockLineIndices::NoBlock;
    LONG readX = -1;
    LONG readY = -1;
    LONG readZ = -1;
    if (!ReadIndex(pszLine, layout, BlockModel::LAYOUT_IX, readX) ||
        !ReadIndex(pszLine, layout, BlockModel::LAYOUT_IY, readY) ||
        !ReadIndex(pszLine, layout, BlockModel::LAYOUT_IZ, readZ))
        return BlockLineIndices::Unreadable;
    ix = readX;
    iy = readY;
    iz = readZ;
    return BlockLineIndices::Read;
}

LeftOutLines UnreadableBlockIndices(const CString& strFileName)
{
    return LeftOutLines(strFileName, "a block index", "Blocks");
}

#include "data/base_classes/VelBlocksGrid.h"

#include "platform/core/NumberParse.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <sstream>

namespace
{
constexpr const char* STREAM_TAG = "VelBlocksGrid";

LONG AxisCount(LONG nMin, LONG nMax)
{
    return static_cast<LONG>(static_cast<std::int64_t>(nMax) - nMin + 1);
}

LONG OneBased(LONG nIndex)
{
    return static_cast<LONG>(
        std::min<std::int64_t>(static_cast<std::int64_t>(nIndex) + 1, std::numeric_limits<LONG>::max()));
}

// The index of the first block centre at or above a coordinate.
LONG IndexAtOrAbove(double dCoordinate, double dOrigin, double dSize)
{
    return VelBlocksGrid::toIndex(std::trunc(std::ceil((dCoordinate - dOrigin) / dSize)));
}

template <class T> void AppendNumber(std::string& text, T value)
{
    char buffer[32];
    const auto result = std::to_chars(buffer, buffer + sizeof(buffer), value);
    text.push_back(' ');
    text.append(buffer, result.ptr);
}

// The fields in stream order, so that writing and reading share one list.
template <class Grid, class DoubleVisitor, class LongVisitor>
void VisitFields(Grid& grid, DoubleVisitor onDouble, LongVisitor onLong)
{
    onDouble(grid.m_dBlockSizeX);
    onDouble(grid.m_dBlockSizeY);
    onDouble(grid.m_dBlockSizeZ);
    onLong(grid.m_nDiscretisationX);
    onLong(grid.m_nDiscretisationY);
    onLong(grid.m_nDiscretisationZ);
    onDouble(grid.m_dOriginX);
    onDouble(grid.m_dOriginY);
    onDouble(grid.m_dOriginZ);
    onDouble(grid.m_dMinCentreX);
    onDouble(grid.m_dMinCentreY);
    onDouble(grid.m_dMinCentreZ);
    onDouble(grid.m_dMaxCentreX);
    onDouble(grid.m_dMaxCentreY);
    onDouble(grid.m_dMaxCentreZ);
    onLong(grid.m_nMinIndexX);
    onLong(grid.m_nMinIndexY);
    onLong(grid.m_nMinIndexZ);
    onLong(grid.m_nMaxIndexX);
    onLong(grid.m_nMaxIndexY);
    onLong(grid.m_nMaxIndexZ);
}
} // namespace

LONG VelBlocksGrid::nearestIndex(double dCoordinate, double dOrigin, double dSize)
{
    return toIndex(std::floor((dCoordinate - dOrigin) / dSize + 0.5));
}

LONG VelBlocksGrid::zeroBased(LONG nOneBased)
{
    return nOneBased == std::numeric_limits<LONG>::min() ? nOneBased : nOneBased - 1;
}

LONG VelBlocksGrid::toIndex(double dWholeIndex)
{
    if (std::isnan(dWholeIndex) || dWholeIndex <= std::numeric_limits<LONG>::min())
        return std::numeric_limits<LONG>::min();
    if (dWholeIndex >= std::numeric_limits<LONG>::max())
        return std::numeric_limits<LONG>::max();
    return static_cast<LONG>(dWholeIndex);
}

void VelBlocksGrid::reset()
{
    *this = VelBlocksGrid();
}

LONG VelBlocksGrid::getXNumberOfBlocks() const
{
    return AxisCount(m_nMinIndexX, m_nMaxIndexX);
}

LONG VelBlocksGrid::getYNumberOfBlocks() const
{
    return AxisCount(m_nMinIndexY, m_nMaxIndexY);
}

LONG VelBlocksGrid::getZNumberOfBlocks() const
{
    return AxisCount(std::min(m_nMinIndexZ, m_nMaxIndexZ), std::max(m_nMinIndexZ, m_nMaxIndexZ));
}

LONG VelBlocksGrid::getNumberOfBlocks() const
{
    return static_cast<LONG>(static_cast<std::int64_t>(getXNumberOfBlocks()) * getYNumberOfBlocks() *
                             getZNumberOfBlocks());
}

void VelBlocksGrid::setDiscretization(LONG nX, LONG nY, LONG nZ)
{
    m_nDiscretisationX = nX;
    m_nDiscretisationY = nY;
    m_nDiscretisationZ = nZ;
}

LONG VelBlocksGrid::getXMinGridIndex() const
{
    return OneBased(std::min(m_nMinIndexX, m_nMaxIndexX));
}

LONG VelBlocksGrid::getXMaxGridIndex() const
{
    return OneBased(std::max(m_nMinIndexX, m_nMaxIndexX));
}

LONG VelBlocksGrid::getYMinGridIndex() const
{
    return OneBased(std::min(m_nMinIndexY, m_nMaxIndexY));
}

LONG VelBlocksGrid::getYMaxGridIndex() const
{
    return OneBased(std::max(m_nMinIndexY, m_nMaxIndexY));
}

LONG VelBlocksGrid::getZMinGridIndex() const
{
    return OneBased(std::min(m_nMinIndexZ, m_nMaxIndexZ));
}

LONG VelBlocksGrid::getZMaxGridIndex() const
{
    return OneBased(std::max(m_nMinIndexZ, m_nMaxIndexZ));
}

void VelBlocksGrid::setGridA(double dSizeX, double dSizeY, double dSizeZ, double dOriginX, double dOriginY,
                             double dOriginZ, LONG nMinX, LONG nMinY, LONG nMinZ, LONG nMaxX, LONG nMaxY,
                             LONG nMaxZ)
{
    m_dBlockSizeX = dSizeX;
    m_dBlockSizeY = dSizeY;
    m_dBlockSizeZ = dSizeZ;
    m_dOriginX = dOriginX;
    m_dOriginY = dOriginY;
    m_dOriginZ = dOriginZ;
    m_nMinIndexX = std::min(zeroBased(nMinX), zeroBased(nMaxX));
    m_nMaxIndexX = std::max(zeroBased(nMinX), zeroBased(nMaxX));
    m_nMinIndexY = std::min(zeroBased(nMinY), zeroBased(nMaxY));
    m_nMaxIndexY = std::max(zeroBased(nMinY), zeroBased(nMaxY));
    m_nMinIndexZ = std::min(zeroBased(nMinZ), zeroBased(nMaxZ));
    m_nMaxIndexZ = std::max(zeroBased(nMinZ), zeroBased(nMaxZ));
    SetCentresFromIndices();
}

void VelBlocksGrid::setGridB(double dSizeX, double dSizeY, double dSizeZ, double dOriginX, double dOriginY,
                             double dOriginZ, double dMinX, double dMinY, double dMinZ, double dMaxX,
                             double dMaxY, double dMaxZ)
{
    m_dBlockSizeX = dSizeX;
    m_dBlockSizeY = dSizeY;
    m_dBlockSizeZ = dSizeZ;
    m_dOriginX = dOriginX;
    m_dOriginY = dOriginY;
    m_dOriginZ = dOriginZ;
    m_dMinCentreX = std::min(dMinX, dMaxX);
    m_dMaxCentreX = std::max(dMinX, dMaxX);
    m_dMinCentreY = std::min(dMinY, dMaxY);
    m_dMaxCentreY = std::max(dMinY, dMaxY);
    m_dMinCentreZ = std::min(dMinZ, dMaxZ);
    m_dMaxCentreZ = std::max(dMinZ, dMaxZ);
    m_nMinIndexX = IndexAtOrAbove(m_dMinCentreX, m_dOriginX, m_dBlockSizeX);
    m_nMaxIndexX = IndexAtOrAbove(m_dMaxCentreX, m_dOriginX, m_dBlockSizeX);
    m_nMinIndexY = IndexAtOrAbove(m_dMinCentreY, m_dOriginY, m_dBlockSizeY);
    m_nMaxIndexY = IndexAtOrAbove(m_dMaxCentreY, m_dOriginY, m_dBlockSizeY);
    m_nMinIndexZ = IndexAtOrAbove(m_dMinCentreZ, m_dOriginZ, m_dBlockSizeZ);
    m_nMaxIndexZ = IndexAtOrAbove(m_dMaxCentreZ, m_dOriginZ, m_dBlockSizeZ);
    SetCentresFromIndices();
}

void VelBlocksGrid::SetCentresFromIndices()
{
    m_dMinCentreX = m_nMinIndexX * m_dBlockSizeX + m_dOriginX;
    m_dMinCentreY = m_nMinIndexY * m_dBlockSizeY + m_dOriginY;
    m_dMinCentreZ = m_nMinIndexZ * m_dBlockSizeZ + m_dOriginZ;
    m_dMaxCentreX = m_dOriginX + m_dBlockSizeX * m_nMaxIndexX;
    m_dMaxCentreY = m_dOriginY + m_dBlockSizeY * m_nMaxIndexY;
    m_dMaxCentreZ = m_dOriginZ + m_dBlockSizeZ * m_nMaxIndexZ;
}

bool VelBlocksGrid::getBlockCenter(LONG i, LONG j, LONG k, double* pX, double* pY, double* pZ) const
{
    const double x = m_dOriginX + (static_cast<double>(i) - 1.0) * m_dBlockSizeX;
    const double y = m_dOriginY + (static_cast<double>(j) - 1.0) * m_dBlockSizeY;
    const double z = m_dOriginZ + (static_cast<double>(k) - 1.0) * m_dBlockSizeZ;
    if (pX)
        *pX = x;
    if (pY)
        *pY = y;
    if (pZ)
        *pZ = z;
    return i >= getXMinGridIndex() && i <= getXMaxGridIndex() && j >= getYMinGridIndex() &&
           j <= getYMaxGridIndex() && k >= getZMinGridIndex() && k <= getZMaxGridIndex();
}

std::string VelBlocksGrid::getStream() const
{
    std::string text = STREAM_TAG;
    VisitFields(
        *this, [&text](double dValue) { AppendNumber(text, dValue); },
        [&text](LONG nValue) { AppendNumber(text, nValue); });
    return text;
}

bool VelBlocksGrid::setStream(const std::string& strStream)
{
    std::istringstream in(strStream);
    std::string tag;
    if (!(in >> tag) || tag != STREAM_TAG)
        return false;
    VelBlocksGrid grid;
    bool ok = true;
    std::string token;
    VisitFields(
        grid, [&](double& dValue) { ok = ok && (in >> token) && ParseDouble(token, dValue); },
        [&](LONG& nValue) { ok = ok && (in >> token) && ParseLong(token, nValue); });
    if (!ok || (in >> token))
        return false;
    *this = grid;
    return true;
}

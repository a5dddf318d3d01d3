#include "statistics/VariogramSettingsChanges.h"

#include "data/ProjectSettings.h"
#include "statistics/VariogramSampleStatistics.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace
{
constexpr double kMostCellSteps = kMaxRelativeVariogramCellsPerAxis - 1;
constexpr std::int64_t kMostCells = 100000;
constexpr int kReducedCellCount = 50;
// The kinds a stored variogram can be: absolute, logarithmic, relative.
constexpr int kStoredKinds = 3;

// Computed in floating point and limited before any conversion, so that
// huge, infinite or undefined quotients give a count in 1 .. 101.
int CellCountOnAxis(double dMinimum, double dMaximum, double dCellSize)
{
    double q = std::ceil((dMaximum - dMinimum) / dCellSize);
    if (!(q >= 0.0))
        q = 0.0;
    return static_cast<int>(std::min(q, kMostCellSteps)) + 1;
}
} // namespace

void ComputeRelativeVariogramCellCounts(ProjectSettings& settings)
{
    int nx = CellCountOnAxis(settings.m_dVarioMinX, settings.m_dVarioMaxX, settings.m_dCellSizeX);
    int ny = CellCountOnAxis(settings.m_dVarioMinY, settings.m_dVarioMaxY, settings.m_dCellSizeY);
    int nz = CellCountOnAxis(settings.m_dVarioMinZ, settings.m_dVarioMaxZ, settings.m_dCellSizeZ);
    if (static_cast<std::int64_t>(nx) * ny * nz > kMostCells)
    {
        nx = std::min(nx, kReducedCellCount);
        ny = std::min(ny, kReducedCellCount);
        nz = std::min(nz, kReducedCellCount);
    }
    settings.m_nNbCellsX = nx;
    settings.m_nNbCellsY = ny;
    settings.m_nNbCellsZ = nz;
}

void ApplyVariogramSettings(ProjectSettings& settings, LONG nCellAssays)
{
    settings.m_bSettingsDefined = 1;
    settings.m_nNbDirections = static_cast<int>(settings.m_aDirections.GetSize());
    ComputeRelativeVariogramCellCounts(settings);
    ResetRelativeVariogramCells(settings, nCellAssays);
    for (INT_PTR i = 0; i < settings.m_nNbDirections; ++i)
        settings.m_aDirections[i].ShapeForSettings(settings.m_nNbAssays);
}

void ClearDirectionChanges(ProjectSettings& settings)
{
    for (Direction& direction : settings.m_aDirections)
        direction.m_bChanged = 0;
}

INT_PTR StoreEditedDirection(ProjectSettings& settings, const DirectionPageValues& values, LONG nNbAssays)
{
    CString strName = values.m_strName;
    strName.Trim();
    if (strName.IsEmpty())
        return -1;
    CArray<Direction>& directions = settings.m_aDirections;
    INT_PTR index = 0;
    while (index < directions.GetSize() && directions[index].m_strName != strName)
        ++index;
    if (index == directions.GetSize())
    {
        Direction added(nNbAssays);
        const COLORREF crColour =
            settings.m_acrDirectionColours[index % ProjectSettings::kNbDirectionColours];
        for (COLORREF& colour : added.m_aColour)
            colour = crColour;
        directions.Add(added);
    }
    Direction& direction = directions[index];
    direction.m_strName = strName;
    direction.m_nNbLags = values.m_nNbLags;
    direction.m_dAzimuth = values.m_dAzimuth;
    direction.m_dDip = values.m_dDip;
    direction.m_dLag = values.m_dLag;
    direction.m_dTolerance = values.m_dTolerance;
    direction.m_bChanged = 1;
    return index;
}

BOOL StoreExperimentalVariogram(ProjectSettings& settings, int nDirection, int nType, int nAssay)
{
    const INT_PTR nDirections = std::min<INT_PTR>(settings.m_nNbDirections, settings.m_aDirections.GetSize());
    const INT_PTR nAssays = std::min<INT_PTR>(settings.m_nNbAssays, settings.m_aAssays.GetSize());
    if (nDirection < 0 || nDirection >= nDirections || nType < 0 || nType >= kStoredKinds || nAssay < 0 ||
        nAssay >= nAssays)
        return FALSE;

    Direction& direction = settings.m_aDirections[nDirection];
    direction.m_nStoredType = nType;
    direction.m_strStoredAssay = settings.m_aAssays[nAssay].m_strName;
    settings.m_aSavedDirections.Add(direction);

    Direction& stored = settings.m_aSavedDirections[settings.m_aSavedDirections.GetUpperBound()];
    const INT_PTR nKinds = std::min<INT_PTR>(kStoredKinds, stored.m_aGraphPoints.GetSize());
    for (INT_PTR k = 0; k < nKinds; ++k)
    {
        CArray<Direction::PointList>& kind = stored.m_aGraphPoints[k];
        for (INT_PTR a = 0; a < std::min(nAssays, kind.GetSize()); ++a)
        {
            if (k != nType || a != nAssay)
                kind[a].RemoveAll();
        }
    }
    return TRUE;
}

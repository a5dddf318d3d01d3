#include "statistics/VariogramSettingsChanges.h"

#include "data/NumericConstants.h"
#include "data/ProjectSettings.h"
#include "statistics/VariogramSampleStatistics.h"

#include <algorithm>
#include <array>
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

// One axis of the cell grid: its bounding limits and cell size, and the count
// the grid gets along it.
struct CellAxis
{
    const char* pszName;
    double dMinimum, dMaximum, dCellSize;
    int nCells;

    // A sample at the maximum falls in cell (maximum - minimum) / size; limits
    // that give no number have no cell to miss, nor have limits not yet set by
    // an import (a project without composites has no sample to leave out).
    bool IsShort() const
    {
        return dMinimum > kUnsetLow && dMaximum < kUnsetHigh && (dMaximum - dMinimum) / dCellSize >= nCells;
    }
    double NeededCells() const { return std::ceil((dMaximum - dMinimum) / dCellSize) + 1.0; }
};

std::array<CellAxis, 3> CellAxes(const ProjectSettings& settings)
{
    std::array<CellAxis, 3> axes = {
        CellAxis{"X", settings.m_dVarioMinX, settings.m_dVarioMaxX, settings.m_dCellSizeX, 0},
        CellAxis{"Y", settings.m_dVarioMinY, settings.m_dVarioMaxY, settings.m_dCellSizeY, 0},
        CellAxis{"Z", settings.m_dVarioMinZ, settings.m_dVarioMaxZ, settings.m_dCellSizeZ, 0}};
    for (CellAxis& axis : axes)
        axis.nCells = CellCountOnAxis(axis.dMinimum, axis.dMaximum, axis.dCellSize);
    if (static_cast<std::int64_t>(axes[0].nCells) * axes[1].nCells * axes[2].nCells > kMostCells)
        for (CellAxis& axis : axes)
            axis.nCells = std::min(axis.nCells, kReducedCellCount);
    return axes;
}

bool AnyRelativeVariogram(const ProjectSettings& settings)
{
    return std::any_of(settings.m_aAssays.begin(), settings.m_aAssays.end(),
                       [](const AssayInfo& assay) { return assay.m_bRelativeVariogram != 0; });
}
} // namespace

void ComputeRelativeVariogramCellCounts(ProjectSettings& settings)
{
    const std::array<CellAxis, 3> axes = CellAxes(settings);
    settings.m_nNbCellsX = axes[0].nCells;
    settings.m_nNbCellsY = axes[1].nCells;
    settings.m_nNbCellsZ = axes[2].nCells;
}

CString RelativeVariogramCellLimitNotice(const ProjectSettings& settings)
{
    const std::array<CellAxis, 3> axes = CellAxes(settings);
    if (!AnyRelativeVariogram(settings) ||
        std::none_of(axes.begin(), axes.end(), [](const CellAxis& axis) { return axis.IsShort(); }))
        return {};
    CString strText;
    strText.Format("The Relative Variogram Cells are limited to %d x %d x %d, where the cell sizes need "
                   "%.0f x %.0f x %.0f.\n",
                   axes[0].nCells, axes[1].nCells, axes[2].nCells, axes[0].NeededCells(),
                   axes[1].NeededCells(), axes[2].NeededCells());
    for (const CellAxis& axis : axes)
    {
        if (!axis.IsShort())
            continue;
        const double dCellsEnd = axis.dMinimum + axis.nCells * axis.dCellSize;
        strText.AppendFormat("Along %s they cover %.10g of the %.10g of the data bounding extents (%.10g to "
                             "%.10g of %.10g to %.10g).\n",
                             axis.pszName, axis.nCells * axis.dCellSize, axis.dMaximum - axis.dMinimum,
                             axis.dMinimum, dCellsEnd, axis.dMinimum, axis.dMaximum);
    }
    strText += "Samples beyond the cells take no part in the relative variogram; a larger cell size covers "
               "them.";
    return strText;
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

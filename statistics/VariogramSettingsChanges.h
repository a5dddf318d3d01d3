#pragma once
// What the variogram settings dialogs do to the project's records: applying the
// sheet's settings after OK, storing the direction the directions page edits,
// and storing one experimental variogram for later.

#include "platform/core/CString.h"
#include "platform/core/Types.h"

class ProjectSettings;

// The values of the directions page for one direction.
struct DirectionPageValues
{
    CString m_strName;
    LONG m_nNbLags = 0;
    double m_dAzimuth = 0.0;
    double m_dDip = 0.0;
    double m_dLag = 0.0;
    double m_dTolerance = 0.0;
};

// Cell counts of the relative-variogram grid from the bounding limits and the
// cell sizes: per axis ceil(extent / cell size), at most 100, plus 1; when the
// product exceeds 100000 every count above 50 becomes 50. An axis whose
// extent and size give no count (a maximum below its minimum, a size of 0 with
// no extent) has a single cell.
void ComputeRelativeVariogramCellCounts(ProjectSettings& settings);

// When an assay calculates the relative variogram and the cell counts of the
// settings leave part of the bounding limits without cells, the notice that
// says so: the counts the cells were limited to, the limits they cover, and
// that samples beyond take no part in the relative variogram. Empty when the
// cells cover the limits.
CString RelativeVariogramCellLimitNotice(const ProjectSettings& settings);

// After the variogram settings are written back: marks them defined, counts
// the directions, sizes the cell grid anew (each cell with nCellAssays
// entries) and shapes every direction in use for the project's assays.
void ApplyVariogramSettings(ProjectSettings& settings, LONG nCellAssays);

// A direction's changed flag counts from the opening of the directions page.
void ClearDirectionChanges(ProjectSettings& settings);
// Writes the page's values into the direction of that name (blanks trimmed),
// or appends a new direction for nNbAssays assays coloured by its place in the
// list; either is marked changed. Returns its index, -1 for an empty name.
INT_PTR StoreEditedDirection(ProjectSettings& settings, const DirectionPageValues& values, LONG nNbAssays);

// Labels direction nDirection with the kind nType (0 absolute, 1 logarithmic,
// 2 relative) and assay nAssay, and appends a copy to the saved directions in
// which the graph points of every other assay and kind 0 to 2 are emptied.
// FALSE, and nothing changed, when an index names no direction, kind or assay.
BOOL StoreExperimentalVariogram(ProjectSettings& settings, int nDirection, int nType, int nAssay);

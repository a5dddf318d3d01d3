#pragma once
// One axis of a regular grid as the grid pages of the kriging and simulation
// sheets show it: origin, block (node) size, the extent as centre coordinates
// and as 1-based indices. The pages keep the two forms of the extent in
// agreement with these rules. Centre = origin + (index - 1) x size; a Z axis
// with a size of 0 or below numbers its benches downwards.

struct GridAxis
{
    double origin = 0.0;
    double size = 1.0;
    double start = 0.0;
    double end = 1.0;
    long startIndex = 1;
    long endIndex = 1;
};

// Whether an axis takes the downward rules: only Z, and only with a size of 0
// or below.
bool AxisRunsDownward(const GridAxis& axis, bool bIsZ);

// Coordinates from indices; an ending index below the starting one is raised
// to it first.
void UpdateAxisCoords(GridAxis& axis);

// Indices from coordinates: ceil((coordinate - origin) / size) + 1, or floor
// on a downward axis; an ending coordinate short of the starting one (below
// it, or above it downwards) moves to it first. The coordinates are not moved
// onto block centres. A size of 0 leaves the indices as they are: there is no
// index to give.
void UpdateAxisIndices(GridAxis& axis, bool bDownward);

// After the origin changed: a starting coordinate before the origin (below it,
// or above it downwards) moves to the origin, and an ending coordinate before
// that starting coordinate moves with it.
void ApplyAxisOriginRule(GridAxis& axis, bool bDownward);

#pragma once
// What a direction shows on the variogram graph: the experimental variogram of
// the graph's assay and kind (the active item and variogram type of the
// project's settings), as the points its drawing members draw.

#include "data/Direction.h"

#include <algorithm>

class ProjectSettings;

struct ShownVariogram
{
    int nAssay = 0;
    int nKind = 0;
    const Direction::PointList* pPoints = nullptr; // null when the direction shows nothing
};

// The points the direction shows for the graph's assay and kind in settings;
// none when it is hidden for that assay, its points are not ready, or it has
// no such assay or kind.
ShownVariogram ShownVariogramOf(const Direction& d, const ProjectSettings& settings);

// The lags that have a point.
inline INT_PTR LagsWithPoints(const Direction& d, const Direction::PointList& points)
{
    return std::clamp<INT_PTR>(d.m_nNbLags, 0, points.GetSize());
}

// The pair count of a lag in the kind and assay shown; 0 when the tables lack it.
inline LONG PairsOfShownLag(const Direction& d, const ShownVariogram& shown, INT_PTR nLag)
{
    const Direction::LongTable& pairs = d.Kind(shown.nKind).aNbPairs;
    if (nLag < 0 || nLag >= pairs.GetSize() || shown.nAssay < 0 || shown.nAssay >= pairs[nLag].GetSize())
        return 0;
    return pairs[nLag][shown.nAssay];
}

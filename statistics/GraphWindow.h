#pragma once
// The part of the data plane that a graph shows, in the units its lines are
// clipped in.

#include "data/NumericHelpers.h"

struct GraphWindow
{
    double dMinX = 0.0;
    double dMinY = 0.0;
    double dMaxX = 0.0;
    double dMaxY = 0.0;

    // A point on an edge is in the window: the data's extremes often make it.
    bool Contains(double x, double y) const { return dMinX <= x && x <= dMaxX && dMinY <= y && y <= dMaxY; }

    // Cuts the segment to the window, moving either end; false, with the ends
    // as they were, when no part of it lies in the window.
    bool Clip(double& x1, double& y1, double& x2, double& y2) const
    {
        int nStatus = -1;
        ClipLine(x1, y1, x2, y2, dMinX, dMaxX, dMinY, dMaxY, &nStatus);
        return nStatus >= 0;
    }
};

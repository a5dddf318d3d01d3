#pragma once
// The graph window stored for the item the project shows: per assay and
// variogram kind, per assay and histogram scale (the cumulative-frequency
// limits in percent, turned into normal deviates), per scattergram and its
// linear or logarithmic axes.

struct GraphWindowLimits
{
    double dMinX = 0.0;
    double dMinY = 0.0;
    double dMaxX = 0.0;
    double dMaxY = 0.0;
};

// Overwrites the limits that the current graph kind, item and variant store;
// leaves them as they are for graph kind 3, an item outside the lists or a
// variant out of range. A percentage without a normal deviate leaves its limit.
void ReadStoredGraphWindow(GraphWindowLimits& limits);

#pragma once
// The window that a Zoom Window rectangle gives the graph that the project
// shows: the rectangle cut to the limits of that kind of graph.

#include "statistics/GraphWindow.h"

class CorrelationSettings;
class ProjectSettings;

// A rectangle over the graph in data units; top is the larger Y.
struct DataRectangle
{
    double dLeft = 0.0;
    double dRight = 0.0;
    double dTop = 0.0;
    double dBottom = 0.0;
};

// Variogram and histogram: the rectangle within the current window (zooming
// only narrows). Cumulative frequency: within the probabilities 0.0001 to
// 0.9999 (as normal deviates) and the values 0 to the diagram's stored upper
// value of the scale shown. Scattergram: within the two variables' scattergram
// limits, on a logarithmic axis at least 0.001. Any other graph, or an item
// the records do not hold, keeps the current window.
GraphWindow ZoomedWindow(const ProjectSettings& settings, const CorrelationSettings& scattergrams,
                         const GraphWindow& current, const DataRectangle& rectangle);

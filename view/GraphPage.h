#pragma once
// Where a printed graph goes on its page: the window's proportions are kept, so
// that a graph wider than high is printed across a landscape page rather than
// stretched down a portrait one.

#include <QPageLayout>
#include <QRect>
#include <QSize>

// Landscape for a graph wider than high, portrait otherwise.
QPageLayout::Orientation GraphPageOrientation(const QSize& graph);

// The largest rectangle of the graph's proportions inside the page's printable
// area, centred in it; the whole area for a graph of no size.
QRect GraphPageArea(const QSize& graph, const QRect& page);

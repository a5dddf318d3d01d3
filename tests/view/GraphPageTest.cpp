#include "view/GraphPage.h"

#include <gtest/gtest.h>

#include <cmath>

TEST(GraphPage, WideGraphGoesOnALandscapePageAndKeepsItsProportionsCentred)
{
    const struct
    {
        QSize graph;
        QRect page;
        QPageLayout::Orientation orientation;
        QRect area;
    } cases[] = {
        // A wide window on a portrait page: full width, centred down the page.
        {{800, 400}, {0, 0, 4800, 6600}, QPageLayout::Landscape, {0, 2100, 4800, 2400}},
        // The same window on a landscape page: full height, centred across it.
        {{800, 400}, {0, 0, 6600, 2400}, QPageLayout::Landscape, {900, 0, 4800, 2400}},
        // A tall window.
        {{300, 600}, {0, 0, 4800, 6600}, QPageLayout::Portrait, {750, 0, 3300, 6600}},
        // A square one: portrait; the area keeps the page's offset.
        {{500, 500}, {10, 20, 4800, 6600}, QPageLayout::Portrait, {10, 920, 4800, 4800}},
        // A window of no size draws over the whole area, as before it was shown.
        {{0, 0}, {0, 0, 4800, 6600}, QPageLayout::Portrait, {0, 0, 4800, 6600}},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(testing::Message() << c.graph.width() << " x " << c.graph.height());
        EXPECT_EQ(GraphPageOrientation(c.graph), c.orientation);
        const QRect area = GraphPageArea(c.graph, c.page);
        EXPECT_EQ(area, c.area);
        EXPECT_TRUE(c.page.contains(area));
    }
}

TEST(GraphPage, AreaHasTheGraphsProportionsWithinAPixel)
{
    const QRect page(0, 0, 4958, 7017); // A4 at 600 dpi
    for (const QSize graph : {QSize(797, 563), QSize(1, 900), QSize(1203, 7), QSize(640, 641)})
    {
        const QRect area = GraphPageArea(graph, page);
        EXPECT_TRUE(page.contains(area));
        EXPECT_TRUE(area.width() == page.width() || area.height() == page.height());
        const double dWanted = static_cast<double>(graph.width()) / graph.height();
        EXPECT_NEAR(area.width(), area.height() * dWanted, dWanted + 1.0)
            << graph.width() << " x " << graph.height();
    }
}

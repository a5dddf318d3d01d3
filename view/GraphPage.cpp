#include "view/GraphPage.h"

#include <algorithm>
#include <cmath>

QPageLayout::Orientation GraphPageOrientation(const QSize& graph)
{
    return graph.width() > graph.height() ? QPageLayout::Landscape : QPageLayout::Portrait;
}

QRect GraphPageArea(const QSize& graph, const QRect& page)
{
    if (graph.width() <= 0 || graph.height() <= 0 || page.isEmpty())
        return page;
    const double dScale = std::min(static_cast<double>(page.width()) / graph.width(),
                                   static_cast<double>(page.height()) / graph.height());
    const int nWidth = std::clamp(static_cast<int>(std::lround(graph.width() * dScale)), 1, page.width());
    const int nHeight = std::clamp(static_cast<int>(std::lround(graph.height() * dScale)), 1, page.height());
    return QRect(page.left() + (page.width() - nWidth) / 2, page.top() + (page.height() - nHeight) / 2,
                 nWidth, nHeight);
}

#include "statistics/GraphLine.h"

#include "platform/core/CArchive.h"
#include "platform/core/TraceScope.h"

namespace
{
// Three doubles of a point.
constexpr size_t kPointBytes = 3 * sizeof(double);
} // namespace

GraphLine::GraphLine(const GraphLine& g)
{
    TraceScope trace("GraphLine::GraphLine(GraphLine &g)");
    CopyFrom(g);
}

GraphLine& GraphLine::operator=(const GraphLine& g)
{
    if (this != &g)
        CopyFrom(g);
    return *this;
}

void GraphLine::CopyFrom(const GraphLine& g)
{
    m_strName = g.m_strName;
    m_nStyle = g.m_nStyle;
    m_nColour = g.m_nColour;
    m_nWidth = g.m_nWidth;
    m_aPoints.SetSize(g.m_aPoints.GetSize());
    for (INT_PTR i = 0; i < g.m_aPoints.GetSize(); ++i)
        m_aPoints[i] = g.m_aPoints[i];
}

void GraphLine::Serialize(CArchive& ar)
{
    ar.Exchange(m_strName, m_nStyle, m_nColour, m_nWidth);
    ar.ExchangeIntCount(m_aPoints, kPointBytes);
    for (DPoint3D& point : m_aPoints)
        point.Serialize(ar);
}

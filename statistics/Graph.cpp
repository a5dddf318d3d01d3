#include "statistics/Graph.h"

#include "platform/core/CArchive.h"
#include "platform/core/TraceScope.h"

namespace
{
// The least a line takes in an archive: an empty name's length byte, three
// 32-bit attributes and a point count.
constexpr size_t kLeastLineBytes = 1 + 3 * 4 + 4;
} // namespace

BOOL Graph::Serialize(CArchive& a)
{
    TraceScope trace("Graph::Serialize(CArchive &a)");
    a.Exchange(m_strTitle, m_strXAxisTitle, m_strYAxisTitle, m_nKind, m_dScale);
    for (CArray<GraphLine>& lines : m_aLineSets)
    {
        a.ExchangeIntCount(lines, kLeastLineBytes);
        for (GraphLine& line : lines)
            line.Serialize(a);
    }
    return TRUE;
}

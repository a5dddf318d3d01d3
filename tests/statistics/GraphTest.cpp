#include "statistics/Graph.h"

#include "platform/core/CArchive.h"
#include "support/core/ArchiveTestHelpers.h"

#include <gtest/gtest.h>

#include <cstring>

namespace
{
GraphLine Line(const char* pszName, LONG nStyle, std::initializer_list<DPoint3D> points)
{
    GraphLine line;
    line.m_strName = pszName;
    line.m_nStyle = nStyle;
    line.m_nColour = 0x00112233;
    line.m_nWidth = 3;
    for (const DPoint3D& point : points)
        line.m_aPoints.Add(point);
    return line;
}

Graph SampleGraph()
{
    Graph graph;
    graph.m_strTitle = "Title";
    graph.m_strXAxisTitle = "Distance";
    graph.m_strYAxisTitle = "Gamma";
    graph.m_nKind = 2;
    graph.m_dScale = 0.25;
    graph.m_aLineSets[0].Add(Line("first", 1, {{1, 2, 3}, {4, 5, 6}}));
    graph.m_aLineSets[2].Add(Line("", 0, {}));
    graph.m_aLineSets[2].Add(Line("third", 2, {{-1, 0.5, 1e300}}));
    return graph;
}

std::vector<BYTE> Stored(Graph& graph)
{
    return StoredBytes([&graph](CArchive& ar) { graph.Serialize(ar); });
}

void PutInt(std::vector<BYTE>& bytes, size_t nAt, std::int32_t value)
{
    std::memcpy(bytes.data() + nAt, &value, sizeof(value));
}
} // namespace

TEST(GraphArchive, RoundTripKeepsEveryField)
{
    Graph source = SampleGraph();
    const std::vector<BYTE> bytes = Stored(source);
    Graph loaded;
    LoadAll(bytes, [&loaded](CArchive& ar) { EXPECT_EQ(loaded.Serialize(ar), TRUE); });
    EXPECT_EQ(Stored(loaded), bytes);
    EXPECT_EQ(loaded.m_strYAxisTitle, "Gamma");
    EXPECT_EQ(loaded.m_dScale, 0.25);
    ASSERT_EQ(loaded.m_aLineSets[1].GetSize(), 0);
    ASSERT_EQ(loaded.m_aLineSets[2].GetSize(), 2);
    EXPECT_EQ(loaded.m_aLineSets[2][1].m_aPoints[0], DPoint3D(-1, 0.5, 1e300));
    ExpectEveryTruncationThrows(bytes, [](CArchive& ar) { Graph().Serialize(ar); });
}

TEST(GraphArchive, LayoutOfAnEmptyGraph)
{
    Graph graph;
    // Three empty texts (one length byte each), the kind, the scale, three counts.
    const std::vector<BYTE> bytes = Stored(graph);
    ASSERT_EQ(bytes.size(), 3u + 4u + 8u + 3u * 4u);
    double dScale = 0.0;
    std::memcpy(&dScale, bytes.data() + 7, sizeof(dScale));
    EXPECT_EQ(dScale, 1.0);
}

TEST(GraphArchive, HostileCountsAreRefusedBeforeAnythingIsAllocated)
{
    Graph graph;
    graph.m_aLineSets[0].Add(Line("a", 0, {{1, 1, 1}}));
    std::vector<BYTE> bytes = Stored(graph);
    // Offsets: texts 3, kind 4, scale 8, then the first set's count.
    const size_t nFirstCount = 3 + 4 + 8;
    // The line: name "a" (2 bytes), three attributes, then its point count.
    const size_t nPointCount = nFirstCount + 4 + 2 + 12;
    for (const auto& [nAt, nCount] : {std::pair<size_t, std::int32_t>{nFirstCount, 0x7fffffff},
                                      {nFirstCount, -1},
                                      {nPointCount, 0x10000000},
                                      {nPointCount, 2}})
    {
        std::vector<BYTE> damaged = bytes;
        PutInt(damaged, nAt, nCount);
        Graph target;
        CArchive ar(damaged.data(), damaged.size());
        EXPECT_THROW(target.Serialize(ar), CArchiveException) << "count " << nCount << " at " << nAt;
    }
}

TEST(GraphLineCopy, CopiesNameAttributesAndEveryPoint)
{
    const GraphLine source = Line("copied", 4, {{1, 2, 3}, {7, 8, 9}});
    GraphLine copy(source);
    GraphLine assigned;
    assigned = source;
    for (const GraphLine* pLine : {&copy, &assigned})
    {
        EXPECT_EQ(pLine->m_strName, "copied");
        EXPECT_EQ(pLine->m_nStyle, 4);
        EXPECT_EQ(pLine->m_nColour, 0x00112233);
        EXPECT_EQ(pLine->m_nWidth, 3);
        ASSERT_EQ(pLine->m_aPoints.GetSize(), 2);
        EXPECT_EQ(pLine->m_aPoints[1], DPoint3D(7, 8, 9));
    }
    const GraphLine fresh;
    EXPECT_EQ(fresh.m_nWidth, 1);
    EXPECT_EQ(fresh.m_nStyle, 0);
}

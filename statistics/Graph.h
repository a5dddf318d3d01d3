#pragma once
// A described graph: three texts (a title and the two axis titles), a kind, a
// scale and three sets of lines, kept as one archivable record.

#include "platform/core/CArray.h"
#include "platform/core/CString.h"
#include "platform/core/Types.h"
#include "statistics/GraphLine.h"

#include <array>

class CArchive;

class Graph
{
public:
    static constexpr int kNbLineSets = 3;

    Graph() = default;
    Graph(const Graph&) = default;
    Graph& operator=(const Graph&) = default;
    virtual ~Graph() = default;

    // The three texts, the kind, the scale, then each line set as its count (a
    // 32-bit integer) and its lines; loading sizes each set to its count, once
    // the bytes left were found able to hold that many lines. Returns 1.
    BOOL Serialize(CArchive& a);

    CString m_strTitle;
    CString m_strXAxisTitle;
    CString m_strYAxisTitle;
    LONG m_nKind = 0;
    double m_dScale = 1.0;
    std::array<CArray<GraphLine>, kNbLineSets> m_aLineSets;
};

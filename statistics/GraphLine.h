#pragma once
// One line of a described graph: a name, three integer attributes (a style, a
// colour and a width, 0, 0 and 1 when made) and its points.

#include "data/DPoint3D.h"
#include "platform/core/CArray.h"
#include "platform/core/CString.h"
#include "platform/core/Types.h"

class CArchive;

class GraphLine
{
public:
    GraphLine() = default;
    GraphLine(const GraphLine& g);
    GraphLine& operator=(const GraphLine& g);
    virtual ~GraphLine() = default;

    // The name, the three attributes, the point count as a 32-bit integer and
    // each point; loading sizes the points to the count first, refusing a
    // count that the bytes left cannot hold.
    void Serialize(CArchive& ar);

    CString m_strName;
    LONG m_nStyle = 0;
    LONG m_nColour = 0;
    LONG m_nWidth = 1;
    CArray<DPoint3D> m_aPoints;

private:
    void CopyFrom(const GraphLine& g);
};

#pragma once
// One geological envelope on the block grid: its contour polygons and, per
// bench and row, the runs of block columns that lie inside it.

#include "data/BlockRuns.h"
#include "data/DPoint3D.h"
#include "platform/core/CArray.h"
#include "platform/core/CString.h"
#include "platform/core/Types.h"

class Envelope
{
public:
    Envelope() = default;
    Envelope(const Envelope&) = default;
    Envelope& operator=(const Envelope&) = default;
    virtual ~Envelope() = default;

    // Appends a point to contour nContour, adding contours up to it; returns
    // the index of the new vertex.
    int AddContourPoint(LONG nContour, const DPoint3D& point);
    // The blocks of the envelope's runs.
    LONG GetNumberOfBlocksInEnvelope() const;

    CString m_strName;
    int m_nContours = 0;
    double m_dParameter = static_cast<double>(2.8f);
    double m_dMinX = 999999999.9;
    double m_dMinY = 999999999.9;
    double m_dMinZ = 999999999.9;
    double m_dMaxX = -999999999.9;
    double m_dMaxY = -999999999.9;
    double m_dMaxZ = -999999999.9;
    // The blocks of the envelope.
    GridRuns m_aBlockRuns;
    // The blocks of an envelope read from a block file, before they are
    // turned into block runs.
    GridRuns m_aInputRuns;
    // Each contour read from a file is closed: its last vertex repeats its first.
    CArray<CArray<DPoint3D>> m_aContours;
};

#pragma once
// The envelopes of the screening or estimation in progress, read from contour
// (".dig"), block-limit (".L3D") or block files and rasterised onto the block
// grid; a block belongs to at most one envelope, the first in set order that
// covers it. An envelope's number is its index in the set.

#include "data/BlockRuns.h"
#include "data/CParamsRotation.h"
#include "data/ColumnLayout.h"
#include "data/DPoint3D.h"
#include "data/Envelope.h"
#include "platform/core/CArray.h"
#include "platform/core/CString.h"
#include "platform/core/Types.h"

class CArchive;
class VelBlocksGrid;

class EnvelopeSet
{
public:
    EnvelopeSet();
    EnvelopeSet(const EnvelopeSet&) = default;
    EnvelopeSet& operator=(const EnvelopeSet&) = default;
    virtual ~EnvelopeSet() = default;

    // No envelopes.
    void ResetToDefault();
    // Appends one envelope covering the whole grid.
    BOOL CreateDefaultL3D(const VelBlocksGrid* pModel);
    // Appends one envelope whose block runs are read from a block-limits file;
    // FALSE, and nothing appended, when the file does not open.
    BOOL LoadEnvelopeL3D(const CString& strFileName, const VelBlocksGrid* pModel);
    // Appends one envelope whose contours are read from a contour file, X, Y
    // and Z at the start columns and widths of the layout's first three rows;
    // FALSE, and nothing appended, when the file does not open.
    BOOL LoadEnvelopeDIG(const CString& strFileName, const ColumnLayout& digLayout);
    // Rebuilds the block runs of every envelope from its contours and input runs.
    BOOL CalculateL3D(const VelBlocksGrid* pModel);

    // Rasterises one contour onto the rows of one bench: per row, the runs of
    // the blocks whose centres lie inside.
    void Scan1Polygon(const CArray<DPoint3D>& contour, BenchRuns& rows, const VelBlocksGrid* pModel) const;
    // Moves vertex nVertex off a scan line so that the contour still holds the
    // vertex's old position; 1 when it found such a place.
    int repos(CArray<DPoint3D>& contour, int nFirst, int nLast, int nVertex, double dStepX,
              double dStepY) const;
    // Even-odd test of a point against the first nVertices vertices; 1 inside.
    int PointInPolygon(const CArray<DPoint3D>& contour, int nVertices, const DPoint3D& point) const;

    // The envelope of the block holding the point; 0 when the set is empty,
    // -1 when no envelope holds it.
    LONG CalculateCompositeEnvelopeNumber(double x, double y, double z, const VelBlocksGrid* pModel) const;
    // The envelope of a composite at pos in a project of kind nInputDataType:
    // that of the block holding it where the project has elevations; else,
    // its place being X and Y alone, the first envelope holding a block of
    // its column on any bench, -1 when none does; 0 when the set is empty.
    // Every screening of composites by envelope asks this.
    LONG EnvelopeOfComposite(const DPoint3D& pos, int nInputDataType, const VelBlocksGrid* pModel) const;
    // The first envelope whose block runs hold the block; -1 when none does.
    LONG FindEnvelopeOfBlock(LONG ix, LONG iy, LONG iz, const VelBlocksGrid& grid) const;

    // The contour-file layout only; envelopes and rotation are not archived.
    void Serialize(CArchive& ar);

    int m_nNbEnvelopes = 0;
    CArray<Envelope> m_aEnvelopes;
    ColumnLayout m_digLayout;
    CParamsRotation m_digRotation;

private:
    // Per bench and row, the runs an envelope's contours and input runs cover,
    // before blocks covered by an earlier envelope are taken away.
    GridRuns CoveredRuns(const Envelope& envelope, const VelBlocksGrid& grid) const;
};

extern EnvelopeSet g_envelopeSet;

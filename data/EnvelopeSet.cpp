#include "data/EnvelopeSet.h"

#include "data/FileLoadingWindow.h"
#include "data/FiniteValues.h"
#include "data/FixedColumnText.h"
#include "data/InputDataType.h"
#include "data/LeftOutLines.h"
#include "data/base_classes/VelBlocksGrid.h"
#include "platform/core/FileOpen.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <vector>

namespace
{
constexpr ColumnLayoutEntry DEFAULT_DIG_LAYOUT[] = {
    {"X Coordinate", 0, 0, 2},
    {"Y Coordinate", 0, 0, 2},
    {"Z Coordinate", 0, 0, 2},
};

// Block-limit files: 3-character integer fields, bench at column 3, row at
// column 6, then pairs of first and last column from column 9 on.
constexpr int L3D_FIELD_WIDTH = 3;
constexpr int L3D_BENCH_COLUMN = 3;
constexpr int L3D_ROW_COLUMN = 6;
constexpr int L3D_FIRST_PAIR_COLUMN = 9;

constexpr char DIG_START_CONTOUR = '1';
constexpr char DIG_VERTEX = '2';

// Steps of a vertex moved off a scan line, as fractions of the block size.
constexpr double REPOSITION_FRACTION = 0.001;
constexpr int REPOSITION_SIDE_STEPS = 10;

// Rotations this small leave contour vertices where they are.
constexpr double NEGLIGIBLE_ROTATION = 1e-6;

bool IsNegligible(const CParamsRotation& rotation)
{
    const DPoint3D centre = rotation.GetCentre();
    for (double value :
         {rotation.GetTheta(), rotation.GetPhi(), rotation.GetPsi(), centre.m_dX, centre.m_dY, centre.m_dZ})
        if (!(std::fabs(value) < NEGLIGIBLE_ROTATION))
            return false;
    return true;
}

// A row the caller's layout lacks reads as a blank field.
bool ReadLayoutDouble(const char* pszLine, const ColumnLayout& layout, INT_PTR nRow, BlankField blank,
                      double& value)
{
    value = 0.0;
    if (!layout.HasField(nRow))
        return blank == BlankField::ReadsZero;
    return ReadFiniteDoubleField(pszLine, layout.m_anPositions[nRow], layout.m_anLengths[nRow], value, blank);
}

// The vertex of a contour line, rotated when pRotation is given: false when X
// or Y is blank or not a finite number, when Z is not a finite number (a
// blank Z is 0: a plan contour needs no height), or when a coordinate is not
// finite once rotated (a rotation of coordinates near the largest double can
// overflow).
bool ReadVertex(const char* pszLine, const ColumnLayout& layout, CParamsRotation* pRotation, DPoint3D& vertex)
{
    if (!ReadLayoutDouble(pszLine, layout, 0, BlankField::Refused, vertex.m_dX) ||
        !ReadLayoutDouble(pszLine, layout, 1, BlankField::Refused, vertex.m_dY) ||
        !ReadLayoutDouble(pszLine, layout, 2, BlankField::ReadsZero, vertex.m_dZ))
        return false;
    if (pRotation)
        pRotation->RotatePoint(vertex, vertex);
    return AreAllFinite({vertex.m_dX, vertex.m_dY, vertex.m_dZ});
}

// The contours of a contour file as they are read, line by line. A contour
// with a vertex that cannot be read is left out whole: rasterised without
// that vertex, it would cover blocks its author never drew.
class ContourReader
{
public:
    ContourReader(const ColumnLayout& layout, CParamsRotation* pRotation, LeftOutLines& leftOut)
        : m_layout(layout), m_pRotation(pRotation), m_leftOut(leftOut)
    {
    }

    // Takes the file's 1-based line nLine; a line of another kind does nothing.
    void TakeLine(const char* pszLine, LONG nLine, FileLoadingWindow& progress)
    {
        switch (GetCharAtColumn(pszLine, 1))
        {
        case DIG_START_CONTOUR:
            CloseContour();
            progress.m_strText.Format("%ld Contours Loaded",
                                      static_cast<long>(m_envelope.m_aContours.GetSize() + 1));
            progress.UpdateData(FALSE);
            break;
        case DIG_VERTEX:
        {
            DPoint3D vertex;
            if (ReadVertex(pszLine, m_layout, m_pRotation, vertex))
                m_openContour.Add(vertex);
            else if (m_nUnreadableLine == 0)
                m_nUnreadableLine = nLine;
            break;
        }
        default:
            break;
        }
    }

    // The envelope of the contours read, the open one closed.
    Envelope Finish()
    {
        CloseContour();
        m_envelope.m_nContours = static_cast<int>(m_envelope.m_aContours.GetSize());
        return m_envelope;
    }

private:
    // Closing a contour repeats its first vertex at its end.
    void CloseContour()
    {
        if (m_nUnreadableLine != 0)
            m_leftOut.Add(m_nUnreadableLine);
        else if (!m_openContour.IsEmpty())
        {
            m_openContour.Add(m_openContour[0]);
            m_envelope.m_aContours.Add(m_openContour);
        }
        m_openContour.RemoveAll();
        m_nUnreadableLine = 0;
    }

    const ColumnLayout& m_layout;
    CParamsRotation* m_pRotation;
    LeftOutLines& m_leftOut;
    Envelope m_envelope;
    CArray<DPoint3D> m_openContour;
    // The first line of the open contour whose vertex could not be read; 0 none.
    LONG m_nUnreadableLine = 0;
};

// Adds the runs of one row to the marks: a column still unmarked takes nMark.
void MarkRuns(const RowRuns& runs, int nMark, const VelBlocksGrid& grid, std::vector<int>& marks)
{
    for (INT_PTR i = 0; i + 1 < runs.GetSize(); i += 2)
    {
        const LONG first = std::max<LONG>(runs[i], grid.m_nMinIndexX);
        const LONG last = std::min<LONG>(runs[i + 1], grid.m_nMaxIndexX);
        for (LONG column = first; column <= last; ++column)
        {
            int& mark = marks[static_cast<size_t>(column - grid.m_nMinIndexX)];
            if (mark == NO_MARK)
                mark = nMark;
        }
    }
}

// Joins, in a sorted row list, each run whose end reaches or touches the next
// run's start with that run, from the last pair of runs back to the first.
void JoinTouchingRuns(RowRuns& runs)
{
    std::sort(runs.begin(), runs.end());
    for (INT_PTR z = runs.GetSize() - 3; z >= 1; z -= 2)
    {
        if (static_cast<std::int64_t>(runs[z]) + 1 >= runs[z + 1])
            runs.RemoveAt(z, 2);
    }
}
} // namespace

EnvelopeSet::EnvelopeSet() : m_digLayout(DEFAULT_DIG_LAYOUT) {}

void EnvelopeSet::ResetToDefault()
{
    m_nNbEnvelopes = 0;
    m_aEnvelopes.RemoveAll();
}

BOOL EnvelopeSet::CreateDefaultL3D(const VelBlocksGrid* pModel)
{
    Envelope envelope;
    envelope.m_aBlockRuns = MakeEmptyRuns(*pModel);
    for (BenchRuns& bench : envelope.m_aBlockRuns)
    {
        for (RowRuns& row : bench)
        {
            row.Add(pModel->m_nMinIndexX);
            row.Add(pModel->m_nMaxIndexX);
        }
    }
    m_aEnvelopes.Add(envelope);
    return TRUE;
}

BOOL EnvelopeSet::LoadEnvelopeL3D(const CString& strFileName, const VelBlocksGrid* pModel)
{
    FileLoadingWindow progress("Loading Block Limits File");
    FilePtr file = OpenFile(strFileName, "r");
    if (!file)
        return FALSE;
    const VelBlocksGrid& grid = *pModel;
    Envelope envelope;
    envelope.m_aBlockRuns = MakeEmptyRuns(grid);
    char szLine[FIXED_LINE_WIDTH];
    while (ReadFixedLine(szLine, FIXED_LINE_WIDTH, file.get()))
    {
        const LONG bench = VelBlocksGrid::zeroBased(ReadLongField(szLine, L3D_BENCH_COLUMN, L3D_FIELD_WIDTH));
        const LONG row = VelBlocksGrid::zeroBased(ReadLongField(szLine, L3D_ROW_COLUMN, L3D_FIELD_WIDTH));
        const bool rowInGrid = bench >= grid.m_nMinIndexZ && bench <= grid.m_nMaxIndexZ &&
                               row >= grid.m_nMinIndexY && row <= grid.m_nMaxIndexY;
        const int length = static_cast<int>(std::strlen(szLine));
        for (int column = L3D_FIRST_PAIR_COLUMN; column < length; column += 2 * L3D_FIELD_WIDTH)
        {
            const LONG first = VelBlocksGrid::zeroBased(ReadLongField(szLine, column, L3D_FIELD_WIDTH));
            const LONG last =
                VelBlocksGrid::zeroBased(ReadLongField(szLine, column + L3D_FIELD_WIDTH, L3D_FIELD_WIDTH));
            if (first < 0 || last < 0)
                break;
            // Runs are clipped to the grid, so that nothing outside it is ever
            // walked; a run left empty (beyond the grid, or reversed) is dropped.
            const LONG clippedFirst = std::max(first, grid.m_nMinIndexX);
            const LONG clippedLast = std::min(last, grid.m_nMaxIndexX);
            if (!rowInGrid || clippedFirst > clippedLast)
                continue;
            RowRuns& runs = envelope.m_aBlockRuns[bench - grid.m_nMinIndexZ][row - grid.m_nMinIndexY];
            runs.Add(clippedFirst);
            runs.Add(clippedLast);
        }
    }
    m_aEnvelopes.Add(envelope);
    return TRUE;
}

BOOL EnvelopeSet::LoadEnvelopeDIG(const CString& strFileName, const ColumnLayout& digLayout)
{
    LeftOutLines leftOut(strFileName, "a vertex", "Contours");
    {
        FileLoadingWindow progress("Loading Envelope");
        FilePtr file = OpenFile(strFileName, "r");
        if (!file)
            return FALSE;
        ContourReader reader(digLayout, IsNegligible(m_digRotation) ? nullptr : &m_digRotation, leftOut);
        char szLine[FIXED_LINE_WIDTH];
        LONG nLine = 0;
        while (ReadFixedLine(szLine, FIXED_LINE_WIDTH, file.get()))
            reader.TakeLine(szLine, ++nLine, progress);
        m_aEnvelopes.Add(reader.Finish());
    }
    // Told once the loading window is gone.
    leftOut.Tell();
    return TRUE;
}

GridRuns EnvelopeSet::CoveredRuns(const Envelope& envelope, const VelBlocksGrid& grid) const
{
    GridRuns covered = MakeEmptyRuns(grid);
    double zLow = grid.m_nMinIndexZ * grid.m_dBlockSizeZ + grid.m_dOriginZ;
    double zHigh = grid.m_nMaxIndexZ * grid.m_dBlockSizeZ + grid.m_dOriginZ;
    if (zLow > zHigh)
        std::swap(zLow, zHigh);
    for (const CArray<DPoint3D>& contour : envelope.m_aContours)
    {
        if (contour.IsEmpty())
            continue;
        const double z0 = contour[0].m_dZ;
        if (!(zLow <= z0 && z0 <= zHigh))
            continue;
        // The contour lies on the first bench whose centre is at or above it.
        const double zBench = std::ceil((z0 - grid.m_dMinCentreZ) / grid.m_dBlockSizeZ) * grid.m_dBlockSizeZ +
                              grid.m_dMinCentreZ;
        const LONG bench = VelBlocksGrid::nearestIndex(zBench, grid.m_dOriginZ, grid.m_dBlockSizeZ);
        if (bench < grid.m_nMinIndexZ || bench > grid.m_nMaxIndexZ)
            continue;
        BenchRuns rows = MakeEmptyBench(grid);
        Scan1Polygon(contour, rows, &grid);
        BenchRuns& target = covered[bench - grid.m_nMinIndexZ];
        for (INT_PTR row = 0; row < rows.GetSize(); ++row)
            target[row].Append(rows[row]);
    }
    const INT_PTR nBenches = std::min(envelope.m_aInputRuns.GetSize(), covered.GetSize());
    for (INT_PTR bench = 0; bench < nBenches; ++bench)
    {
        const INT_PTR nRows = std::min(envelope.m_aInputRuns[bench].GetSize(), covered[bench].GetSize());
        for (INT_PTR row = 0; row < nRows; ++row)
            covered[bench][row].Append(envelope.m_aInputRuns[bench][row]);
    }
    return covered;
}

BOOL EnvelopeSet::CalculateL3D(const VelBlocksGrid* pModel)
{
    const VelBlocksGrid& grid = *pModel;
    const INT_PTR nEnvelopes = m_aEnvelopes.GetSize();
    std::vector<GridRuns> covered;
    covered.reserve(static_cast<size_t>(nEnvelopes));
    for (const Envelope& envelope : m_aEnvelopes)
        covered.push_back(CoveredRuns(envelope, grid));
    for (Envelope& envelope : m_aEnvelopes)
        envelope.m_aBlockRuns = MakeEmptyRuns(grid);

    // Row by row, each block goes to the first envelope that covers it.
    std::vector<int> owners(static_cast<size_t>(GetColumnCount(grid)));
    const INT_PTR nBenches = GetBenchCount(grid);
    const INT_PTR nRows = GetRowCount(grid);
    for (INT_PTR bench = 0; bench < nBenches; ++bench)
    {
        for (INT_PTR row = 0; row < nRows; ++row)
        {
            std::fill(owners.begin(), owners.end(), NO_MARK);
            bool anyOwner = false;
            for (INT_PTR d = 0; d < nEnvelopes; ++d)
            {
                const RowRuns& runs = covered[static_cast<size_t>(d)][bench][row];
                anyOwner = anyOwner || !runs.IsEmpty();
                MarkRuns(runs, static_cast<int>(d), grid, owners);
            }
            if (!anyOwner)
                continue;
            ForEachMarkedRun(owners, grid.m_nMinIndexX,
                             [this, bench, row](int owner, int first, int last)
                             {
                                 RowRuns& runs = m_aEnvelopes[owner].m_aBlockRuns[bench][row];
                                 runs.Add(first);
                                 runs.Add(last);
                             });
        }
    }
    return TRUE;
}

void EnvelopeSet::Scan1Polygon(const CArray<DPoint3D>& contour, BenchRuns& rows,
                               const VelBlocksGrid* pModel) const
{
    const VelBlocksGrid& grid = *pModel;
    const double dx = grid.m_dBlockSizeX;
    const double dy = grid.m_dBlockSizeY;
    const double xinc = static_cast<float>(REPOSITION_FRACTION * dx);
    const double yinc = static_cast<float>(REPOSITION_FRACTION * dy);
    const int n = static_cast<int>(contour.GetSize());
    // Without positive block sizes there are no rows to scan, and a vertex
    // could never be moved off a scan line.
    if (n < 2 || !(dx > 0.0) || !(dy > 0.0) || !(xinc > 0.0) || !(yinc > 0.0))
        return;

    CArray<DPoint3D> points = contour;
    double yMin = points[0].m_dY - grid.m_dOriginY;
    double yMax = yMin;
    for (DPoint3D& point : points)
    {
        point.m_dX -= grid.m_dOriginX;
        point.m_dY -= grid.m_dOriginY;
        yMin = std::min(yMin, point.m_dY);
        yMax = std::max(yMax, point.m_dY);
    }
    const LONG firstRow = std::max(grid.m_nMinIndexY, VelBlocksGrid::toIndex(std::floor(yMin / dy + 0.5)));
    const LONG lastRow = std::min(grid.m_nMaxIndexY, VelBlocksGrid::toIndex(std::floor(yMax / dy)));
    std::vector<double> crossings;
    for (LONG j = firstRow; j <= lastRow; ++j)
    {
        const double scanY = j * dy;
        // A first vertex on the scan line is moved once; one that cannot
        // leave it (coordinates too large for the step) leaves the row empty.
        if (points[0].m_dY == scanY)
        {
            repos(points, 0, n - 1, 0, xinc, yinc);
            points[n - 1].m_dY = points[0].m_dY;
            if (points[0].m_dY == scanY)
                continue;
        }
        crossings.clear();
        double d = points[0].m_dY - scanY;
        for (int v = 1; v < n; ++v)
        {
            double t = (points[v].m_dY - scanY) * d;
            if (t == 0.0)
            {
                repos(points, 0, n - 1, v, xinc, yinc);
                t = (points[v].m_dY - scanY) * d;
            }
            if (!(t < 0.0))
                continue;
            const DPoint3D& a = points[v - 1];
            const DPoint3D& b = points[v];
            crossings.push_back(b.m_dX - (b.m_dX - a.m_dX) * (b.m_dY - scanY) / (b.m_dY - a.m_dY));
            d = b.m_dY - scanY;
        }
        if (crossings.size() % 2 != 0)
            continue;
        std::sort(crossings.begin(), crossings.end());
        RowRuns& runs = rows[j - grid.m_nMinIndexY];
        for (size_t c = 0; c + 1 < crossings.size(); c += 2)
        {
            // From the first block centre at or right of the first crossing to
            // the whole part of the second, truncated toward zero: left of the
            // origin a run keeps the column after the centres inside, so that
            // envelopes cover the blocks they always have.
            LONG first = VelBlocksGrid::toIndex(std::ceil(crossings[c] / dx));
            LONG last = VelBlocksGrid::toIndex(std::trunc(crossings[c + 1] / dx));
            if (first > last || first > grid.m_nMaxIndexX || last < grid.m_nMinIndexX)
                continue;
            first = std::max(first, grid.m_nMinIndexX);
            last = std::min(last, grid.m_nMaxIndexX);
            runs.Add(first);
            runs.Add(last);
            JoinTouchingRuns(runs);
        }
    }
}

int EnvelopeSet::repos(CArray<DPoint3D>& contour, int nFirst, int nLast, int nVertex, double dStepX,
                       double dStepY) const
{
    const DPoint3D old = contour[nVertex];
    const auto tryAt = [&](double x, double y)
    {
        contour[nVertex].m_dX = x;
        contour[nVertex].m_dY = y;
        if (nVertex == nFirst)
            contour[nLast] = contour[nFirst];
        else if (nVertex == nLast)
            contour[nFirst] = contour[nLast];
        return PointInPolygon(contour, nLast - nFirst + 1, old) == 1;
    };
    if (tryAt(old.m_dX, old.m_dY + dStepY) || tryAt(old.m_dX, old.m_dY - dStepY))
        return 1;
    for (int k = 1; k <= REPOSITION_SIDE_STEPS; ++k)
    {
        if (tryAt(old.m_dX + k * dStepX, old.m_dY + dStepY) ||
            tryAt(old.m_dX - k * dStepX, old.m_dY + dStepY) ||
            tryAt(old.m_dX + k * dStepX, old.m_dY - dStepY) ||
            tryAt(old.m_dX - k * dStepX, old.m_dY - dStepY))
            return 1;
    }
    return 0;
}

int EnvelopeSet::PointInPolygon(const CArray<DPoint3D>& contour, int nVertices, const DPoint3D& point) const
{
    const int n = std::min(nVertices, static_cast<int>(contour.GetSize()));
    if (n < 1)
        return 0;
    int crossings = 0;
    for (int v = 0; v < n; ++v)
    {
        const DPoint3D& a = contour[v == 0 ? n - 1 : v - 1];
        const DPoint3D& b = contour[v];
        if ((a.m_dY >= point.m_dY) == (b.m_dY >= point.m_dY))
            continue;
        const bool aRight = a.m_dX >= point.m_dX;
        const bool bRight = b.m_dX >= point.m_dX;
        if ((aRight && bRight) ||
            (aRight != bRight &&
             a.m_dX + (point.m_dY - a.m_dY) * (b.m_dX - a.m_dX) / (b.m_dY - a.m_dY) >= point.m_dX))
            ++crossings;
    }
    return crossings % 2;
}

LONG EnvelopeSet::CalculateCompositeEnvelopeNumber(double x, double y, double z,
                                                   const VelBlocksGrid* pModel) const
{
    if (m_aEnvelopes.IsEmpty())
        return 0;
    const VelBlocksGrid& grid = *pModel;
    return FindEnvelopeOfBlock(VelBlocksGrid::nearestIndex(x, grid.m_dOriginX, grid.m_dBlockSizeX),
                               VelBlocksGrid::nearestIndex(y, grid.m_dOriginY, grid.m_dBlockSizeY),
                               VelBlocksGrid::nearestIndex(z, grid.m_dOriginZ, grid.m_dBlockSizeZ), grid);
}

LONG EnvelopeSet::EnvelopeOfComposite(const DPoint3D& pos, int nInputDataType,
                                      const VelBlocksGrid* pModel) const
{
    if (HasElevation(nInputDataType) || m_aEnvelopes.IsEmpty())
        return CalculateCompositeEnvelopeNumber(pos.m_dX, pos.m_dY, pos.m_dZ, pModel);
    const VelBlocksGrid& grid = *pModel;
    const LONG ix = VelBlocksGrid::nearestIndex(pos.m_dX, grid.m_dOriginX, grid.m_dBlockSizeX);
    const LONG iy = VelBlocksGrid::nearestIndex(pos.m_dY, grid.m_dOriginY, grid.m_dBlockSizeY);
    // Only the benches that hold runs can place the column, however tall the
    // grid; a 64-bit index cannot wrap at the grid's last bench.
    INT_PTR nBenchesWithRuns = 0;
    for (const Envelope& envelope : m_aEnvelopes)
        nBenchesWithRuns = std::max(nBenchesWithRuns, envelope.m_aBlockRuns.GetSize());
    const std::int64_t nBenches = std::min<std::int64_t>(
        nBenchesWithRuns, static_cast<std::int64_t>(grid.m_nMaxIndexZ) - grid.m_nMinIndexZ + 1);
    LONG nFirst = -1;
    for (std::int64_t bench = 0; bench < nBenches && nFirst != 0; ++bench)
    {
        const LONG iz = static_cast<LONG>(grid.m_nMinIndexZ + bench);
        const LONG nEnvelope = FindEnvelopeOfBlock(ix, iy, iz, grid);
        if (nEnvelope >= 0 && (nFirst < 0 || nEnvelope < nFirst))
            nFirst = nEnvelope;
    }
    return nFirst;
}

LONG EnvelopeSet::FindEnvelopeOfBlock(LONG ix, LONG iy, LONG iz, const VelBlocksGrid& grid) const
{
    const std::int64_t bench = static_cast<std::int64_t>(iz) - grid.m_nMinIndexZ;
    const std::int64_t row = static_cast<std::int64_t>(iy) - grid.m_nMinIndexY;
    for (INT_PTR d = 0; d < m_aEnvelopes.GetSize(); ++d)
    {
        const GridRuns& runs = m_aEnvelopes[d].m_aBlockRuns;
        if (bench < 0 || bench >= runs.GetSize() || row < 0 || row >= runs[bench].GetSize())
            continue;
        const RowRuns& rowRuns = runs[bench][row];
        for (INT_PTR i = 0; i + 1 < rowRuns.GetSize(); i += 2)
        {
            if (rowRuns[i] <= ix && ix <= rowRuns[i + 1])
                return static_cast<LONG>(d);
        }
    }
    return -1;
}

void EnvelopeSet::Serialize(CArchive& ar)
{
    m_digLayout.Serialize(ar);
}

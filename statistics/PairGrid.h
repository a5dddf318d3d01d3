#pragma once
// A uniform grid of cells over the composites of the pair loop, so that a head
// looks only at the tails that can lie within reach of it: those in the cells
// that a ball of the reach's radius around the head touches, limited on each
// axis by that axis's reach. The cells are a fraction of the reach wide; their
// count stays within a few per composite however far apart the composites lie.
//
// The composites are kept in slot order: the finite ones cell by cell, each
// cell in list order, then those with a coordinate that is not finite (they
// lie in no cell and form no pair). Reaches are widened a little so that
// rounding in the pair's own distance and tests can never lose a pair.

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <vector>

// How far apart the two composites of a pair can lie: in distance and along
// each axis (at most the distance).
struct PairReach
{
    double dDistance = 0.0;
    double dX = 0.0, dY = 0.0, dZ = 0.0;
};

class PairGrid
{
public:
    // The composites' coordinates in list order.
    PairGrid(const std::vector<double>& adX, const std::vector<double>& adY, const std::vector<double>& adZ,
             const PairReach& reach);

    std::size_t Size() const { return m_anIndex.size(); }
    std::size_t Slot(std::size_t nIndex) const { return m_anSlot[nIndex]; }
    std::size_t Index(std::size_t nSlot) const { return m_anIndex[nSlot]; }
    bool InCell(std::size_t nSlot) const { return nSlot < m_nInCells; }
    const double* X() const { return m_adX.data(); }
    const double* Y() const { return m_adY.data(); }
    const double* Z() const { return m_adZ.data(); }
    // Composites in the cell of a slot (0 outside the cells): a measure of the work of a head.
    std::size_t CellPopulation(std::size_t nSlot) const;
    std::size_t CellCount() const { return m_anCellStart.size() - 1; }
    std::size_t LargestCellPopulation() const { return m_nLargestCellPopulation; }

    // Calls run(nFirstSlot, nEndSlot) for runs of slots whose composites may
    // lie within reach of the head in nHeadSlot and whose list index lies in
    // [nFromIndex, nEndIndex). Every such composite is in one run.
    template <class Run>
    void ForEachTailRun(std::size_t nHeadSlot, std::size_t nFromIndex, std::size_t nEndIndex,
                        Run&& run) const;

private:
    struct Axis
    {
        double dLow = 0.0;
        double dCellSize = 0.0;
        double dScale = 0.0; // cells per unit
        int nCells = 1;
        double dReach = 0.0;

        int Cell(double v) const
        {
            if (nCells == 1)
                return 0;
            const double t = std::floor((v - dLow) * dScale);
            if (!(t > 0.0))
                return 0;
            return t >= nCells - 1 ? nCells - 1 : static_cast<int>(t);
        }
        // How far v lies outside the cell, less the slack; the end cells reach out forever.
        double Gap(double v, int nCell, double dSlack) const
        {
            const double dCellLow = dLow + nCell * dCellSize;
            const double dCellHigh = dLow + (nCell + 1) * dCellSize;
            double dGap = 0.0;
            if (nCell > 0 && v < dCellLow)
                dGap = dCellLow - v;
            else if (nCell < nCells - 1 && v > dCellHigh)
                dGap = v - dCellHigh;
            return std::max(dGap - dSlack, 0.0);
        }
    };

    void ChooseCells(const double* adHigh, std::size_t nInCells);
    std::size_t CellNumber(double x, double y, double z) const;

    Axis m_x, m_y, m_z;
    double m_dSlack = 0.0;
    double m_dDistance2 = 0.0; // the widened reach, squared
    std::size_t m_nInCells = 0;
    std::size_t m_nLargestCellPopulation = 0;
    std::vector<double> m_adX, m_adY, m_adZ; // slot order
    std::vector<std::uint32_t> m_anIndex;    // slot -> list index
    std::vector<std::uint32_t> m_anSlot;     // list index -> slot
    std::vector<std::size_t> m_anCellStart;  // first slot of each cell, then the end
};

template <class Run>
void PairGrid::ForEachTailRun(std::size_t nHeadSlot, std::size_t nFromIndex, std::size_t nEndIndex,
                              Run&& run) const
{
    if (!InCell(nHeadSlot) || nFromIndex >= nEndIndex)
        return;
    const double hx = m_adX[nHeadSlot], hy = m_adY[nHeadSlot], hz = m_adZ[nHeadSlot];
    const std::uint32_t* const anIndex = m_anIndex.data();
    const bool bEveryLaterTail = nEndIndex >= Size();
    const int nLastZ = m_z.Cell(hz + m_z.dReach);
    const int nLastY = m_y.Cell(hy + m_y.dReach);
    for (int cz = m_z.Cell(hz - m_z.dReach); cz <= nLastZ; ++cz)
    {
        const double gz = m_z.Gap(hz, cz, m_dSlack);
        const double dRestZ = m_dDistance2 - gz * gz;
        if (dRestZ < 0.0)
            continue;
        for (int cy = m_y.Cell(hy - m_y.dReach); cy <= nLastY; ++cy)
        {
            const double gy = m_y.Gap(hy, cy, m_dSlack);
            const double dRest = dRestZ - gy * gy;
            if (dRest < 0.0)
                continue;
            const double rx = std::min(m_x.dReach, std::sqrt(dRest) + m_dSlack);
            const std::size_t nRow = (static_cast<std::size_t>(cz) * static_cast<std::size_t>(m_y.nCells) +
                                      static_cast<std::size_t>(cy)) *
                                     static_cast<std::size_t>(m_x.nCells);
            const int nLastX = m_x.Cell(hx + rx);
            for (int cx = m_x.Cell(hx - rx); cx <= nLastX; ++cx)
            {
                const std::size_t nCell = nRow + static_cast<std::size_t>(cx);
                const std::uint32_t* const pBegin = anIndex + m_anCellStart[nCell];
                const std::uint32_t* const pEnd = anIndex + m_anCellStart[nCell + 1];
                if (pBegin == pEnd)
                    continue;
                const std::uint32_t* const pFirst = std::lower_bound(pBegin, pEnd, nFromIndex);
                const std::uint32_t* const pLast =
                    bEveryLaterTail ? pEnd : std::lower_bound(pFirst, pEnd, nEndIndex);
                if (pFirst < pLast)
                    run(static_cast<std::size_t>(pFirst - anIndex),
                        static_cast<std::size_t>(pLast - anIndex));
            }
        }
    }
}

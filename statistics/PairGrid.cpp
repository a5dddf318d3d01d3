#include "statistics/PairGrid.h"

#include "platform/core/Exceptions.h"

#include <limits>

namespace
{
// Cells across the reach on each axis: finer cells leave fewer composites out
// of reach to look at, but cost a look-up each for every head.
constexpr double kCellsPerReach = 4.0;
// At most this many cells per composite in the cells, and per axis.
constexpr double kCellsPerComposite = 2.0;
constexpr double kMostCellsPerAxis = 1 << 20;
// Widening of the reaches, relative to the reach and the largest coordinate:
// far above the rounding of a pair's differences and distance.
constexpr double kSlack = 1e-9;

bool IsFinite(double x, double y, double z)
{
    return std::isfinite(x) && std::isfinite(y) && std::isfinite(z);
}
} // namespace

PairGrid::PairGrid(const std::vector<double>& adX, const std::vector<double>& adY,
                   const std::vector<double>& adZ, const PairReach& reach)
{
    const std::size_t n = adX.size();
    // Slots and indices are kept in 32 bits.
    if (n >= std::numeric_limits<std::uint32_t>::max())
        throw CMemoryException();
    double adLow[3], adHigh[3];
    std::fill(adLow, adLow + 3, std::numeric_limits<double>::infinity());
    std::fill(adHigh, adHigh + 3, -std::numeric_limits<double>::infinity());
    double dLargestCoordinate = 0.0;
    for (std::size_t i = 0; i < n; ++i)
    {
        if (!IsFinite(adX[i], adY[i], adZ[i]))
            continue;
        ++m_nInCells;
        const double p[3] = {adX[i], adY[i], adZ[i]};
        for (int a = 0; a < 3; ++a)
        {
            adLow[a] = std::min(adLow[a], p[a]);
            adHigh[a] = std::max(adHigh[a], p[a]);
            dLargestCoordinate = std::max(dLargestCoordinate, std::fabs(p[a]));
        }
    }
    m_dSlack = kSlack * ((std::isfinite(reach.dDistance) ? reach.dDistance : 0.0) + dLargestCoordinate);
    const double dDistance = reach.dDistance + m_dSlack;
    m_dDistance2 = dDistance * dDistance;
    Axis* const axes[3] = {&m_x, &m_y, &m_z};
    const double adReach[3] = {reach.dX, reach.dY, reach.dZ};
    for (int a = 0; a < 3; ++a)
    {
        axes[a]->dReach = std::min(adReach[a], reach.dDistance) + m_dSlack;
        axes[a]->dLow = m_nInCells > 0 ? adLow[a] : 0.0;
    }
    ChooseCells(m_nInCells > 0 ? adHigh : adLow, m_nInCells);

    const auto cellOf = [&](std::size_t i) { return CellNumber(adX[i], adY[i], adZ[i]); };
    const std::size_t nCells = static_cast<std::size_t>(m_x.nCells) * static_cast<std::size_t>(m_y.nCells) *
                               static_cast<std::size_t>(m_z.nCells);
    m_anCellStart.assign(nCells + 1, 0);
    for (std::size_t i = 0; i < n; ++i)
        if (IsFinite(adX[i], adY[i], adZ[i]))
            ++m_anCellStart[cellOf(i) + 1];
    for (std::size_t c = 0; c < nCells; ++c)
    {
        m_nLargestCellPopulation = std::max(m_nLargestCellPopulation, m_anCellStart[c + 1]);
        m_anCellStart[c + 1] += m_anCellStart[c];
    }

    std::vector<std::size_t> anNextSlot(m_anCellStart.begin(), m_anCellStart.end() - 1);
    std::size_t nNextOutside = m_nInCells;
    m_adX.resize(n);
    m_adY.resize(n);
    m_adZ.resize(n);
    m_anIndex.resize(n);
    m_anSlot.resize(n);
    for (std::size_t i = 0; i < n; ++i)
    {
        const std::size_t nSlot = IsFinite(adX[i], adY[i], adZ[i]) ? anNextSlot[cellOf(i)]++ : nNextOutside++;
        m_adX[nSlot] = adX[i];
        m_adY[nSlot] = adY[i];
        m_adZ[nSlot] = adZ[i];
        m_anIndex[nSlot] = static_cast<std::uint32_t>(i);
        m_anSlot[i] = static_cast<std::uint32_t>(nSlot);
    }
}

void PairGrid::ChooseCells(const double* adHigh, std::size_t nInCells)
{
    Axis* const axes[3] = {&m_x, &m_y, &m_z};
    double adExtent[3], adCells[3];
    for (int a = 0; a < 3; ++a)
    {
        adExtent[a] = adHigh[a] - axes[a]->dLow;
        adCells[a] = 1.0;
        if (adExtent[a] > 0.0 && std::isfinite(adExtent[a]))
            adCells[a] = std::clamp(adExtent[a] / (axes[a]->dReach / kCellsPerReach), 1.0, kMostCellsPerAxis);
    }
    // Composites far apart for their reach: coarser cells, alike on every axis.
    const double dMostCells = std::max(1.0, kCellsPerComposite * static_cast<double>(nInCells));
    while (std::floor(adCells[0]) * std::floor(adCells[1]) * std::floor(adCells[2]) > dMostCells)
        for (double& dCells : adCells)
            dCells = std::max(1.0, dCells / 1.25);
    for (int a = 0; a < 3; ++a)
    {
        Axis& axis = *axes[a];
        axis.nCells = static_cast<int>(adCells[a]);
        if (axis.nCells > 1)
        {
            axis.dCellSize = adExtent[a] / axis.nCells;
            axis.dScale = axis.nCells / adExtent[a];
        }
    }
}

std::size_t PairGrid::CellNumber(double x, double y, double z) const
{
    return (static_cast<std::size_t>(m_z.Cell(z)) * static_cast<std::size_t>(m_y.nCells) +
            static_cast<std::size_t>(m_y.Cell(y))) *
               static_cast<std::size_t>(m_x.nCells) +
           static_cast<std::size_t>(m_x.Cell(x));
}

std::size_t PairGrid::CellPopulation(std::size_t nSlot) const
{
    if (!InCell(nSlot))
        return 0;
    const std::size_t nCell = CellNumber(m_adX[nSlot], m_adY[nSlot], m_adZ[nSlot]);
    return m_anCellStart[nCell + 1] - m_anCellStart[nCell];
}

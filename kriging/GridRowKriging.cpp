#include "kriging/GridRowKriging.h"

#include "data/Composite.h"
#include "data/KrigeSettings.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

namespace
{
// Blocks sharing one copy of their candidates: enough to spread the copy,
// few enough that the candidates stay close to each block's own.
constexpr LONG kMaxGroupBlocks = 256;
// The reach is widened by this share of itself (or of the block), far beyond
// any rounding of the search distances, so that it never cuts a sample the
// ellipsoid takes.
constexpr double kReachMargin = 1e-6;

// The columns of the limits' run that starts at p, inside the kriging area;
// the first beyond the last when none is.
std::pair<std::int64_t, std::int64_t> RunInArea(const KrigeSettings& settings, const RowRuns& runs, INT_PTR p)
{
    return {std::max<LONG>(settings.m_nMinIX, runs[p]), std::min<LONG>(settings.m_nMaxIX, runs[p + 1])};
}
} // namespace

GridRowKriging::GridRowKriging(KrigeSettings& settings, const BlockModel& blockModel,
                               const Kriging& runEngine)
    : m_krige(settings, blockModel), m_settings(settings)
{
    m_krige.ReuseSharedSystems(runEngine.ReusesSharedSystems());
    m_krige.TakeRunValues(runEngine, true);
    m_krige.m_adClassMeans = runEngine.m_adClassMeans;
    m_krige.m_anClassCounts = runEngine.m_anClassCounts;
    m_krige.m_dDataVariance = runEngine.m_dDataVariance;

    const double dHalfExtentX = settings.m_searchEllipsoid.m_dHalfExtentX;
    const double dBlockX = std::fabs(settings.m_dBlockSizeX);
    if (std::isfinite(dHalfExtentX) && dHalfExtentX >= 0.0)
    {
        m_dReachX = dHalfExtentX + kReachMargin * std::max(dHalfExtentX, dBlockX);
        if (dBlockX > 0.0)
            m_nGroupBlocks = static_cast<LONG>(
                std::clamp(std::floor(dHalfExtentX / dBlockX), 1.0, static_cast<double>(kMaxGroupBlocks)));
    }
    else
    {
        m_dReachX = std::numeric_limits<double>::infinity();
        m_nGroupBlocks = std::numeric_limits<LONG>::max();
    }
}

void GridRowKriging::TakeSample(Composite& sample, const Composite& composite)
{
    // What the engine reads of a sample: its searches, systems, estimates and
    // log lines; the rest of a composite is far more to copy per group.
    sample.m_strName = composite.m_strName;
    sample.m_pos = composite.m_pos;
    sample.m_aValues = composite.m_aValues;
}

double GridRowKriging::CentreX(LONG ix) const
{
    return ix * m_settings.m_dBlockSizeX + m_settings.m_dOriginX;
}

void GridRowKriging::SortRowByX(const GridRow& row)
{
    m_aByX.clear();
    for (LONG k = row.nFirst; k <= row.nLast; ++k)
    {
        const double x = row.pWindow[k].m_pos.m_dX;
        if (!std::isnan(x))
            m_aByX.emplace_back(x, k);
    }
    std::sort(m_aByX.begin(), m_aByX.end());
}

LONG GridRowKriging::TakeCandidates(const GridRow& row, LONG ixFirst, LONG ixLast)
{
    const double xFirst = CentreX(ixFirst);
    const double xLast = CentreX(ixLast);
    const double dLow = std::min(xFirst, xLast) - m_dReachX;
    const double dHigh = std::max(xFirst, xLast) + m_dReachX;
    const auto begin =
        std::lower_bound(m_aByX.begin(), m_aByX.end(), dLow,
                         [](const std::pair<double, LONG>& e, double x) { return e.first < x; });
    const auto end = std::upper_bound(begin, m_aByX.end(), dHigh,
                                      [](double x, const std::pair<double, LONG>& e) { return x < e.first; });
    m_anPreviousCandidates.swap(m_anCandidates);
    m_anCandidates.clear();
    for (auto it = begin; it != end; ++it)
        m_anCandidates.push_back(it->second);
    std::sort(m_anCandidates.begin(), m_anCandidates.end());
    RenumberSamples(row);

    CArray<Composite, Composite>& samples = m_krige.m_samples.m_aComposites;
    const LONG nCandidates = static_cast<LONG>(m_anCandidates.size());
    // The array only grows, so that its composites keep their storage from row to row.
    if (samples.GetSize() < nCandidates)
        samples.SetSize(nCandidates);
    Composite* const pSamples = samples.GetData();
    for (LONG k = 0; k < nCandidates; ++k)
        TakeSample(pSamples[k], row.pWindow[m_anCandidates[static_cast<std::size_t>(k)]]);
    return nCandidates;
}

void GridRowKriging::RenumberSamples(const GridRow& row)
{
    // The engine knows its samples by their index among the candidates: a
    // sample of the last group keeps what it shares under its new index. From
    // another window the samples are others (the engine checks them anyway).
    const bool bSameWindow = row.pWindow == m_pCandidateWindow;
    m_pCandidateWindow = row.pWindow;
    m_krige.RenumberSamples(
        [&](LONG k) -> LONG
        {
            if (!bSameWindow || k >= static_cast<LONG>(m_anPreviousCandidates.size()))
                return -1;
            const LONG nWindowIndex = m_anPreviousCandidates[static_cast<std::size_t>(k)];
            const auto at = std::lower_bound(m_anCandidates.begin(), m_anCandidates.end(), nWindowIndex);
            return at != m_anCandidates.end() && *at == nWindowIndex
                       ? static_cast<LONG>(at - m_anCandidates.begin())
                       : -1;
        });
}

void GridRowKriging::KrigeRow(const GridRow& row, GridBlockSink& sink, const std::stop_token& stop)
{
    if (!row.pLimits)
        return;
    const RowRuns& runs = *row.pLimits;
    const double dMean = m_settings.m_dSimpleKrigingMean;
    const double y = row.nIY * m_settings.m_dBlockSizeY + m_settings.m_dOriginY;
    const double z = row.nIZ * m_settings.m_dBlockSizeZ + m_settings.m_dOriginZ;
    bool bSorted = false;
    for (INT_PTR p = 0; p + 1 < runs.GetSize(); p += 2)
    {
        const auto [nFirst, nLast] = RunInArea(m_settings, runs, p);
        for (std::int64_t ixGroup = nFirst; ixGroup <= nLast; ixGroup += m_nGroupBlocks)
        {
            if (!bSorted)
            {
                SortRowByX(row);
                bSorted = true;
            }
            const std::int64_t ixGroupLast = std::min<std::int64_t>(nLast, ixGroup + m_nGroupBlocks - 1);
            const LONG nCandidates =
                TakeCandidates(row, static_cast<LONG>(ixGroup), static_cast<LONG>(ixGroupLast));
            for (std::int64_t ix = ixGroup; ix <= ixGroupLast; ++ix)
            {
                if (stop.stop_requested())
                    return;
                const LONG nIX = static_cast<LONG>(ix);
                const BlockOutcome outcome =
                    KrigeBlock(m_krige, DPoint3D(CentreX(nIX), y, z), 0, nCandidates - 1, dMean, dMean);
                sink.OnBlock(nIX, outcome, m_krige);
            }
        }
    }
}

std::int64_t CountRowBlocks(const KrigeSettings& settings, const RowRuns* pLimits)
{
    std::int64_t nBlocks = 0;
    if (!pLimits)
        return nBlocks;
    for (INT_PTR p = 0; p + 1 < pLimits->GetSize(); p += 2)
    {
        const auto [nFirst, nLast] = RunInArea(settings, *pLimits, p);
        nBlocks += std::max<std::int64_t>(nLast - nFirst + 1, 0);
    }
    return nBlocks;
}

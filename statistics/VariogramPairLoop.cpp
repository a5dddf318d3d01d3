#include "statistics/VariogramPairLoop.h"

#include "data/Composite.h"
#include "data/CompositePlace.h"
#include "data/InputDataType.h"
#include "data/ProjectSettings.h"
#include "platform/core/ChunkPass.h"
#include "statistics/AngularWindow.h"
#include "statistics/LagClassRule.h"
#include "statistics/PairGrid.h"
#include "statistics/VariogramKinds.h"
#include "statistics/VariogramSampleStatistics.h"

#include <algorithm>
#include <bit>
#include <climits>
#include <cmath>
#include <limits>
#include <numbers>
#include <numeric>

namespace
{
// Pairs closer than this are the same place and form no pair.
constexpr double kSmallestPairDistance = 0.001;
// A pair whose squared distance lies this far beyond the squared reach cannot
// land in a lag, whatever the rounding of its distance and lag class.
constexpr double kReachMargin = 1e-9;
// A pair whose component along a direction lies farther than this share of its
// distance from the edge of the angular window lies in or out of the window
// whatever the rounding of its cosine: the rounding of the component is some
// 1e-15 of the distance (for a unit vector).
constexpr double kWindowMargin = 1e-12;
// The windows a tail's quick look notes, one bit each; any further direction
// takes every tail the look keeps.
constexpr std::size_t kLookedDirections = 64;
// Tails that take the quick look together before the kept ones go on.
constexpr std::size_t kLookBlock = 1024;
// Chunks of heads: enough to keep every core busy to the end, few enough that
// their lag tables stay small beside the composites.
constexpr std::size_t kMostChunks = 256;
constexpr std::size_t kFewestChunks = 16;
constexpr std::size_t kChunkTablesBytes = std::size_t{256} << 20;

// The largest share of a pair's distance along an axis when the pair lies in
// the angular window of a direction: the sine of the direction's angle from the
// plane square to the axis plus the window's half angle; 1 when the window sets
// no bound. Widened far beyond the rounding of the pair's cosine.
double AxisShareInWindow(double dComponent, double dNorm, const AngularWindow& window)
{
    constexpr double kShareSlack = 1e-9;
    const double dCosHalfTolerance = window.CosHalfTolerance();
    if (window.HoldsEveryPair() || !(dNorm > 0.0) || !std::isfinite(dNorm) || !(dCosHalfTolerance > 0.0))
        return 1.0;
    const double dHalfAngle = std::acos(std::min(1.0, dCosHalfTolerance / dNorm - kShareSlack));
    const double dAxisAngle = std::asin(std::min(1.0, std::fabs(dComponent) / dNorm));
    return std::min(1.0, std::sin(std::min(std::numbers::pi / 2, dAxisAngle + dHalfAngle)) + kShareSlack);
}

// Per-lag counts are stored as the archive's 32-bit integers.
LONG StoredCount(std::int64_t nCount)
{
    return static_cast<LONG>(std::min<std::int64_t>(nCount, INT32_MAX));
}
} // namespace

struct VariogramPairLoop::DirectionRule
{
    Direction* pDirection = nullptr;
    LagClassRule lagClass;
    double dNbLags = 0.0;
    AngularWindow window;
    // The unit vector, for a first look at the angular window: a pair lies
    // surely outside when its component along it is below the edge by more
    // than the margin (times the distance), or its square below the look
    // (times the squared distance); a window that holds every pair has no edge.
    double dUnitX = 0.0, dUnitY = 0.0, dUnitZ = 0.0;
    double dWindowMargin = 0.0;
    double dWindowLook2 = 0.0;
    std::size_t nFirstSum = 0;

    // Whether the pair lies in the angular window. Most pairs lie clearly
    // inside or outside it: only those near its edge need the exact cosine.
    bool InWindow(double dx, double dy, double dz, double d) const
    {
        if (window.HoldsEveryPair())
            return true;
        const double dAlong = std::fabs(dx * dUnitX + dy * dUnitY + dz * dUnitZ);
        const double dEdge = window.CosHalfTolerance() * d;
        const double dMargin = dWindowMargin * d;
        if (dAlong < dEdge - dMargin)
            return false;
        return dAlong > dEdge + dMargin || window.Holds(dx, dy, dz, d);
    }
};

// A run of heads and, once summed, their lag tables. Its worker writes the
// tables and bComplete before it sets bDone; the calling thread reads them after.
struct VariogramPairLoop::Chunk
{
    std::size_t nFirstHead = 0;
    std::size_t nEndHead = 0;
    std::vector<VariogramLagSums> aSums;
    bool bComplete = false; // every head summed, none left out by a stop
    std::atomic<bool> bDone{false};
};

// Tells the progress callback the pairs counted, as they pass each further step.
class VariogramPairLoop::CountReport
{
public:
    explicit CountReport(const ProgressCallback& progress) : m_progress(progress) {}

    // True when the callback cancels at this count.
    bool Report(std::uint64_t nCounted)
    {
        const std::uint64_t nCount = nCounted / kProgressStep * kProgressStep;
        if (!m_progress || m_nCancelledAt > 0 || nCount <= m_nReported)
            return false;
        m_nReported = nCount;
        if (m_progress(nCount))
            m_nCancelledAt = nCount;
        return m_nCancelledAt > 0;
    }

    // 0 when not cancelled.
    std::uint64_t CancelledAt() const { return m_nCancelledAt; }
    // The pairs up to this count stay, whatever the callback answers later:
    // a later cancel falls above it, and a cancel leaves the pair it came at.
    std::uint64_t SafeCount() const
    {
        if (!m_progress)
            return std::numeric_limits<std::uint64_t>::max();
        return m_nCancelledAt > 0 ? m_nCancelledAt - 1 : m_nReported;
    }

private:
    const ProgressCallback& m_progress;
    std::uint64_t m_nReported = 0;
    std::uint64_t m_nCancelledAt = 0;
};

VariogramPairLoop::VariogramPairLoop(const CArray<Composite, Composite>& accepted, ProjectSettings& settings,
                                     double dLargestTotalDistance, double dCellDistanceLimit)
    : m_settings(settings), m_dLargestTotalDistance(dLargestTotalDistance),
      m_dCellDistanceLimit(dCellDistanceLimit), m_b3D(HasElevation(settings.m_nInputDataType)),
      m_bUseMaxDx(settings.m_bUseMaxDx == 1), m_bUseMaxDy(settings.m_bUseMaxDy == 1),
      m_dMaxDx(settings.m_dMaxDx), m_dMaxDy(settings.m_dMaxDy)
{
    m_nAssays = static_cast<std::size_t>(settings.m_aAssays.GetSize());
    m_aRules = TakeVariogramAssayRules(settings);
    TakeDirections();
    TakeSamples(accepted);
    MakeChunks();
}

VariogramPairLoop::~VariogramPairLoop() = default;

void VariogramPairLoop::TakeDirections()
{
    const INT_PTR nDirections =
        std::min<INT_PTR>(m_settings.m_nNbDirections, m_settings.m_aDirections.GetSize());
    for (INT_PTR k = 0; k < nDirections; ++k)
    {
        Direction& direction = m_settings.m_aDirections[k];
        // A lag class needs a positive lag; such a direction takes no pair.
        if (!(direction.m_dLag > 0.0) || direction.m_nNbLags <= 0)
            continue;
        DirectionRule rule;
        rule.pDirection = &direction;
        rule.lagClass = LagClassRule(direction.m_dLag);
        rule.dNbLags = static_cast<double>(direction.m_nNbLags);
        rule.window = AngularWindow(direction);
        rule.dUnitX = rule.window.UnitX();
        rule.dUnitY = rule.window.UnitY();
        rule.dUnitZ = rule.window.UnitZ();
        rule.dWindowMargin = kWindowMargin * std::max(1.0, std::fabs(rule.dUnitX) + std::fabs(rule.dUnitY) +
                                                               std::fabs(rule.dUnitZ));
        const double dLook =
            rule.window.HoldsEveryPair() ? 0.0 : rule.window.CosHalfTolerance() - 2.0 * rule.dWindowMargin;
        rule.dWindowLook2 = dLook > 0.0 ? dLook * dLook : 0.0;
        // A window that cannot be looked at that way takes every pair to the loop's own tests.
        m_bWindowsLook = m_bWindowsLook && std::isfinite(rule.dUnitX) && std::isfinite(rule.dUnitY) &&
                         std::isfinite(rule.dUnitZ) && std::isfinite(rule.window.CosHalfTolerance());
        rule.nFirstSum = m_nSums;
        m_nSums += static_cast<std::size_t>(direction.m_nNbLags) * m_nAssays;
        m_aDirections.push_back(rule);
    }
}

void VariogramPairLoop::TakeSamples(const CArray<Composite, Composite>& accepted)
{
    const std::size_t n = static_cast<std::size_t>(accepted.GetSize());
    std::vector<double> adX(n), adY(n), adZ(n);
    for (std::size_t i = 0; i < n; ++i)
    {
        const DPoint3D pos = Place(accepted[static_cast<INT_PTR>(i)]);
        adX[i] = pos.m_dX;
        adY[i] = pos.m_dY;
        adZ[i] = pos.m_dZ;
    }
    std::optional<TailLoopZLimit> zLimit;
    if (m_b3D)
        zLimit = TailLoopZLimit{m_dLargestTotalDistance, m_settings.m_bUseMaxDz == 1, m_settings.m_dMaxDz};
    m_pVisits = std::make_unique<PairVisits>(adZ, zLimit);
    const PairReach reach = Reach();
    const double dReach = reach.dDistance * (1.0 + kReachMargin);
    m_dReach2 = dReach * dReach;
    m_pGrid = std::make_unique<PairGrid>(adX, adY, adZ, reach);

    m_aSamples.resize(n * m_nAssays);
    m_anCell.resize(n);
    m_adSize.resize(n);
    const bool bManyCells =
        static_cast<std::int64_t>(m_settings.m_nNbCellsX) + m_settings.m_nNbCellsY + m_settings.m_nNbCellsZ >
        3;
    const LONG nSingleCell = m_settings.m_aCells.IsEmpty() ? kNoRelativeVariogramCell : 0;
    for (std::size_t nSlot = 0; nSlot < n; ++nSlot)
    {
        const Composite& composite = accepted[static_cast<INT_PTR>(m_pGrid->Index(nSlot))];
        // With a single cell every pair shares it; with more, a pair needs one cell.
        m_anCell[nSlot] = bManyCells ? RelativeVariogramCellNumber(composite, m_settings) : nSingleCell;
        m_adSize[nSlot] = CoordinateSize(Place(composite));
        for (std::size_t j = 0; j < m_nAssays; ++j)
        {
            const INT_PTR nAssay = static_cast<INT_PTR>(j);
            if (nAssay >= composite.m_aValues.GetSize() || nAssay >= composite.m_aLogs.GetSize() ||
                nAssay >= composite.m_aNormalScores.GetSize())
                continue;
            const AssayInfo& assay = m_settings.m_aAssays[nAssay];
            const double v = composite.m_aValues[nAssay];
            VariogramSample& sample = m_aSamples[nSlot * m_nAssays + j];
            sample.bInRun = TakesPartInVariograms(assay, v);
            sample.v = v;
            sample.x = ScreenedVariogramValue(assay, v);
            sample.l = composite.m_aLogs[nAssay];
            sample.s = composite.m_aNormalScores[nAssay];
        }
    }
}

// Pair vectors have no vertical part in a project without elevation: its
// composites all stand in one plane.
DPoint3D VariogramPairLoop::Place(const Composite& composite) const
{
    return PlaceOfComposite(composite.m_pos, m_settings.m_nInputDataType, 0.0);
}

// A pair lands in a lag only within the largest total distance and within the
// total distance and angular window of some direction: the windows bound each
// axis's share of the distance (horizontal directions, a pair's rise). The
// slice limits bound each axis too (Z only in a 3-D project, where the tail
// loop leaves beyond it).
PairReach VariogramPairLoop::Reach() const
{
    double dDistance = 0.0;
    double adShare[3] = {0.0, 0.0, 0.0};
    for (const DirectionRule& rule : m_aDirections)
    {
        dDistance = std::max(dDistance, rule.dNbLags * rule.lagClass.Lag());
        const double adUnit[3] = {rule.dUnitX, rule.dUnitY, rule.dUnitZ};
        const double dNorm = std::hypot(rule.dUnitX, rule.dUnitY, rule.dUnitZ);
        for (int a = 0; a < 3; ++a)
            adShare[a] = std::max(adShare[a], AxisShareInWindow(adUnit[a], dNorm, rule.window));
    }
    if (!std::isnan(m_dLargestTotalDistance))
        dDistance = std::max(0.0, std::min(dDistance, m_dLargestTotalDistance));
    PairReach reach{dDistance, dDistance * adShare[0], dDistance * adShare[1], dDistance * adShare[2]};
    const auto limit = [](double& dReach, bool bUse, double dMax)
    {
        if (bUse && !std::isnan(dMax))
            dReach = std::clamp(dMax, 0.0, dReach);
    };
    limit(reach.dX, m_bUseMaxDx, m_dMaxDx);
    limit(reach.dY, m_bUseMaxDy, m_dMaxDy);
    limit(reach.dZ, m_b3D && m_settings.m_bUseMaxDz == 1, m_settings.m_dMaxDz);
    return reach;
}

// The chunks' bounds follow the heads' work, as the composites around each
// measure it, so that a dense cluster does not fall into one chunk.
void VariogramPairLoop::MakeChunks()
{
    const std::size_t n = m_pVisits->Heads();
    const std::size_t nTableBytes = std::max<std::size_t>(1, m_nSums * sizeof(VariogramLagSums));
    const std::size_t nChunks =
        std::min(n, std::clamp(kChunkTablesBytes / nTableBytes, kFewestChunks, kMostChunks));
    std::vector<double> adWork(n + 1, 0.0);
    for (std::size_t i = 0; i < n; ++i)
        adWork[i + 1] = adWork[i] + 1.0 + static_cast<double>(m_pGrid->CellPopulation(m_pGrid->Slot(i)));
    std::vector<Chunk> chunks(nChunks);
    std::size_t nHead = 0;
    for (std::size_t k = 0; k < nChunks; ++k)
    {
        chunks[k].nFirstHead = nHead;
        const double dEndWork = adWork[n] * static_cast<double>(k + 1) / static_cast<double>(nChunks);
        nHead = static_cast<std::size_t>(std::lower_bound(adWork.begin(), adWork.end(), dEndWork) -
                                         adWork.begin());
        // Every chunk holds a head, and the last ends with the heads.
        nHead = k + 1 == nChunks ? n : std::clamp(nHead, chunks[k].nFirstHead + 1, n - (nChunks - k - 1));
        chunks[k].nEndHead = nHead;
    }
    m_aChunks.swap(chunks);
}

bool VariogramPairLoop::Run(const ProgressCallback& progress)
{
    m_aSums.assign(m_nSums, VariogramLagSums());
    m_nChunksAdded = 0;
    for (Chunk& chunk : m_aChunks)
    {
        chunk.aSums.clear();
        chunk.bComplete = false;
        chunk.bDone = false;
    }
    CountReport report(progress);
    std::vector<std::size_t> anChunks(m_aChunks.size());
    std::iota(anChunks.begin(), anChunks.end(), 0);
    SumChunks(anChunks, PairVisits::Cut{m_pVisits->Heads(), 0}, &report);

    std::size_t nHeadsTaken = m_pVisits->Heads();
    m_nPairs = m_pVisits->Total();
    if (report.CancelledAt() > 0)
    {
        const PairVisits::Cut cut = m_pVisits->CutAt(report.CancelledAt());
        SumUpToCut(cut);
        nHeadsTaken = cut.nHead + 1;
        m_nPairs = report.CancelledAt();
    }
    AddChunks(std::numeric_limits<std::uint64_t>::max(), nHeadsTaken);
    AddHeadPowerSills(nHeadsTaken);
    WriteDirections();
    return report.CancelledAt() == 0;
}

void VariogramPairLoop::SumChunks(const std::vector<std::size_t>& anChunks, const PairVisits::Cut& cut,
                                  CountReport* pReport)
{
    std::atomic<std::uint64_t> nCounted{0};
    RunChunkPass(
        anChunks.size(), WorkerThreadCount(),
        [&](std::size_t k, const std::stop_token& stop)
        { SumChunk(m_aChunks[anChunks[k]], cut, stop, nCounted); },
        [&]
        {
            if (!pReport)
                return false;
            const bool bCancel = pReport->Report(nCounted.load(std::memory_order_relaxed));
            AddChunks(pReport->SafeCount(), m_pVisits->Heads());
            return bCancel;
        });
}

void VariogramPairLoop::SumChunk(Chunk& chunk, const PairVisits::Cut& cut, const std::stop_token& stop,
                                 std::atomic<std::uint64_t>& nCounted) const
{
    chunk.aSums.assign(m_nSums, VariogramLagSums());
    HeadWork work{std::vector<std::size_t>(kLookBlock), std::vector<std::uint64_t>(kLookBlock),
                  std::vector<std::size_t>(m_aDirections.size())};
    // Heads in cell order: each finds the tails around it still in the cache.
    const std::size_t nEnd = std::max(chunk.nFirstHead, std::min(chunk.nEndHead, cut.nHead + 1));
    std::vector<std::size_t> anHeads(nEnd - chunk.nFirstHead);
    std::iota(anHeads.begin(), anHeads.end(), chunk.nFirstHead);
    std::sort(anHeads.begin(), anHeads.end(),
              [&](std::size_t a, std::size_t b) { return m_pGrid->Slot(a) < m_pGrid->Slot(b); });
    chunk.bComplete = true;
    for (const std::size_t i : anHeads)
    {
        if (stop.stop_requested())
        {
            chunk.bComplete = false;
            break;
        }
        const std::size_t nTailEnd =
            i == cut.nHead ? std::min(m_pVisits->TailEnd(i), cut.nTailEnd) : m_pVisits->TailEnd(i);
        SumHead(i, nTailEnd, work, chunk.aSums.data());
        nCounted.fetch_add(m_pVisits->Visits(i), std::memory_order_relaxed);
    }
    chunk.bDone.store(true, std::memory_order_release);
}

// Whether the pair lands in the lag classes of one direction, and where in the sums.
inline bool VariogramPairLoop::LandsIn(const DirectionRule& rule, double dx, double dy, double dz, double d,
                                       double dPairSize, LagClass& lag, std::size_t& nSum) const
{
    if (!rule.InWindow(dx, dy, dz, d))
        return false;
    // Directions of the same lag share its allowance too: it depends on the pair's coordinates alone.
    if (rule.lagClass.Lag() != lag.dLag)
    {
        lag.dLag = rule.lagClass.Lag();
        lag.dClass = rule.lagClass.Position(d, dPairSize);
    }
    if (!(lag.dClass < rule.dNbLags))
        return false;
    nSum = rule.nFirstSum + static_cast<std::size_t>(lag.dClass) * m_nAssays;
    return true;
}

// The quick look at a block of tails, without branches: it keeps those within
// the reach and some direction's window (with a margin), and notes those
// windows. Returns how many it kept.
inline std::size_t VariogramPairLoop::LookAtTails(const Head& head, std::size_t nFirst, std::size_t nEnd,
                                                  HeadWork& work) const
{
    const double* const adX = m_pGrid->X();
    const double* const adY = m_pGrid->Y();
    const double* const adZ = m_pGrid->Z();
    const DirectionRule* const rules = m_aDirections.data();
    const std::size_t nLooked = std::min(m_aDirections.size(), kLookedDirections);
    const bool bUnlooked = m_aDirections.size() > nLooked;
    const std::uint64_t nNoLook = m_bWindowsLook ? 0 : ~std::uint64_t{0} >> (kLookedDirections - nLooked);
    const double dReach2 = m_dReach2;
    std::size_t nKept = 0;
    for (std::size_t t = nFirst; t < nEnd; ++t)
    {
        const double dx = head.x - adX[t];
        const double dy = head.y - adY[t];
        const double dz = head.z - adZ[t];
        const double d2 = dx * dx + dy * dy + dz * dz;
        std::uint64_t nWindows = nNoLook;
        for (std::size_t k = 0; k < nLooked; ++k)
        {
            const DirectionRule& rule = rules[k];
            const double dAlong = dx * rule.dUnitX + dy * rule.dUnitY + dz * rule.dUnitZ;
            nWindows |= static_cast<std::uint64_t>(dAlong * dAlong >= rule.dWindowLook2 * d2) << k;
        }
        work.anKept[nKept] = t;
        work.anWindows[nKept] = nWindows;
        nKept += static_cast<std::size_t>((nWindows != 0 || bUnlooked) & (d2 <= dReach2));
    }
    return nKept;
}

// The kept tails take the loop's own tests, in the windows the look noted,
// and those that land in a lag are summed.
inline void VariogramPairLoop::SumKeptTails(const Head& head, std::size_t nKept, HeadWork& work,
                                            VariogramLagSums* pSums) const
{
    const double* const adX = m_pGrid->X();
    const double* const adY = m_pGrid->Y();
    const double* const adZ = m_pGrid->Z();
    const DirectionRule* const rules = m_aDirections.data();
    const std::size_t nLooked = std::min(m_aDirections.size(), kLookedDirections);
    std::size_t* const anHits = work.anHits.data();
    for (std::size_t i = 0; i < nKept; ++i)
    {
        const std::size_t t = work.anKept[i];
        const double dx = head.x - adX[t];
        const double dy = head.y - adY[t];
        const double dz = head.z - adZ[t];
        if ((m_bUseMaxDx && std::fabs(dx) > m_dMaxDx) || (m_bUseMaxDy && std::fabs(dy) > m_dMaxDy))
            continue;
        const double d = std::sqrt(dx * dx + dy * dy + dz * dz);
        if (d < kSmallestPairDistance || d > m_dLargestTotalDistance)
            continue;
        std::size_t nHits = 0;
        LagClass lag;
        std::size_t nSum = 0;
        const double dPairSize = PairCoordinateSize(head.dSize, m_adSize[t]);
        for (std::uint64_t nWindows = work.anWindows[i]; nWindows != 0; nWindows &= nWindows - 1)
            if (LandsIn(rules[std::countr_zero(nWindows)], dx, dy, dz, d, dPairSize, lag, nSum))
                anHits[nHits++] = nSum;
        for (std::size_t k = nLooked; k < m_aDirections.size(); ++k)
            if (LandsIn(rules[k], dx, dy, dz, d, dPairSize, lag, nSum))
                anHits[nHits++] = nSum;
        if (nHits == 0)
            continue;
        const bool bCellPair =
            d <= m_dCellDistanceLimit && head.nCell != kNoRelativeVariogramCell && head.nCell == m_anCell[t];
        AddVariogramPair(m_aRules, head.pSamples, &m_aSamples[t * m_nAssays],
                         bCellPair ? head.nCell : kNoRelativeVariogramCell, d, anHits, nHits, pSums);
    }
}

void VariogramPairLoop::SumHead(std::size_t nHead, std::size_t nTailEnd, HeadWork& work,
                                VariogramLagSums* pSums) const
{
    if (m_aDirections.empty())
        return;
    const std::size_t h = m_pGrid->Slot(nHead);
    const Head head{
        m_pGrid->X()[h], m_pGrid->Y()[h], m_pGrid->Z()[h], m_adSize[h], &m_aSamples[h * m_nAssays],
        m_anCell[h]};
    m_pGrid->ForEachTailRun(h, nHead + 1, nTailEnd,
                            [&](std::size_t nFirst, std::size_t nEnd)
                            {
                                for (std::size_t t = nFirst; t < nEnd; t += kLookBlock)
                                {
                                    const std::size_t nKept =
                                        LookAtTails(head, t, std::min(nEnd, t + kLookBlock), work);
                                    SumKeptTails(head, nKept, work, pSums);
                                }
                            });
}

// After a cancel: the chunks that hold the cut's head or were stopped midway
// are summed again up to the cut; those after it are dropped.
void VariogramPairLoop::SumUpToCut(const PairVisits::Cut& cut)
{
    std::vector<std::size_t> anAgain;
    for (std::size_t k = m_nChunksAdded; k < m_aChunks.size(); ++k)
    {
        Chunk& chunk = m_aChunks[k];
        if (chunk.nFirstHead > cut.nHead)
        {
            chunk.aSums = {};
            continue;
        }
        if (!chunk.bDone || !chunk.bComplete || chunk.nEndHead > cut.nHead)
        {
            chunk.bDone = false;
            anAgain.push_back(k);
        }
    }
    SumChunks(anAgain, cut, nullptr);
}

void VariogramPairLoop::AddChunks(std::uint64_t nSafeCount, std::size_t nHeadEnd)
{
    for (; m_nChunksAdded < m_aChunks.size(); ++m_nChunksAdded)
    {
        Chunk& chunk = m_aChunks[m_nChunksAdded];
        if (chunk.nFirstHead >= nHeadEnd || !chunk.bDone.load(std::memory_order_acquire) ||
            !chunk.bComplete || m_pVisits->CountBefore(chunk.nEndHead) > nSafeCount)
            break;
        AddVariogramLagSums(m_aSums, chunk.aSums);
        chunk.aSums = {};
    }
}

void VariogramPairLoop::AddHeadPowerSills(std::size_t nHeads)
{
    for (std::size_t i = 0; i < nHeads; ++i)
    {
        const VariogramSample* const heads = &m_aSamples[m_pGrid->Slot(i) * m_nAssays];
        for (std::size_t j = 0; j < m_nAssays; ++j)
            if (heads[j].bInRun)
                AddPowerSillTerms(m_settings.m_aAssays[static_cast<INT_PTR>(j)], heads[j].x, heads[j].v,
                                  heads[j].l, heads[j].s);
    }
}

void VariogramPairLoop::WriteDirections() const
{
    for (const DirectionRule& rule : m_aDirections)
    {
        Direction& direction = *rule.pDirection;
        for (LONG nLag = 0; nLag < direction.m_nNbLags; ++nLag)
        {
            for (std::size_t j = 0; j < m_nAssays; ++j)
            {
                const VariogramKindSums* kinds =
                    m_aSums[rule.nFirstSum + static_cast<std::size_t>(nLag) * m_nAssays + j].kinds;
                const INT_PTR a = static_cast<INT_PTR>(j);
                for (int nKind = 0; nKind < kVariogramKinds; ++nKind)
                {
                    const Direction::KindTables tables = direction.Kind(nKind);
                    tables.aNbPairs[nLag][a] = StoredCount(kinds[nKind].nPairs);
                    tables.aDistance[nLag][a] = kinds[nKind].dDistance;
                    tables.aMean[nLag][a] = kinds[nKind].dMean;
                    tables.aVariogram[nLag][a] = kinds[nKind].dVariogram;
                }
                const VariogramKindSums& absolute = kinds[kVariogramAbsolute];
                const VariogramKindSums& logarithmic = kinds[kVariogramLogarithmic];
                const VariogramKindSums& normal = kinds[kVariogramNormalScores];
                for (int k = 0; k < 5; ++k)
                {
                    direction.m_aHeadTailSums[k][nLag][a] = absolute.adHeadTail[k];
                    direction.m_aHeadTailSums[5 + k][nLag][a] = logarithmic.adHeadTail[k];
                    direction.m_aNormHeadTailSums[k][nLag][a] = normal.adHeadTail[k];
                }
            }
        }
    }
}

#pragma once
// The pair loop of the variogram run: every pair of accepted composites that
// can count, the earlier composite as head, is added to the lag class of every
// direction whose angular window holds it, for every assay taking part and
// every variogram kind.
//
// A grid of cells leads each head only to the tails within the largest total
// distance, the bounds the directions' angular windows set on each axis and the
// slice limits, so the cost grows with the pairs within reach rather than with
// the square of the composites; a pair's per-assay terms are made only once it
// lands in a lag. The heads are cut into a fixed set of
// chunks, summed on every core, each chunk into lag tables of its own, and the
// chunk tables are added in chunk order: the sums are the same for any number
// of threads and from run to run. The pair counter counts the tails that a
// visit of every pair in list order would see (PairVisits); a cancel at a
// count keeps exactly the pairs visited before it in that order.
//
// The directions must be prepared first (unit vector, tolerance, total
// distance, tables sized); the heads' power-sill terms go into the assays.

#include "platform/core/CArray.h"
#include "platform/core/Types.h"
#include "statistics/PairVisits.h"
#include "statistics/VariogramPairSums.h"

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <stop_token>
#include <vector>

class Composite;
class DPoint3D;
class Direction;
class PairGrid;
class ProjectSettings;
struct PairReach;

class VariogramPairLoop
{
public:
    // Called on the thread that runs the loop, whenever the pairs visited have
    // passed at least one more kProgressStep, with their count rounded down to
    // the step; returning true cancels the loop at that pair.
    using ProgressCallback = std::function<bool(std::uint64_t nPairs)>;

    static constexpr std::uint64_t kProgressStep = 10000;

    // Reads the accepted composites, the assays' settings, the cells and the
    // distance limits; directions are those in use of settings.
    VariogramPairLoop(const CArray<Composite, Composite>& accepted, ProjectSettings& settings,
                      double dLargestTotalDistance, double dCellDistanceLimit);
    VariogramPairLoop(const VariogramPairLoop&) = delete;
    VariogramPairLoop& operator=(const VariogramPairLoop&) = delete;
    ~VariogramPairLoop();

    // Runs the loop and writes the sums into the directions. True when it ran
    // to its end, false when the callback cancelled it (the sums of the pairs
    // taken so far are written all the same).
    bool Run(const ProgressCallback& progress);

    // Tails visited, also those the tests rejected.
    std::uint64_t PairCount() const { return m_nPairs; }

private:
    struct DirectionRule;
    struct Chunk;
    // What one thread needs at hand for its heads.
    struct HeadWork
    {
        std::vector<std::size_t> anKept;      // tails kept by the quick look
        std::vector<std::uint64_t> anWindows; // and the windows it saw them in
        std::vector<std::size_t> anHits;      // lag classes a pair lands in
    };
    // The head in hand: where it lies, its coordinate size, its samples and its cell.
    struct Head
    {
        double x, y, z;
        double dSize;
        const VariogramSample* pSamples;
        LONG nCell;
    };
    // The lag class of the pair in hand for a lag, made once for directions alike in it.
    struct LagClass
    {
        double dLag = 0.0;
        double dClass = 0.0;
    };
    class CountReport;

    void TakeDirections();
    void TakeSamples(const CArray<Composite, Composite>& accepted);
    DPoint3D Place(const Composite& composite) const;
    PairReach Reach() const;
    void MakeChunks();
    void SumChunks(const std::vector<std::size_t>& anChunks, const PairVisits::Cut& cut,
                   CountReport* pReport);
    void SumChunk(Chunk& chunk, const PairVisits::Cut& cut, const std::stop_token& stop,
                  std::atomic<std::uint64_t>& nCounted) const;
    void SumHead(std::size_t nHead, std::size_t nTailEnd, HeadWork& work, VariogramLagSums* pSums) const;
    std::size_t LookAtTails(const Head& head, std::size_t nFirst, std::size_t nEnd, HeadWork& work) const;
    void SumKeptTails(const Head& head, std::size_t nKept, HeadWork& work, VariogramLagSums* pSums) const;
    bool LandsIn(const DirectionRule& rule, double dx, double dy, double dz, double d, double dPairSize,
                 LagClass& lag, std::size_t& nSum) const;
    void SumUpToCut(const PairVisits::Cut& cut);
    // Adds the finished chunks, in order, while each lies below nSafeCount and
    // starts below nHeadEnd.
    void AddChunks(std::uint64_t nSafeCount, std::size_t nHeadEnd);
    void AddHeadPowerSills(std::size_t nHeads);
    void WriteDirections() const;

    ProjectSettings& m_settings;
    double m_dLargestTotalDistance;
    double m_dCellDistanceLimit;
    bool m_b3D;
    // The slice limits in X and Y; the threads read no settings.
    bool m_bUseMaxDx, m_bUseMaxDy;
    double m_dMaxDx, m_dMaxDy;
    std::size_t m_nAssays = 0;
    std::vector<VariogramAssayRule> m_aRules; // per assay
    std::vector<DirectionRule> m_aDirections; // those in use
    std::size_t m_nSums = 0;                  // [direction][lag][assay]
    std::unique_ptr<PairVisits> m_pVisits;
    std::unique_ptr<PairGrid> m_pGrid;
    std::vector<VariogramSample> m_aSamples; // [slot][assay]
    std::vector<LONG> m_anCell;              // per slot, -1 for none
    std::vector<double> m_adSize;            // per slot, the coordinate size (LagClassRule)
    double m_dReach2 = 0.0;                  // beyond its root no pair lands
    bool m_bWindowsLook = true;              // every window can take the first look
    std::vector<Chunk> m_aChunks;
    std::size_t m_nChunksAdded = 0;
    std::vector<VariogramLagSums> m_aSums; // the chunks added so far
    std::uint64_t m_nPairs = 0;
};

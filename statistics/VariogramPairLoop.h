#pragma once
// The pair loop of the variogram run: every pair of accepted composites is
// visited once, the earlier composite as head, and added to the lag class of
// every direction whose angular window holds it, for every assay taking part
// and every variogram kind. The sums are made in a flat table of its own, in
// the order of the pairs, and written into the directions' tables at the end.
//
// The directions must be prepared first (unit vector, tolerance, total
// distance, tables sized); the head's power-sill terms go into the assays.

#include "platform/core/CArray.h"
#include "platform/core/Types.h"

#include <cstdint>
#include <functional>
#include <vector>

class AssayInfo;
class Composite;
class Direction;
class ProjectSettings;

class VariogramPairLoop
{
public:
    // Called every kProgressStep pairs with the pair count; returning true
    // cancels the loop at that pair.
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
    struct AssayRule;
    struct SampleValues;
    struct DirectionRule;
    struct LagSums;
    struct PairTerms;

    void TakeSamples(const CArray<Composite, Composite>& accepted);
    void TakeAssayRules();
    void TakeDirections();
    void AddHeadPowerSills(std::size_t nHead);
    // The per-assay terms of one pair; false when no assay takes part in it.
    bool MakePairTerms(std::size_t nHead, std::size_t nTail, double d);
    void AddPair(LagSums* pSums, double d) const;
    void WriteDirections() const;

    ProjectSettings& m_settings;
    double m_dLargestTotalDistance;
    double m_dCellDistanceLimit;
    bool m_b3D;
    std::size_t m_nAssays = 0;
    std::size_t m_nSamples = 0;
    std::vector<double> m_adX, m_adY, m_adZ;
    std::vector<LONG> m_anCell;               // per composite, -1 for none
    std::vector<SampleValues> m_aValues;      // [composite][assay]
    std::vector<AssayRule> m_aRules;          // per assay
    std::vector<DirectionRule> m_aDirections; // those in use
    std::vector<LagSums> m_aSums;             // [direction][lag][assay], flat
    std::vector<PairTerms> m_aTerms;          // per assay, of the current pair
    std::uint64_t m_nPairs = 0;
};

#pragma once
// The plain pair loop of the variogram run: every pair of accepted composites
// in list order, the earlier composite as head, on one thread, with the rules
// of VariogramPairLoop. The tests and the variogram bench hold the pair loop
// to it: the same pairs in the same lags, the same sums but for rounding.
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

class PlainVariogramPairLoop
{
public:
    // Called every kProgressStep pairs with the pair count; returning true
    // cancels the loop at that pair.
    using ProgressCallback = std::function<bool(std::uint64_t nPairs)>;

    static constexpr std::uint64_t kProgressStep = 10000;

    // Reads the accepted composites, the assays' settings, the cells and the
    // distance limits; directions are those in use of settings.
    PlainVariogramPairLoop(const CArray<Composite, Composite>& accepted, ProjectSettings& settings,
                           double dLargestTotalDistance, double dCellDistanceLimit);
    PlainVariogramPairLoop(const PlainVariogramPairLoop&) = delete;
    PlainVariogramPairLoop& operator=(const PlainVariogramPairLoop&) = delete;
    ~PlainVariogramPairLoop();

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
    std::vector<double> m_adSize;             // per sample, the coordinate size (LagClassRule)
    std::vector<LONG> m_anCell;               // per composite, -1 for none
    std::vector<SampleValues> m_aValues;      // [composite][assay]
    std::vector<AssayRule> m_aRules;          // per assay
    std::vector<DirectionRule> m_aDirections; // those in use
    std::vector<LagSums> m_aSums;             // [direction][lag][assay], flat
    std::vector<PairTerms> m_aTerms;          // per assay, of the current pair
    std::uint64_t m_nPairs = 0;
};

#pragma once
// The scattergram run over a composite set: the shared screening with its
// envelope, the tests of every composite for every scattergram, the marks of
// the variants each composite enters, the sums of their pairs, one sample line
// per composite and one log block per scattergram.
//
// The run calls, in order: CheckBeforeRun (stop on FALSE), BuildEnvelope (stop
// on FALSE), OpenLog, ResetPairs, ScreenComposite for every loaded composite,
// FinishScattergrams, CloseLog. Until FinishScattergrams the marks, envelope
// numbers and pairs are kept by the run alone, so that a run stopped before it
// (NoteCancelled, CloseLog) leaves the scattergrams and composites as they were.

#include "platform/core/Types.h"
#include "statistics/AnalysisLog.h"
#include "statistics/SampleScreening.h"
#include "statistics/ScattergramStatistics.h"

#include <array>
#include <cstdint>
#include <vector>

class Composite;
class CompositeSet;
class Correlation;
class CorrelationSettings;
class ProjectSettings;

class ScattergramRun
{
public:
    // Screens by the scattergram settings, building its envelope in the records,
    // and writes into their scattergrams.
    ScattergramRun(CompositeSet& composites, ProjectSettings& settings,
                   CorrelationSettings& correlationSettings, const ScreeningRecords& records);
    ScattergramRun(const ScattergramRun&) = delete;
    ScattergramRun& operator=(const ScattergramRun&) = delete;

    // FALSE, after telling the user, when the run cannot be made; changes nothing.
    BOOL CheckBeforeRun() const { return m_screening.CheckBeforeRun(); }
    // FALSE, after telling the user, when the screening file cannot be read.
    BOOL BuildEnvelope() const { return m_screening.BuildEnvelope(); }
    void OpenLog();
    // No pair in any scattergram yet; room for the marks of nComposites.
    void ResetPairs(INT_PTR nComposites);
    // Tests the next composite of the set for every scattergram, notes the
    // variants it enters and adds its pairs; writes its sample line.
    void ScreenComposite(const Composite& composite);
    // The pair counts and statistics of every scattergram's four variants, and
    // its log block; then the marks and envelope numbers of the screened composites.
    void FinishScattergrams();
    // Ends the log's lines of a stopped run with one that says so.
    void NoteCancelled();
    void CloseLog() { m_log.Close(); }

private:
    using VariantSums = std::array<PairSums, 4>;

    bool IsSelected(const Composite& composite, const Correlation& scattergram, bool bInside,
                    bool bInEnvelope) const;
    // The variants of scattergram k the composite enters, one bit per variant.
    std::uint8_t AddPairs(const Composite& composite, INT_PTR k);
    void FinishScattergram(Correlation& scattergram, const VariantSums& sums);
    void KeepMarks();
    void WriteSampleLine(const Composite& composite, const std::vector<bool>& abSelected);
    void WriteScattergramBlock(const Correlation& scattergram);

    CompositeSet& m_composites;
    ProjectSettings& m_settings;
    CorrelationSettings& m_correlationSettings;
    SampleScreening m_screening;
    AnalysisLog m_log;
    std::vector<VariantSums> m_aSums;
    // Per screened composite, per scattergram: the variants it entered.
    std::vector<std::uint8_t> m_aMarks;
    // Per screened composite, when the screening finds envelopes.
    std::vector<LONG> m_aEnvelopes;
};

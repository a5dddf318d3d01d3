#pragma once
// The screening part of the variogram run over a composite set: the check
// that may refuse the run, the screening envelope, the analysis log with its
// header and one verdict line per composite, the tests of each composite, and
// the preparation and finishing of the sample statistics, cells and normal
// scores. The pair loop runs between ScreenComposites and FinishPowerSills.
//
// The run calls, in order: CheckBeforeRun (stop on FALSE), [sort], BeginScreening
// (stop on FALSE), ResetStatistics, [prepare the directions],
// PrepareCellsAndNormalScores, ScreenComposites, FinishStatistics, [the pair
// loop, calling AddPowerSillTerms per head], FinishPowerSills, CloseLog.

#include "platform/core/CArray.h"
#include "platform/core/Types.h"
#include "statistics/AnalysisLog.h"
#include "statistics/SampleScreening.h"

class Composite;
class CompositeSet;
class ProjectSettings;

class VariogramScreening
{
public:
    enum class Verdict
    {
        Accepted,
        OutByLimits,
        OutByScreening,
        OutByData,
    };

    // Screens composites by the variogram settings that settings holds now,
    // building the screening envelope in the envelopes of records.
    VariogramScreening(CompositeSet& composites, ProjectSettings& settings, const ScreeningRecords& records);
    VariogramScreening(const VariogramScreening&) = delete;
    VariogramScreening& operator=(const VariogramScreening&) = delete;

    // FALSE, after telling the user, when the run cannot be made; changes nothing.
    BOOL CheckBeforeRun() const;
    // Builds the screening envelope, then opens the analysis log and writes its
    // header. FALSE, after telling the user, when the screening file cannot be read.
    BOOL BeginScreening();
    void ResetStatistics();
    // The relative-variogram cells, then the normal scores of every composite.
    void PrepareCellsAndNormalScores();
    double CellDistanceLimit(double dLargestTotalDistance) const;

    // Screens one composite: its cell, the three tests, its verdict line and,
    // when accepted, its share of the sample statistics.
    Verdict ScreenComposite(Composite& composite);
    // Screens every loaded composite in order and appends the accepted ones to accepted.
    void ScreenComposites(CArray<Composite, Composite>& accepted);

    void FinishStatistics();
    void FinishPowerSills();
    void CloseLog() { m_log.Close(); }
    // True when the run has written screening lines to the analysis log.
    bool LoggedSamples() const { return m_log.HasWritten(); }

    const SampleScreening& Screening() const { return m_screening; }

private:
    Verdict TestComposite(Composite& composite) const;
    bool AnyAssayInRun() const;
    void WriteVerdictLine(const Composite& composite, Verdict verdict);

    CompositeSet& m_composites;
    ProjectSettings& m_settings;
    SampleScreening m_screening;
    AnalysisLog m_log;
};

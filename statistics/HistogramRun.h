#pragma once
// The histogram run over a composite set: the shared screening with its
// envelope, the sums, classes and value lists of every computed assay's
// accepted values and of their logarithms, one sample line per composite and
// one log block per computed assay.
//
// The run calls, in order: CheckBeforeRun (stop on FALSE), BuildEnvelope (stop
// on FALSE), OpenLog, ResetAssays, ScreenComposites, FinishAssay for each
// assay, CloseLog.

#include "platform/core/CArray.h"
#include "platform/core/Types.h"
#include "statistics/AnalysisLog.h"
#include "statistics/HistogramStatistics.h"
#include "statistics/SampleScreening.h"

#include <array>
#include <vector>

class AssayInfo;
class Composite;
class CompositeSet;
class HistogramSettings;
class ProjectSettings;

class HistogramRun
{
public:
    // What one scale of an assay gathers: its values, or their logarithms.
    struct ScaleWork
    {
        PowerSums sums;
        HistogramClassRange classes;
        CArray<double, double> aKept; // only for the cumulative results
    };

    // Screens by the histogram settings, building its envelope in the records,
    // and writes into the assays of settings.
    HistogramRun(CompositeSet& composites, ProjectSettings& settings,
                 const HistogramSettings& histogramSettings, const ScreeningRecords& records);
    HistogramRun(const HistogramRun&) = delete;
    HistogramRun& operator=(const HistogramRun&) = delete;

    // FALSE, after telling the user, when the run cannot be made; changes nothing.
    BOOL CheckBeforeRun() const { return m_screening.CheckBeforeRun(); }
    // FALSE, after telling the user, when the screening file cannot be read.
    BOOL BuildEnvelope() const { return m_screening.BuildEnvelope(); }
    // Opens the analysis log and, when tables are logged, writes its heading.
    void OpenLog();
    // Every assay's results back to none and its class tables to zeros; equal
    // histogram limits are replaced by the range of the assay's values first.
    void ResetAssays();
    // Screens every loaded composite in order, adding each accepted value to
    // its assay's sums, classes and lists, and writes its sample line.
    void ScreenComposites();
    // The moments, class percentages, percentiles and cumulative lists of assay
    // a when it is computed, and its log block.
    void FinishAssay(INT_PTR a);
    void CloseLog() { m_log.Close(); }

private:
    using AssayWork = std::array<ScaleWork, 2>; // values, logarithms

    void TakePresentValueRange(AssayInfo& assay, LONG nAssay) const;
    // True when the composite is selected.
    bool ScreenComposite(Composite& composite);
    // Adds a value of a composite that passed the coordinate and envelope
    // tests; true when it lies within the assay's limits.
    bool AddValue(INT_PTR a, double dValue, double dLog);
    void WriteSampleLine(const Composite& composite, bool bSelected);
    void WriteAssayBlock(const AssayInfo& assay);

    CompositeSet& m_composites;
    ProjectSettings& m_settings;
    SampleScreening m_screening;
    AnalysisLog m_log;
    std::vector<AssayWork> m_aWork;
};

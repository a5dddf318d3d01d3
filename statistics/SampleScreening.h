#pragma once
// The screening shared by the variogram, histogram and scattergram runs: the
// check that may refuse a run before anything is touched, the screening
// envelope built on the envelopes it is given, the coordinate and envelope tests
// of one composite and the coordinate and value fields of its line in the
// analysis log.

#include "platform/core/Types.h"
#include "statistics/ScreeningCriteria.h"

#include <optional>

class AnalysisLog;
class BlockModel;
class Composite;
class EnvelopeSet;
class KrigeSettings;

// What a screening reads and builds besides its criteria: the kriging settings
// (the block model's flag, the block file's variables), the
// block grid, and the envelopes whose content the screening envelope replaces.
struct ScreeningRecords
{
    const KrigeSettings& m_krigeSettings;
    BlockModel& m_blockModel;
    EnvelopeSet& m_envelopeSet;
};

class SampleScreening
{
public:
    SampleScreening(ScreeningCriteria criteria, const ScreeningRecords& records);

    const ScreeningCriteria& Criteria() const { return m_criteria; }

    // FALSE, after telling the user, when the run cannot screen: an envelope
    // method without a block model, or a screening file that cannot be read.
    // Changes nothing.
    BOOL CheckBeforeRun() const;
    // Replaces the envelopes of the records by the one the method builds on
    // their block grid; FALSE, after telling the user, when its file cannot be read.
    BOOL BuildEnvelope() const;

    bool InsideCoordinateLimits(const Composite& composite) const;
    // Without a method the test is not made and the composite's envelope
    // number stays; otherwise the number is stored, and only envelope 0, the
    // one the screening built, is inside.
    bool PassesEnvelope(Composite& composite) const;
    // The envelope number PassesEnvelope would store, without storing it; none
    // without a method.
    std::optional<LONG> EnvelopeOf(const Composite& composite) const;

    // The line's start: name and coordinates (X and Y only in a 2-D project).
    static void WriteSampleCoordinates(AnalysisLog& log, const Composite& composite, int nInputDataType);
    // The values of the first nNbAssays assays, one plain field each.
    static void WriteSampleValues(AnalysisLog& log, const Composite& composite, LONG nNbAssays);

private:
    ScreeningCriteria m_criteria;
    ScreeningRecords m_records;
};

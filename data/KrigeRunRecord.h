#pragma once
#include "platform/core/CString.h"

// What the last kriging run left behind: its counts, error counters and grade
// statistics, and whether its search ellipsoid is rotated. The settings sheet
// works on copies of the kriging settings, and writing such a copy back must not
// overwrite what the run recorded, so copying this record changes nothing: a
// copy starts at zero and an assignment leaves the destination as it was.

// The figures themselves, copied as any record is: what a run that did not
// finish puts back.
struct KrigeRunFigures
{
    int m_nTotalBlocks = 0;   // blocks visited
    int m_nKrigedBlocks = 0;  // blocks kriged and written
    int m_nDefaultBlocks = 0; // blocks written with the default grade
    int m_nFailedBlocks = 0;  // blocks whose kriging system gave no estimate
    int m_nSamplesRead = 0;   // composites handed to the run
    int m_nSamplesUsed = 0;   // composites kept by the sample selection
    int m_nEquationErrors = 0;
    int m_nNegativeVarianceErrors = 0; // negative variance or negative log variance
    int m_nNegativeGradeErrors = 0;
    int m_nOutputFieldErrors = 0;       // output fields with a number wider than the field
    double m_dPointBlockVariance = 0.0; // average variogram of the block with itself
    double m_dMinBlockValue = 0.0;      // over the grades written, kriged or default
    double m_dMaxBlockValue = 0.0;
    double m_dMeanBlockValue = 0.0;
    double m_dBlockVariance = 0.0;
    double m_dBlockStdDev = 0.0;
    double m_dCoefVariation = 0.0;

    // 1 unless the search ellipsoid's angles are exactly 90, 0, 0; set by the run's bench selection.
    int m_bSearchRotated = 0;

    // The blocks written with a grade, kriged or default: those the block
    // value figures are taken over.
    int BlocksWithGrade() const { return m_nKrigedBlocks + m_nDefaultBlocks; }

    // The report of a finished run, written with the settings that run used:
    // settings changed since then describe no run yet. Empty until a run finishes.
    CString m_strRunReport;
};

class KrigeRunRecord : public KrigeRunFigures
{
public:
    KrigeRunRecord() = default;
    // A copy starts at zero on purpose (above), not as a copy of the figures.
    // NOLINTNEXTLINE(bugprone-copy-constructor-init)
    KrigeRunRecord(const KrigeRunRecord&) noexcept : KrigeRunFigures() {}
    KrigeRunRecord& operator=(const KrigeRunRecord&) noexcept { return *this; }

    // Every field back to 0: the start of a run.
    void ResetRunRecord() { SetRunFigures(KrigeRunFigures()); }
    const KrigeRunFigures& RunFigures() const noexcept { return *this; }
    void SetRunFigures(const KrigeRunFigures& figures) { KrigeRunFigures::operator=(figures); }
};

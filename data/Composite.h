#pragma once
// One drill-hole sample: name, position, envelope number, one value per assay
// with its natural logarithm and normal score, the scattergram selection flags
// and the relative-variogram cell that holds it.

#include "data/DPoint3D.h"
#include "platform/core/CArray.h"
#include "platform/core/CString.h"
#include "platform/core/Types.h"

#include <cmath>

class CArchive;

// Scattergram variants, the index of Composite::m_aScatFlags.
enum ScattergramVariant
{
    kScatXY = 0,
    kScatXLogY = 1,
    kScatLogXY = 2,
    kScatLogXLogY = 3,
    kScatVariants = 4,
};

// The marks of the composites that a variant's graph shows: the plain pairs'
// marks stand for the pairs of two logarithms too.
inline int ShownScatterMarks(int nVariant)
{
    return nVariant == kScatLogXLogY ? kScatXY : nVariant;
}

// The logarithm kept for a value that is not above 0.
inline constexpr double kNoLogarithm = 1e38;

// The logarithm a composite keeps for a value.
inline double LogarithmOfValue(double dValue)
{
    return dValue > 0.0 ? std::log(dValue) : kNoLogarithm;
}

// A kept logarithm is a real one, not the mark of a value without one.
inline bool HasLogarithm(double dLog)
{
    return dLog < 1e31;
}

class Composite
{
public:
    Composite();
    // Values, logarithms and normal scores sized to numAssays, every entry 0.0.
    explicit Composite(LONG numAssays);
    Composite(const Composite& c);
    Composite& operator=(const Composite& c);
    // Moving takes the arrays and the name without copying them: the sorts
    // exchange composites by moves.
    Composite(Composite&& c) noexcept = default;
    // The checker takes the defaulted member's unnamed parameter for a reserved name.
    Composite& operator=(Composite&& c) noexcept = default; // NOLINT(bugprone-reserved-identifier)
    virtual ~Composite();

    // Normal scores and cell indices are not archived; loading sizes the
    // normal scores to nNbAssays, the project's assay count.
    BOOL Serialize(CArchive& ar, LONG nNbAssays);
    // Gives each value without a logarithm the logarithm of the value: a saved
    // project whose assays were edited may hold fewer logarithms than values.
    void CompleteLogarithms();
    // Position, values and logarithms are finite numbers: a missing value is
    // one, and a value without a logarithm keeps 1e38.
    bool HasFiniteNumbers() const;

    CString m_strName;
    DPoint3D m_pos;
    LONG m_nReserved = 0;
    // Envelope the latest screening found for the sample.
    LONG m_nEnvelope = -1;
    CArray<double, double> m_aValues;
    CArray<double, double> m_aLogs;
    CArray<double, double> m_aNormalScores;
    // Per variant, per scattergram: 1 when the sample entered it.
    CArray<int, int> m_aScatFlags[kScatVariants];
    LONG m_nCellX = 0;
    LONG m_nCellY = 0;
    LONG m_nCellZ = 0;
};

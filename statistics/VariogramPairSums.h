#pragma once
// What the pairs of the variogram run add up to. Per lag class of a direction
// and per assay, each of the four kinds keeps its pair count, distance sum,
// head + tail sum, power sum and five head/tail sums. A pair's terms are made
// once per assay and added to every lag class it lands in.

#include "platform/core/Types.h"
#include "statistics/VariogramKinds.h"
#include "statistics/VariogramSampleStatistics.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <vector>

class ProjectSettings;

// One composite's part in one assay.
struct VariogramSample
{
    double v = 0.0; // value
    double x = 0.0; // screened value
    double l = 0.0; // logarithm, when v > 0
    double s = 0.0; // normal score
    bool bInRun = false;
};

// How an assay's pairs are summed.
struct VariogramAssayRule
{
    double dPower = 2.0;
    bool bSquare = true;
    // Power sums; else the head/tail sums of the covariance and correlogram.
    bool bPowerMethod = true;
    bool bRelativeKind = false; // asked for and can be formed (no indicator)
    std::vector<double> adCellMeans;
};

std::vector<VariogramAssayRule> TakeVariogramAssayRules(const ProjectSettings& settings);

// The kinds in the order of their number: absolute, logarithmic, relative, normal scores.
inline constexpr int kVariogramKinds = 4;

// The sums of one kind in one lag class: pair count, distance, head + tail,
// power terms, and heads, tails, squared heads, squared tails, head x tail.
struct VariogramKindSums
{
    std::int64_t nPairs = 0;
    double dDistance = 0.0;
    double dMean = 0.0;
    double dVariogram = 0.0;
    double adHeadTail[5] = {};

    void Add(const VariogramKindSums& other);
};

// The sums of one lag class of one direction and assay.
struct VariogramLagSums
{
    VariogramKindSums kinds[kVariogramKinds];
};

// Adds the lag sums of part to total, entry by entry.
void AddVariogramLagSums(std::vector<VariogramLagSums>& total, const std::vector<VariogramLagSums>& part);

// The terms of the pair in hand, per assay: made once, added to every lag
// class the pair lands in. Each thread has its own.
class VariogramPairTerms
{
public:
    explicit VariogramPairTerms(const std::vector<VariogramAssayRule>& rules);

    // From the head's and the tail's samples, one per assay; nCell is the cell
    // whose mean divides the relative term, or kNoRelativeVariogramCell.
    // False when no assay takes part in the pair.
    bool Make(const VariogramSample* heads, const VariogramSample* tails, LONG nCell);
    // Adds the terms to the sums of one lag class, one per assay.
    void AddTo(VariogramLagSums* pSums, double d) const;

private:
    // What the pair adds to one kind: head + tail, the power term, and the
    // head and tail for the head/tail sums.
    struct KindTerms
    {
        double dSum = 0.0;
        double dTerm = 0.0;
        double h = 0.0;
        double t = 0.0;
    };
    struct AssayTerms
    {
        bool bInPair = false;
        bool bRelative = false;
        bool bLogarithmic = false;
        bool bNormal = false;
        KindTerms absolute, logarithmic, normal;
        double dRelativeTerm = 0.0;
    };

    static void AddKind(VariogramKindSums& sums, const KindTerms& terms, double d, bool bPowerMethod)
    {
        ++sums.nPairs;
        sums.dDistance += d;
        sums.dMean += terms.dSum;
        if (bPowerMethod)
        {
            sums.dVariogram += terms.dTerm;
            return;
        }
        sums.adHeadTail[0] += terms.h;
        sums.adHeadTail[1] += terms.t;
        sums.adHeadTail[2] += terms.h * terms.h;
        sums.adHeadTail[3] += terms.t * terms.t;
        sums.adHeadTail[4] += terms.h * terms.t;
    }

    const std::vector<VariogramAssayRule>& m_rules;
    std::vector<AssayTerms> m_aTerms;
};

namespace variogram_pair_terms
{
// A logarithmic or normal-score sum above this marks a pair without that kind.
inline constexpr double kLargestKindSum = 1e31;

// abs(a - b)^p, with the exponent users mostly choose made without pow.
inline double PowerTerm(double a, double b, const VariogramAssayRule& rule)
{
    const double dDiff = std::fabs(a - b);
    return rule.bSquare ? dDiff * dDiff : std::pow(dDiff, rule.dPower);
}
} // namespace variogram_pair_terms

inline bool VariogramPairTerms::Make(const VariogramSample* heads, const VariogramSample* tails, LONG nCell)
{
    using namespace variogram_pair_terms;
    bool bAny = false;
    for (std::size_t j = 0; j < m_aTerms.size(); ++j)
    {
        const VariogramSample& h = heads[j];
        const VariogramSample& t = tails[j];
        AssayTerms& terms = m_aTerms[j];
        terms.bInPair = h.bInRun && t.bInRun;
        if (!terms.bInPair)
            continue;
        bAny = true;
        const VariogramAssayRule& rule = m_rules[j];
        terms.absolute = {h.x + t.x, PowerTerm(h.x, t.x, rule), h.x, t.x};

        terms.bRelative = false;
        if (rule.bRelativeKind && nCell != kNoRelativeVariogramCell)
        {
            const double dCellMean = rule.adCellMeans[static_cast<std::size_t>(nCell)];
            terms.bRelative = dCellMean > 0.0;
            terms.dRelativeTerm = terms.absolute.dTerm / (dCellMean * dCellMean);
        }

        const double dLogSum = h.l + t.l;
        terms.bLogarithmic = h.v > 0.0 && t.v > 0.0 && dLogSum <= kLargestKindSum;
        if (terms.bLogarithmic)
            terms.logarithmic = {dLogSum, PowerTerm(h.l, t.l, rule), h.l, t.l};

        const double dNormalSum = h.s + t.s;
        terms.bNormal = dNormalSum <= kLargestKindSum;
        if (terms.bNormal)
            terms.normal = {dNormalSum, PowerTerm(h.s, t.s, rule), h.s, t.s};
    }
    return bAny;
}

inline void VariogramPairTerms::AddTo(VariogramLagSums* pSums, double d) const
{
    for (std::size_t j = 0; j < m_aTerms.size(); ++j)
    {
        const AssayTerms& terms = m_aTerms[j];
        if (!terms.bInPair)
            continue;
        const bool bPowerMethod = m_rules[j].bPowerMethod;
        VariogramKindSums* const kinds = pSums[j].kinds;
        AddKind(kinds[kVariogramAbsolute], terms.absolute, d, bPowerMethod);
        if (terms.bRelative)
        {
            // No head/tail sums: with the covariance or correlogram it counts its pairs and nothing more.
            VariogramKindSums& relative = kinds[kVariogramRelative];
            ++relative.nPairs;
            relative.dDistance += d;
            relative.dMean += terms.absolute.dSum;
            if (bPowerMethod)
                relative.dVariogram += terms.dRelativeTerm;
        }
        if (terms.bLogarithmic)
            AddKind(kinds[kVariogramLogarithmic], terms.logarithmic, d, bPowerMethod);
        if (terms.bNormal)
            AddKind(kinds[kVariogramNormalScores], terms.normal, d, bPowerMethod);
    }
}

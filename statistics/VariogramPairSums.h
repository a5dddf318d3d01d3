#pragma once
// What the pairs of the variogram run add up to. Per lag class of a direction
// and per assay, each of the four kinds keeps its pair count, distance sum,
// head + tail sum, power sum and five head/tail sums.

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

namespace variogram_pair_sums
{
// A logarithmic or normal-score sum above this marks a pair without that kind.
inline constexpr double kLargestKindSum = 1e31;

// abs(a - b)^p, with the exponent users mostly choose made without pow.
inline double PowerTerm(double a, double b, const VariogramAssayRule& rule)
{
    const double dDiff = std::fabs(a - b);
    return rule.bSquare ? dDiff * dDiff : std::pow(dDiff, rule.dPower);
}

// What a pair adds to one kind: head + tail, the power term, and the head
// and tail for the head/tail sums.
struct KindTerms
{
    double dSum = 0.0;
    double dTerm = 0.0;
    double h = 0.0;
    double t = 0.0;
};

inline void AddKind(VariogramKindSums& sums, const KindTerms& terms, double d, bool bPowerMethod)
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
} // namespace variogram_pair_sums

// Adds a pair to the lag classes it lands in, anPlaces[0 .. nPlaces - 1] in
// pSums (each the place of the first assay), from the head's and the tail's
// samples, one per assay. Each assay's terms are made once for every lag
// class. nCell is the cell whose mean divides the relative term, or
// kNoRelativeVariogramCell.
inline void AddVariogramPair(const std::vector<VariogramAssayRule>& rules, const VariogramSample* heads,
                             const VariogramSample* tails, LONG nCell, double d, const std::size_t* anPlaces,
                             std::size_t nPlaces, VariogramLagSums* pSums)
{
    using namespace variogram_pair_sums;
    for (std::size_t j = 0; j < rules.size(); ++j)
    {
        const VariogramSample& h = heads[j];
        const VariogramSample& t = tails[j];
        if (!(h.bInRun && t.bInRun))
            continue;
        const VariogramAssayRule& rule = rules[j];
        const KindTerms absolute{h.x + t.x, PowerTerm(h.x, t.x, rule), h.x, t.x};

        bool bRelative = false;
        double dRelativeTerm = 0.0;
        if (rule.bRelativeKind && nCell != kNoRelativeVariogramCell)
        {
            const double dCellMean = rule.adCellMeans[static_cast<std::size_t>(nCell)];
            bRelative = dCellMean > 0.0;
            dRelativeTerm = absolute.dTerm / (dCellMean * dCellMean);
        }

        const double dLogSum = h.l + t.l;
        const bool bLogarithmic = h.v > 0.0 && t.v > 0.0 && dLogSum <= kLargestKindSum;
        KindTerms logarithmic;
        if (bLogarithmic)
            logarithmic = {dLogSum, PowerTerm(h.l, t.l, rule), h.l, t.l};

        const double dNormalSum = h.s + t.s;
        const bool bNormal = dNormalSum <= kLargestKindSum;
        KindTerms normal;
        if (bNormal)
            normal = {dNormalSum, PowerTerm(h.s, t.s, rule), h.s, t.s};

        for (std::size_t k = 0; k < nPlaces; ++k)
        {
            VariogramKindSums* const kinds = pSums[anPlaces[k] + j].kinds;
            AddKind(kinds[kVariogramAbsolute], absolute, d, rule.bPowerMethod);
            if (bRelative)
            {
                // No head/tail sums: with the covariance or correlogram it counts its pairs and nothing more.
                VariogramKindSums& relative = kinds[kVariogramRelative];
                ++relative.nPairs;
                relative.dDistance += d;
                relative.dMean += absolute.dSum;
                if (rule.bPowerMethod)
                    relative.dVariogram += dRelativeTerm;
            }
            if (bLogarithmic)
                AddKind(kinds[kVariogramLogarithmic], logarithmic, d, rule.bPowerMethod);
            if (bNormal)
                AddKind(kinds[kVariogramNormalScores], normal, d, rule.bPowerMethod);
        }
    }
}

// The classes of the median-indicator types: the automatic cut-offs, each
// class's mean and count, and the variance of the data.
#include "data/KrigeSettings.h"
#include "kriging/Kriging.h"

#include <algorithm>

namespace
{
constexpr int kNestedAutomaticCutoffs = 5;
constexpr double kNestedFractions[kNestedAutomaticCutoffs] = {0.4, 0.64, 0.78, 0.87, 0.92};
constexpr int kRegularAutomaticCutoffs = 9;
// Above this many samples the regular cut-offs are the deciles of the data,
// otherwise equal steps between its extremes.
constexpr LONG kDecileMinimum = 10;
} // namespace

int Kriging::ComputeIndicatorBins()
{
    const CArray<Composite, Composite>& composites = m_samples.m_aComposites;
    const LONG N = static_cast<LONG>(composites.GetSize());
    if (N < 2)
        return 0;
    const int nVariable = m_settings.m_nVariable1;
    const auto u = [&](LONG k) { return composites.GetData()[k].m_aValues[nVariable]; };
    double* const c = m_settings.m_adCutoffs.data();

    if (m_settings.m_bAutomaticCutoffs == 1)
    {
        if (m_settings.m_nKrigingType == KrigeSettings::NestedMedianIndicator)
        {
            m_settings.m_nNumCutoffs = kNestedAutomaticCutoffs;
            // With fewer than three samples the first fraction's rank would be
            // before the first sample: it is taken as the first.
            for (int j = 0; j < kNestedAutomaticCutoffs; ++j)
                c[j] = u(std::max(static_cast<LONG>(N * kNestedFractions[j]) - 1, LONG(0)));
        }
        else if (m_settings.m_nKrigingType == KrigeSettings::RegularMedianIndicator)
        {
            m_settings.m_nNumCutoffs = kRegularAutomaticCutoffs;
            for (int j = 0; j < kRegularAutomaticCutoffs; ++j)
                c[j] = N > kDecileMinimum ? u(static_cast<LONG>(N * (0.1 * (j + 1))) - 1)
                                          : u(0) + (j + 1) * (u(N - 1) - u(0)) / 10.0;
        }
    }

    const int m = NumCutoffs();
    // The class tops: the cut-offs, then the largest value loaded.
    std::array<double, kMaxClasses> adTop = {};
    std::copy(c, c + m, adTop.begin());
    adTop[m] = m_samples.m_aAssayMax[nVariable];

    std::array<double, kMaxClasses> adClassSums = {};
    m_anClassCounts.fill(0);
    double dSum = 0.0;
    double dSumSquares = 0.0;
    int nClass = 0;
    for (LONG k = 0; k < N; ++k)
    {
        const double dValue = u(k);
        dSum += dValue;
        dSumSquares += dValue * dValue;
        while (nClass < m && dValue > adTop[nClass])
            ++nClass;
        adClassSums[nClass] += dValue;
        ++m_anClassCounts[nClass];
    }
    const double dMean = dSum / N;
    // Rounding can leave constant data a variance just below 0.
    m_dDataVariance = std::max(dSumSquares / N - dMean * dMean, 0.0);

    for (int k = 0; k <= m; ++k)
    {
        if (m_anClassCounts[k] >= 1)
            m_adClassMeans[k] = adClassSums[k] / m_anClassCounts[k];
        else if (k == 0)
            m_adClassMeans[k] = (m_samples.m_aAssayMin[nVariable] + adTop[0]) / 2.0;
        else
            m_adClassMeans[k] = (adTop[k - 1] + adTop[k]) / 2.0;
    }
    return 1;
}

// The kriging system of a block in covariance form, its solution and the
// block's estimate and errors for every kriging type.
#include "data/KrigeSettings.h"
#include "kriging/GspLse.h"
#include "kriging/Kriging.h"

#include "kriging/GammaBatch.h"
#include "kriging/KrigingLogFile.h"
#include "platform/core/Exceptions.h"

#include <algorithm>
#include <cmath>
#include <span>

// What the weights of the used samples add up to.
struct Kriging::WeightSums
{
    double dWeights = 0.0;        // S
    double dWeightedGammas = 0.0; // F
    double dSecondGammas = 0.0;   // F2, cokriging
    double dWeightedValues = 0.0; // lognormal: sum of weight times logarithm
};

bool Kriging::TooFewSamples(LONG nFound) const
{
    return nFound < m_settings.m_nMinSamples || std::min(nFound, LONG(m_settings.m_nMaxSamples)) < 1;
}

void Kriging::StartBlockSystem(LONG nFound, double dMean1, double dMean2)
{
    m_adEstimate[0] = 0.0;
    m_adEstimate[1] = 0.0;
    m_dStdError = 0.0;
    m_dSecondError = 0.0;
    m_dEtypeMean = 0.0;
    m_dEtypeSquare = 0.0;
    if (IsMedianIndicator())
    {
        m_adEstimate.fill(0.0);
        m_adAboveSums.fill(0.0);
    }
    m_dMean1 = dMean1;
    m_dMean2 = dMean2;
    m_nSamples = static_cast<int>(std::clamp(nFound, LONG(0), LONG(m_settings.m_nMaxSamples)));
    m_nEquations =
        m_settings.SimpleKrigingApplies() ? m_nNumVars * m_nSamples : (m_nSamples + 1) * m_nNumVars;
}

double Kriging::SampleValue(int nSample, int nVariable) const
{
    const Composite& composite = m_samples.m_aComposites.GetData()[m_anSelected.GetData()[nSample]];
    return composite.m_aValues[nVariable];
}

KrigingSystemReuse::Shape Kriging::SystemShape() const
{
    KrigingSystemReuse::Shape shape;
    shape.nEquations = m_nEquations;
    shape.nNumVars = m_nNumVars;
    shape.bOrdinary = !m_settings.SimpleKrigingApplies();
    shape.dSill1 = m_dSill1;
    shape.dSill2 = m_dSill2;
    shape.dCrossSill = m_dCrossSill;
    return shape;
}

void Kriging::ReuseSharedSystems(bool bReuse)
{
    m_bReuseSharedSystems = bReuse;
    m_reuse.Forget();
}

bool Kriging::MatchSharedSamples()
{
    return m_bReuseSharedSystems &&
           m_reuse.Match(m_anSelected.GetData(), m_nSamples, m_samples.m_aComposites.GetData(),
                         static_cast<LONG>(m_samples.m_aComposites.GetSize()), SystemShape());
}

// Called for every pair of every system: inlined into the loops that fill them.
inline void Kriging::PairCovariances(const DPoint3D& xi, const DPoint3D& xj, bool bCokriging,
                                     double adValues[KrigingSystemReuse::kMaxPairValues]) const
{
    const double dx = xi.m_dX - xj.m_dX;
    const double dy = xi.m_dY - xj.m_dY;
    const double dz = CompositeLagZ(xi.m_dZ - xj.m_dZ);
    double adGamma[kNbModels] = {};
    if (dx * dx + dy * dy + dz * dz >= kZeroLagSquared)
        ModelGammas(dx, dy, dz, bCokriging ? 2 : 0, adGamma);
    adValues[0] = m_dSill1 - adGamma[0];
    if (bCokriging)
    {
        adValues[1] = m_dCrossSill - (adGamma[2] - adGamma[0] - adGamma[1]) / 2.0;
        adValues[2] = m_dSill2 - adGamma[1];
    }
}

void Kriging::FillMatrix()
{
    FillSystem(MatchSharedSamples());
}

void Kriging::FillSystem(bool bShared)
{
    // The matrix was sized for the run's largest system.
    if (static_cast<std::size_t>(m_nEquations) > m_aMatrix.Order())
        throw CInvalidArgException();
    FillRightHandSide();
    const bool bCokriging = m_nNumVars == 2;
    const Composite* const pSamples = m_samples.m_aComposites.GetData();
    const LONG* const pSelected = m_anSelected.GetData();
    const auto position = [&](int i) -> const DPoint3D& { return pSamples[pSelected[i]].m_pos; };
    if (bCokriging)
    {
        FillLeftHandSide(
            [&](int i, int j, double* adValues)
            {
                if (!bShared || !m_reuse.TakeShared(i, j, adValues))
                    PairCovariances(position(i), position(j), bCokriging, adValues);
            });
    }
    else
    {
        // The pairs not shared with the last system are noted, then their
        // model values found all at once, each as PairCovariances gives it.
        m_aPendingPairs.clear();
        FillLeftHandSide(
            [&](int i, int j, double* adValues)
            {
                if (!bShared || !m_reuse.TakeShared(i, j, adValues))
                    m_aPendingPairs.push_back({i, j});
            });
        const std::size_t nPending = m_aPendingPairs.size();
        SizeLags(nPending);
        for (std::size_t k = 0; k < nPending; ++k)
        {
            const DPoint3D& xi = position(m_aPendingPairs[k].first);
            const DPoint3D& xj = position(m_aPendingPairs[k].second);
            m_adLagX[k] = xi.m_dX - xj.m_dX;
            m_adLagY[k] = xi.m_dY - xj.m_dY;
            m_adLagZ[k] = CompositeLagZ(xi.m_dZ - xj.m_dZ);
        }
        ModelGammaBatch(m_aModels[0], m_adLagX.data(), m_adLagY.data(), m_adLagZ.data(), m_adLagGamma.data(),
                        nPending);
        for (std::size_t k = 0; k < nPending; ++k)
        {
            const double dx = m_adLagX[k];
            const double dy = m_adLagY[k];
            const double dz = m_adLagZ[k];
            const double dGamma = dx * dx + dy * dy + dz * dz >= kZeroLagSquared ? m_adLagGamma[k] : 0.0;
            m_aMatrix.SetSymmetric(static_cast<std::size_t>(m_aPendingPairs[k].first),
                                   static_cast<std::size_t>(m_aPendingPairs[k].second), m_dSill1 - dGamma);
        }
    }
    if (bShared)
        m_reuse.Commit(m_aMatrix);
}

void Kriging::FillRightHandSide()
{
    const int n = m_nSamples;
    const bool bCokriging = m_nNumVars == 2;
    double* const b = m_adRhs.GetData();
    double* const g = m_adRhsGamma.GetData();
    const Composite* const pSamples = m_samples.m_aComposites.GetData();
    const LONG* const pSelected = m_anSelected.GetData();
    SampleBlockCovariances(n);
    for (int i = 0; i < n; ++i)
    {
        const DPoint3D& xi = pSamples[pSelected[i]].m_pos;
        b[i] = m_dSill1 - m_adBlockCovar[static_cast<std::size_t>(i)];
        g[i] = m_dSill1 - b[i];
        if (bCokriging)
        {
            const int h = i + n;
            b[h] = m_dCrossSill - CompositeCovar(xi, 2);
            g[h] = m_dCrossSill - b[h];
        }
    }
    if (!m_settings.SimpleKrigingApplies())
    {
        // The weights of the kriged variable sum to 1, those of the cokriging variable to 0.
        const int L = m_nNumVars * n;
        b[L] = 1.0;
        if (bCokriging)
            b[L + 1] = 0.0;
    }
}

template <class PairValues> void Kriging::FillLeftHandSide(PairValues pairValues)
{
    const int n = m_nSamples;
    const bool bCokriging = m_nNumVars == 2;
    const bool bOrdinary = !m_settings.SimpleKrigingApplies();
    const std::size_t L = static_cast<std::size_t>(m_nNumVars) * n;
    const std::size_t L2 = L + 1;
    KrigingMatrix& K = m_aMatrix;
    for (int i = 0; i < n; ++i)
    {
        if (bOrdinary)
            K.SetSymmetric(i, L, 1.0);
        const std::size_t h = static_cast<std::size_t>(i) + n;
        if (bCokriging && bOrdinary)
        {
            K.SetSymmetric(i, L2, 0.0);
            K.SetSymmetric(h, L, 0.0);
            K.SetSymmetric(h, L2, 1.0);
        }
        for (int j = 0; j < i; ++j)
        {
            double adValues[KrigingSystemReuse::kMaxPairValues] = {};
            pairValues(i, j, adValues);
            K.SetSymmetric(i, j, adValues[0]);
            if (bCokriging)
            {
                const std::size_t hj = static_cast<std::size_t>(j) + n;
                K.SetSymmetric(i, hj, adValues[1]);
                K.SetSymmetric(h, j, adValues[1]);
                K.SetSymmetric(h, hj, adValues[2]);
            }
        }
        K.SetSymmetric(i, i, m_dSill1);
        if (bCokriging)
        {
            K.SetSymmetric(h, h, m_dSill2);
            K.SetSymmetric(i, h, m_dCrossSill);
        }
    }
    if (bOrdinary)
    {
        K(L, L) = 0.0;
        if (bCokriging)
        {
            K.SetSymmetric(L, L2, 0.0);
            K(L2, L2) = 0.0;
        }
    }
}

LONG Kriging::GspLse()
{
    m_nErrorLine =
        ::GspLse(m_nEquations, m_aMatrix,
                 std::span<double>(m_adRhs.GetData(), static_cast<std::size_t>(m_adRhs.GetSize())));
    if (m_bReuseSharedSystems)
        m_reuse.Eliminated(m_nErrorLine == 0);
    return m_nErrorLine;
}

int Kriging::SolveKrigingSystem()
{
    if (m_nSamples < 1)
        return 0;
    const bool bShared = MatchSharedSamples();
    if (bShared && m_reuse.SharesElimination())
    {
        // The left-hand side and its elimination are the last block's: only the right-hand side is new.
        FillRightHandSide();
        ::GspLseSolveEliminated(
            m_nEquations, m_aMatrix,
            std::span<double>(m_adRhs.GetData(), static_cast<std::size_t>(m_adRhs.GetSize())));
        m_reuse.CountSharedElimination();
        m_nErrorLine = 0;
    }
    else
    {
        FillSystem(bShared);
        m_nErrorLine = GspLse();
    }
    // The covariance constant is the first pivot: a zero one is singular at
    // line 1, and a negative one (a model of negative sill) gives no variance either.
    if (m_nErrorLine == 0 && !(m_dSill1 > 0.0))
        m_nErrorLine = 1;
    if (m_settings.m_nDebugLevel > 2)
        m_settings.LogDumpData(*this);
    if (m_nErrorLine > 0)
    {
        m_settings.LogError(KrigeSettings::ErrorSingularSystem, m_nErrorLine, *this);
        return 0;
    }
    WeightSums sums = SumWeights();
    if (IsLognormal())
        return EstimateLognormal(sums);
    if (IsMedianIndicator())
        EstimateMedianIndicator(sums);
    return FinishEstimate(sums);
}

Kriging::WeightSums Kriging::SumWeights()
{
    const int n = m_nSamples;
    const int nType = m_settings.m_nKrigingType;
    const bool bSimple = m_settings.SimpleKrigingApplies();
    const bool bRemoveNegative = m_settings.m_bRemoveNegativeWeights != 0;
    const double* const lambda = m_adRhs.GetData();
    const double* const g = m_adRhsGamma.GetData();
    const int nVariable1 = m_settings.m_nVariable1;
    const int nCutoffs = NumCutoffs();
    auto& estimate = m_adEstimate;
    auto& aboveSums = m_adAboveSums;

    WeightSums sums;
    for (int i = 0; i < n; ++i)
    {
        const double dWeight = lambda[i];
        if (!bRemoveNegative || dWeight > 0.0 || bSimple)
        {
            const double v = SampleValue(i, nVariable1);
            sums.dWeights += dWeight;
            sums.dWeightedGammas += dWeight * g[i];
            sums.dWeightedValues += dWeight * v;
            if (nType == KrigeSettings::RegularMedianIndicator ||
                nType == KrigeSettings::NestedMedianIndicator)
            {
                for (int j = 0; j < nCutoffs; ++j)
                    if (m_settings.m_adCutoffs[j] <= v)
                        estimate[j] += dWeight;
                if (nType == KrigeSettings::NestedMedianIndicator)
                    for (int j = 1; j < nCutoffs; ++j)
                        if (m_settings.m_adCutoffs[j - 1] <= v)
                            aboveSums[j] += dWeight;
            }
            else if (nType != KrigeSettings::Lognormal)
                estimate[0] += dWeight * v;
        }
        if (nType == KrigeSettings::Cokriging)
        {
            const int h = i + n;
            sums.dSecondGammas += lambda[h] * g[h];
            estimate[1] += lambda[h] * (SampleValue(i, m_settings.m_nVariable2) - m_dMean2);
        }
    }
    return sums;
}

int Kriging::EstimateLognormal(const WeightSums& sums)
{
    const int n = m_nSamples;
    const bool bSimple = m_settings.SimpleKrigingApplies();
    const double mu = bSimple ? 0.0 : m_adRhs[n];
    const double S = sums.dWeights;
    double A = sums.dWeightedGammas;
    double E = sums.dWeightedValues;
    if (!bSimple && S != 0.0)
    {
        A /= S;
        E /= S;
    }
    E += A / 2.0;
    if (!bSimple)
        E += mu / 2.0;
    else if (m_dMean1 > 0.0)
        E += (1.0 - S) * std::log(m_dMean1);
    else
    {
        // The mean's logarithm enters the estimate: without a positive mean there is none.
        m_settings.LogError(KrigeSettings::ErrorNegativeGrade, 0, *this);
        return 0;
    }
    m_adEstimate[0] = std::exp(E);

    A -= m_dBlockGammaBar;
    if (bSimple)
        A += m_dSill1 * (1.0 - S);
    else
        A -= mu;
    if (A < 0.0)
    {
        m_dSecondError = A;
        m_settings.LogError(KrigeSettings::ErrorNegativeLogVariance, 0, *this);
        return 0;
    }
    const double dScale = std::exp(m_dSill1 - m_dBlockGammaBar);
    const double W =
        bSimple ? dScale * (1.0 - std::exp(-A)) : dScale * (1.0 + std::exp(-A - mu) * (std::exp(-mu) - 2.0));
    if (W < 0.0)
    {
        m_dStdError = W;
        m_settings.LogError(KrigeSettings::ErrorNegativeVariance, 0, *this);
        return 0;
    }
    m_dSecondError = std::sqrt(A);
    m_dStdError = std::sqrt(W);
    if (m_adEstimate[0] < 0.0)
        m_settings.LogError(KrigeSettings::ErrorNegativeGrade, 0, *this);
    return 1;
}

void Kriging::EstimateMedianIndicator(WeightSums& sums)
{
    const bool bNested = m_settings.m_nKrigingType == KrigeSettings::NestedMedianIndicator;
    const bool bRescale = !m_settings.SimpleKrigingApplies() && sums.dWeights != 0.0;
    const int m = NumCutoffs();
    double* const p = m_adEstimate.data();
    const double* const M = m_adClassMeans.data();
    // Kept weights may be negative: every proportion stays within [0, 1], and
    // one above a higher cut-off never exceeds the one below it.
    const auto probability = [](double d) { return std::clamp(d, 0.0, 1.0); };

    if (bRescale)
    {
        sums.dWeightedGammas /= sums.dWeights;
        p[0] /= sums.dWeights;
    }
    p[0] = probability(p[0]);
    double T1 = (1.0 - p[0]) * M[0];
    double T2 = (1.0 - p[0]) * M[0] * M[0];
    double P = p[0];
    for (int j = 1; j < m; ++j)
    {
        if (bNested)
        {
            const double q = m_adAboveSums[j] > 0.0 ? probability(p[j] / m_adAboveSums[j]) : 0.0;
            p[j] = q;
            T1 += (1.0 - q) * P * M[j];
            T2 += (1.0 - q) * P * M[j] * M[j];
            P *= q;
        }
        else
        {
            if (bRescale)
                p[j] /= sums.dWeights;
            p[j] = std::min(probability(p[j]), p[j - 1]);
            T1 += (p[j - 1] - p[j]) * M[j];
            T2 += (p[j - 1] - p[j]) * M[j] * M[j];
        }
    }
    if (m_settings.m_nDebugLevel > 2)
        LogProportions();
    const double dLastClass = bNested ? P : p[m - 1];
    T1 += dLastClass * M[m];
    T2 += dLastClass * M[m] * M[m];

    m_dRemainingProbability = P;
    m_dEtypeMean = T1;
    m_dEtypeSquare = T2;
    m_adEstimate[0] = T1;
    const double D = T2 - T1 * T1;
    m_dSecondError = D > 0.0 ? std::sqrt(D) : 0.0;
}

int Kriging::FinishEstimate(const WeightSums& sums)
{
    const int nType = m_settings.m_nKrigingType;
    const bool bSimple = m_settings.SimpleKrigingApplies();
    const double S = sums.dWeights;
    double F = sums.dWeightedGammas;
    if (!IsMedianIndicator())
    {
        if (!bSimple && S != 0.0)
        {
            F /= S;
            m_adEstimate[0] /= S;
        }
        if (nType == KrigeSettings::Cokriging)
        {
            F += sums.dSecondGammas;
            m_adEstimate[0] += m_adEstimate[1];
        }
    }

    m_dStdError = F - m_dBlockGammaBar;
    if (bSimple)
    {
        // Simple kriging's variance in covariance form keeps the sill's share
        // that the weights leave to the known mean.
        m_dStdError += m_dSill1 * (1.0 - S);
        m_adEstimate[0] += (1.0 - S) * m_dMean1;
    }
    else
        m_dStdError -= m_adRhs[static_cast<INT_PTR>(m_nNumVars) * m_nSamples];

    if (nType == KrigeSettings::Indicator)
        m_adEstimate[0] = std::clamp(m_adEstimate[0], 0.0, 1.0);
    // The median indicators' variance is of indicators: scaled to the data's
    // variance by the sill, which a good solve has proved positive.
    if (IsMedianIndicator())
        m_dStdError *= m_dDataVariance / m_dSill1;

    if (m_dStdError >= 0.0)
    {
        m_dStdError = std::sqrt(m_dStdError);
        if (m_adEstimate[0] < 0.0)
            m_settings.LogError(KrigeSettings::ErrorNegativeGrade, 0, *this);
    }
    else
        m_settings.LogError(KrigeSettings::ErrorNegativeVariance, 0, *this);
    return 1;
}

void Kriging::LogProportions() const
{
    if (m_settings.m_strLogFile.IsEmpty())
        return;
    CString strText = "\n  ***** Dump of Estimated Proportions Above Cutoffs *****";
    for (int j = 0; j < NumCutoffs(); ++j)
        strText.AppendFormat("\n      Cutoff = #%d   Proportion = %.4lf", j + 1, m_adEstimate[j]);
    strText += "\n  *******************************************************";
    AppendToKrigingLog(m_settings.m_strLogFile, strText);
}

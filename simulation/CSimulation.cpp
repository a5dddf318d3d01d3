#include "simulation/CSimulation.h"

#include "data/NumericHelpers.h"
#include "platform/core/TraceScope.h"
#include "simulation/CSimulationSettings.h"
#include "statistics/CCtrlPtDist.h"

#include <cmath>
#include <cstdint>
#include <ctime>

namespace
{
// What a linear structure adds to the covariance at the origin; a model with
// one never reaches a run.
constexpr double kLinearCovarianceCeiling = 10000.0;
constexpr int kDiscardedDraws = 1000;

// The first word of the generator's state: the seed brought into 1 .. modulus - 1.
// A state of zeros would only ever draw 0, and a negative one never wraps.
LONG AcornSeed(LONG nSeed, LONG nModulus)
{
    LONG nWord = nSeed % nModulus;
    if (nWord < 0)
        nWord += nModulus;
    return nWord == 0 ? 1 : nWord;
}
} // namespace

void CSimulation::SetLinks(CSimulationWrapper* pWrapper, CSimulationSettings* pSettings,
                           CCtrlPtDist* pDistribution, CCtrlPtDist* pControlPoints, CSimulationGrid* pGrid,
                           CSuperBlockGrid* pSuperBlockGrid)
{
    m_pWrapper = pWrapper;
    m_pSettings = pSettings;
    m_pDistribution = pDistribution;
    m_pControlPoints = pControlPoints;
    m_pGrid = pGrid;
    m_pSuperBlockGrid = pSuperBlockGrid;
}

void CSimulation::InitializeRandomNbGenerator()
{
    TraceScope trace("CSimulation::InitializeRandomNbGenerator()");
    m_nAcornOrder = 12;
    m_nAcornModulus = 1073741824;
    m_anAcornState.RemoveAll();
    m_anAcornState.SetSize(m_nAcornOrder + 1);
    // The clock's seconds since 1970, their low 32 bits read as a signed number.
    const LONG nSeed = m_pSettings->m_bSpecificSeed
                           ? m_pSettings->m_nSeed
                           : static_cast<LONG>(static_cast<std::uint32_t>(std::time(nullptr)));
    m_anAcornState[0] = AcornSeed(nSeed, m_nAcornModulus);
    for (int i = 0; i < kDiscardedDraws; ++i)
        Acorni();
}

double CSimulation::Acorni()
{
    // Locals, so that the stores into the state cannot make the compiler reload
    // the order and the modulus, and a select in place of a branch that the
    // draws would mispredict half of the time.
    LONG* const state = m_anAcornState.GetData();
    const LONG nOrder = m_nAcornOrder;
    const LONG nModulus = m_nAcornModulus;
    LONG nPrevious = state[0];
    for (LONG i = 1; i <= nOrder; ++i)
    {
        LONG nNext = state[i] + nPrevious;
        nNext = nNext >= nModulus ? nNext - nModulus : nNext;
        state[i] = nNext;
        nPrevious = nNext;
    }
    return static_cast<double>(nPrevious) / nModulus;
}

double CSimulation::Gamma3(double dxx, double dyy, double dzz, LONG nStart, LONG nFinish) const
{
    if (dxx * dxx + dyy * dyy + dzz * dzz < VariogramStructure::kZeroLagSquared)
        return 0.0;
    double g[CSimulationSettings::kNbModels] = {0.0, 0.0, 0.0};
    for (LONG model = nStart; model <= nFinish && model < CSimulationSettings::kNbModels; ++model)
    {
        const VariogramComponent* pComponents = m_pSettings->m_aVariograms[model].GetData();
        const INT_PTR nComponents = m_pSettings->ComponentCount(static_cast<int>(model));
        for (INT_PTR c = 0; c < nComponents; ++c)
            g[model] += pComponents[c].Gamma(dxx, dyy, dzz);
    }
    if (nFinish == 2)
        return (g[2] - g[0] - g[1]) / 2.0;
    return g[nFinish];
}

double CSimulation::Covar(double dCX, double dCY, double dCZ, double dXS, double dYS, double dZS) const
{
    // Gamma3 of model 1 inlined: this is the inner loop of every node's kriging.
    const double dx = dCX - dXS;
    const double dy = dCY - dYS;
    const double dz = dCZ - dZS;
    const bool bZeroLag = dx * dx + dy * dy + dz * dz < VariogramStructure::kZeroLagSquared;
    const VariogramComponent* pComponents = m_pSettings->m_aVariograms[0].GetData();
    const INT_PTR nComponents = m_pSettings->ComponentCount(0);
    double dMaximum = 0.0;
    double dGamma = 0.0;
    for (INT_PTR c = 0; c < nComponents; ++c)
    {
        const VariogramComponent& component = pComponents[c];
        dMaximum +=
            component.m_nType == VariogramStructure::Linear ? kLinearCovarianceCeiling : component.m_dSill;
        if (!bZeroLag)
            dGamma += component.Gamma(dx, dy, dz);
    }
    return dMaximum - dGamma;
}

double CSimulation::BackTransform(double simval)
{
    TraceScope trace("CSimulation::BackTransform(double simval)");
    const CSimulationSettings& settings = *m_pSettings;
    const CControlPt* pTable = m_pDistribution->m_aCtrlPts.GetData();
    const auto n = static_cast<LONG>(m_pDistribution->m_aCtrlPts.GetSize());
    const CControlPt& first = pTable[0];
    const CControlPt& last = pTable[n - 1];

    if (simval <= first.m_dWeight)
    {
        switch (settings.m_nLowerTailOption)
        {
        case CSimulationSettings::TailLinear:
            return PowerInterpolate(0.0, NormalCDF(first.m_dWeight), settings.m_dMinValue, first.m_dValue,
                                    NormalCDF(simval), 1.0);
        case CSimulationSettings::TailPower:
            return PowerInterpolate(0.0, NormalCDF(first.m_dWeight), settings.m_dMinValue, first.m_dValue,
                                    NormalCDF(simval), 1.0 / settings.m_dLowerTailPower);
        default:
            return first.m_dValue;
        }
    }
    if (simval >= last.m_dWeight)
    {
        const double omega = settings.m_dUpperTailPower;
        switch (settings.m_nUpperTailOption)
        {
        case CSimulationSettings::TailLinear:
            return PowerInterpolate(NormalCDF(last.m_dWeight), 1.0, last.m_dValue, settings.m_dMaxValue,
                                    NormalCDF(simval), 1.0);
        case CSimulationSettings::TailPower:
            return PowerInterpolate(NormalCDF(last.m_dWeight), 1.0, last.m_dValue, settings.m_dMaxValue,
                                    NormalCDF(simval), 1.0 / omega);
        case CSimulationSettings::TailHyperbolic:
        {
            const double lambda = std::pow(last.m_dValue, omega) * (1.0 - NormalCDF(last.m_dWeight));
            return std::pow(lambda / (1.0 - NormalCDF(simval)), 1.0 / omega);
        }
        default:
            return last.m_dValue;
        }
    }
    LONG j = m_pDistribution->locate(simval, false);
    if (j < 0)
        j = 0;
    if (j >= n - 1)
        j = n - 2;
    return PowerInterpolate(pTable[j].m_dWeight, pTable[j + 1].m_dWeight, pTable[j].m_dValue,
                            pTable[j + 1].m_dValue, simval, 1.0);
}

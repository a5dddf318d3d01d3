#include "data/VariogramSill.h"

#include "data/AssayInfo.h"

namespace
{
constexpr int kCorrelogramMethod = 2;
}

double VariogramKindSill(const AssayInfo& assay, int nKind)
{
    if (assay.m_nCalculationMethod == kCorrelogramMethod)
        return 1.0;
    if (assay.m_dPower > 0.0 && assay.m_dPower < 2.0)
    {
        switch (nKind)
        {
        case 1:
            return assay.m_dVarioLogPowerVariance;
        case 3:
            return assay.m_dVarioNormPowerVariance;
        default:
            return assay.m_dVarioPowerVariance;
        }
    }
    switch (nKind)
    {
    case 1:
        return assay.m_dVarioLogVariance;
    case 2:
        return assay.m_dVarioRelVariance;
    case 3:
        return assay.m_dVarioNormVariance;
    default:
        return assay.m_dVarioVariance;
    }
}

#include "statistics/Correlation.h"

#include "platform/core/CArchive.h"

#include <algorithm>

void Correlation::ClearStatistics()
{
    for (auto& regression : m_dRegression)
        std::fill(std::begin(regression), std::end(regression), 0.0);
    std::fill(std::begin(m_nNbPairs), std::end(m_nNbPairs), 0);
    std::fill(std::begin(m_dStats), std::end(m_dStats), 0.0);
}

BOOL Correlation::Serialize(CArchive& ar)
{
    ar.Exchange(m_nAssayX);
    ar.Exchange(m_nAssayY);
    for (double& dStat : m_dStats)
        ar.Exchange(dStat);
    for (auto& variant : m_dRegression)
        for (double& dValue : variant)
            ar.Exchange(dValue);
    for (int& nPairs : m_nNbPairs)
        ar.Exchange(nPairs);
    for (double& dExtent : m_dExtents)
        ar.Exchange(dExtent);
    return TRUE;
}

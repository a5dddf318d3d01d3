#include "statistics/CorrelationPair.h"

#include "platform/core/CArchive.h"

BOOL CorrelationPair::Serialize(CArchive& ar)
{
    if (ar.IsStoring())
        ar << m_nVariable1 << m_nVariable2 << m_nFlag;
    else
        ar >> m_nVariable1 >> m_nVariable2 >> m_nFlag;
    return TRUE;
}

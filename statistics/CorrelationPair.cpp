#include "statistics/CorrelationPair.h"

#include "platform/core/CArchive.h"

BOOL CorrelationPair::Serialize(CArchive& ar)
{
    ar.Exchange(m_nVariable1);
    ar.Exchange(m_nVariable2);
    ar.Exchange(m_nFlag);
    return TRUE;
}

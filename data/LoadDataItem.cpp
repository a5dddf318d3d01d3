#include "data/LoadDataItem.h"

#include "platform/core/CArchive.h"

BOOL LoadDataItem::Serialize(CArchive& ar)
{
    ar.Exchange(m_strName, m_nIndex, m_strText, m_dValue, m_nCode);
    return TRUE;
}

#include "data/LoadDataItem.h"

#include "platform/core/ArchiveHelpers.h"

BOOL LoadDataItem::Serialize(CArchive& ar)
{
    Exchange(ar, m_strName, m_nIndex, m_strText, m_dValue, m_nCode);
    return TRUE;
}

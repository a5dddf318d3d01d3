#pragma once
// A record kept per fixed column of a composite file (name, X, Y, Z): built,
// copied and archived with its set.

#include "platform/core/CString.h"
#include "platform/core/Types.h"

class CArchive;

class LoadDataItem
{
public:
    LoadDataItem() = default;
    LoadDataItem(const LoadDataItem&) = default;
    LoadDataItem& operator=(const LoadDataItem&) = default;
    virtual ~LoadDataItem() = default;

    // The five fields in their order, in both directions.
    BOOL Serialize(CArchive& ar);

    CString m_strName;
    LONG m_nIndex = -1;
    CString m_strText;
    double m_dValue = -1.0;
    LONG m_nCode = -1;
};

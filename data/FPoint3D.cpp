#include "data/FPoint3D.h"

#include "platform/core/CArchive.h"

BOOL FPoint3D::Serialize(CArchive& ar)
{
    if (ar.IsStoring())
        ar << m_dX << m_dY << m_dZ;
    else
        ar >> m_dX >> m_dY >> m_dZ;
    return TRUE;
}

#include "data/DPoint3D.h"

#include "platform/core/CArchive.h"

BOOL DPoint3D::Serialize(CArchive& ar)
{
    if (ar.IsStoring())
        ar << m_dX << m_dY << m_dZ;
    else
        ar >> m_dX >> m_dY >> m_dZ;
    return TRUE;
}

#include "platform/core/CPen.h"

BOOL CPen::CreatePen(int nPenStyle, int nWidth, COLORREF crColor)
{
    if (nPenStyle < PS_SOLID || nPenStyle > PS_INSIDEFRAME || nWidth < 0)
        return FALSE;
    m_logPen.lopnStyle = static_cast<UINT>(nPenStyle);
    m_logPen.lopnWidth = POINT{nWidth, 0};
    m_logPen.lopnColor = crColor;
    m_bCreated = true;
    return TRUE;
}

BOOL CPen::CreateStockObject(int nIndex)
{
    switch (nIndex)
    {
    case WHITE_PEN:
        return CreatePen(PS_SOLID, 0, RGB(255, 255, 255));
    case BLACK_PEN:
        return CreatePen(PS_SOLID, 0, RGB(0, 0, 0));
    case NULL_PEN:
        return CreatePen(PS_NULL, 0, RGB(0, 0, 0));
    default:
        return FALSE;
    }
}

int CPen::GetLogPen(LOGPEN* pLogPen) const
{
    if (!m_bCreated || !pLogPen)
        return 0;
    *pLogPen = m_logPen;
    return static_cast<int>(sizeof(LOGPEN));
}

#include "platform/core/CBrush.h"

BOOL CBrush::CreateSolidBrush(COLORREF crColor)
{
    const LOGBRUSH logBrush{BS_SOLID, crColor};
    return CreateBrushIndirect(&logBrush);
}

BOOL CBrush::CreateBrushIndirect(const LOGBRUSH* pLogBrush)
{
    if (!pLogBrush || (pLogBrush->lbStyle != BS_SOLID && pLogBrush->lbStyle != BS_NULL))
        return FALSE;
    m_logBrush = *pLogBrush;
    m_bCreated = true;
    return TRUE;
}

BOOL CBrush::CreateStockObject(int nIndex)
{
    switch (nIndex)
    {
    case WHITE_BRUSH:
        return CreateSolidBrush(RGB(255, 255, 255));
    case BLACK_BRUSH:
        return CreateSolidBrush(RGB(0, 0, 0));
    case NULL_BRUSH:
    {
        const LOGBRUSH logBrush{BS_NULL, 0};
        return CreateBrushIndirect(&logBrush);
    }
    default:
        return FALSE;
    }
}

int CBrush::GetLogBrush(LOGBRUSH* pLogBrush) const
{
    if (!m_bCreated || !pLogBrush)
        return 0;
    *pLogBrush = m_logBrush;
    return static_cast<int>(sizeof(LOGBRUSH));
}

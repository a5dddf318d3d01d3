#pragma once
// A pen: style (PS_...), width in logical units (0 draws one device pixel) and colour.

#include "platform/core/CGdiObject.h"
#include "platform/core/GdiTypes.h"

class CPen : public CGdiObject
{
public:
    CPen() = default;
    CPen(int nPenStyle, int nWidth, COLORREF crColor) { CreatePen(nPenStyle, nWidth, crColor); }

    // FALSE for an unknown style or a negative width; the pen then stays uncreated
    // and selecting it changes nothing.
    BOOL CreatePen(int nPenStyle, int nWidth, COLORREF crColor);
    // WHITE_PEN, BLACK_PEN or NULL_PEN.
    BOOL CreateStockObject(int nIndex);

    int GetLogPen(LOGPEN* pLogPen) const;
    const LOGPEN& GetLogPen() const { return m_logPen; }

private:
    LOGPEN m_logPen;
};

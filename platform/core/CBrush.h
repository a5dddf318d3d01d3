#pragma once
// A brush: solid in one colour, or hollow (BS_NULL), which fills nothing.

#include "platform/core/CGdiObject.h"
#include "platform/core/GdiTypes.h"

class CBrush : public CGdiObject
{
public:
    CBrush() = default;
    explicit CBrush(COLORREF crColor) { CreateSolidBrush(crColor); }

    BOOL CreateSolidBrush(COLORREF crColor);
    // BS_SOLID or BS_NULL; FALSE for any other style.
    BOOL CreateBrushIndirect(const LOGBRUSH* pLogBrush);
    // WHITE_BRUSH, BLACK_BRUSH or NULL_BRUSH (HOLLOW_BRUSH).
    BOOL CreateStockObject(int nIndex);

    int GetLogBrush(LOGBRUSH* pLogBrush) const;
    const LOGBRUSH& GetLogBrush() const { return m_logBrush; }

private:
    LOGBRUSH m_logBrush;
};

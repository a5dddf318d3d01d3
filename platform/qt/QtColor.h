#pragma once
// Colours are COLORREF (0x00BBGGRR) everywhere else; Qt gets them here.

#include "platform/core/Types.h"

#include <QColor>

inline QColor ToQColor(COLORREF crColor)
{
    return QColor(GetRValue(crColor), GetGValue(crColor), GetBValue(crColor));
}

inline COLORREF FromQColor(const QColor& color)
{
    return RGB(static_cast<BYTE>(color.red()), static_cast<BYTE>(color.green()),
               static_cast<BYTE>(color.blue()));
}

#pragma once
// CString holds UTF-8; Qt text is converted here and nowhere else.

#include "platform/core/CString.h"

#include <QString>

inline QString ToQString(const CString& str)
{
    return QString::fromUtf8(str.GetString(), str.GetLength());
}

inline CString FromQString(const QString& str)
{
    return CString(str.toStdString());
}

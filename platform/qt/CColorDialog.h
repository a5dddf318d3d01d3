#pragma once
// The framework's colour dialog: runs modally from an initial colour and, after
// OK, gives the chosen one.

#include "platform/core/Types.h"

#include <QColorDialog>

class CColorDialog : public QColorDialog
{
    Q_OBJECT

public:
    explicit CColorDialog(COLORREF clrInit = 0, DWORD dwFlags = 0, QWidget* pParentWnd = nullptr);

    // IDOK or IDCANCEL.
    INT_PTR DoModal();
    COLORREF GetColor() const;
};

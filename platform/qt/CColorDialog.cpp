#include "platform/qt/CColorDialog.h"

#include "platform/core/MessageBox.h"
#include "platform/qt/QtColor.h"

CColorDialog::CColorDialog(COLORREF clrInit, DWORD, QWidget* pParentWnd) : QColorDialog(pParentWnd)
{
    setOption(QColorDialog::DontUseNativeDialog);
    setCurrentColor(ToQColor(clrInit));
}

INT_PTR CColorDialog::DoModal()
{
    return exec() == QDialog::Accepted ? IDOK : IDCANCEL;
}

COLORREF CColorDialog::GetColor() const
{
    return FromQColor(selectedColor());
}

#include "dialogs/analysis/CStaticColorControl.h"

#include "platform/qt/DialogControls.h"
#include "platform/qt/QtColor.h"

CStaticColorControl::CStaticColorControl(QWidget* pParent, int nID) : QLabel(pParent)
{
    setObjectName(ControlName(nID));
    setFrameStyle(QFrame::Panel | QFrame::Sunken);
    setAutoFillBackground(true);
    setMinimumSize(29, 18);
    SetColor(m_crBackground);
}

void CStaticColorControl::SetColor(COLORREF crColor)
{
    m_crBackground = crColor;
    QPalette colours = palette();
    colours.setColor(QPalette::Window, ToQColor(m_crBackground));
    colours.setColor(QPalette::WindowText, ToQColor(m_crText));
    setPalette(colours);
    update();
}

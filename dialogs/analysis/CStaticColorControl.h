#pragma once
// The colour swatch of the graph tool windows: a sunken frame filled with one colour.

#include "platform/core/Types.h"

#include <QLabel>

class CStaticColorControl : public QLabel
{
    Q_OBJECT

public:
    CStaticColorControl(QWidget* pParent, int nID);

    // Fills the swatch with the colour and repaints it.
    void SetColor(COLORREF crColor);
    COLORREF GetColor() const { return m_crBackground; }

    COLORREF m_crText = 0;
    COLORREF m_crBackground = RGB(255, 0, 0);
};

#pragma once
// Remembers the pen, brush and font selected into a device context and selects
// them again when the scope ends, also when it ends by an exception. Declare it
// after the objects a drawing creates, so that they are deselected before they go.

#include "platform/core/CDC.h"

class ScopedSelection
{
public:
    explicit ScopedSelection(CDC& dc)
        : m_dc(dc), m_pPen(dc.GetCurrentPen()), m_pBrush(dc.GetCurrentBrush()), m_pFont(dc.GetCurrentFont())
    {
    }
    ScopedSelection(const ScopedSelection&) = delete;
    ScopedSelection& operator=(const ScopedSelection&) = delete;
    ~ScopedSelection()
    {
        m_dc.SelectObject(m_pPen);
        m_dc.SelectObject(m_pBrush);
        m_dc.SelectObject(m_pFont);
    }

private:
    CDC& m_dc;
    CPen* m_pPen;
    CBrush* m_pBrush;
    CFont* m_pFont;
};

#include "platform/core/ScopedSelection.h"

#include "platform/core/RecordingBackend.h"

#include <gtest/gtest.h>

#include <stdexcept>

TEST(ScopedSelection, SelectsTheFormerPenBrushAndFontAgainWhenTheScopeEnds)
{
    RecordingBackend backend;
    CDC dc(backend);
    CPen* pFormerPen = dc.GetCurrentPen();
    CBrush* pFormerBrush = dc.GetCurrentBrush();
    CFont* pFormerFont = dc.GetCurrentFont();

    CPen pen(PS_DOT, 0, RGB(1, 2, 3));
    CBrush brush(RGB(4, 5, 6));
    CFont font;
    font.CreatePointFont(100, "Courier New", &dc);
    EXPECT_THROW(
        {
            const ScopedSelection selection(dc);
            dc.SelectObject(&pen);
            dc.SelectObject(&brush);
            dc.SelectObject(&font);
            throw std::runtime_error("drawing failed");
        },
        std::runtime_error);

    EXPECT_EQ(dc.GetCurrentPen(), pFormerPen);
    EXPECT_EQ(dc.GetCurrentBrush(), pFormerBrush);
    EXPECT_EQ(dc.GetCurrentFont(), pFormerFont);
    // What is drawn afterwards uses the former objects again.
    dc.MoveTo(0, 0);
    dc.LineTo(10, 0);
    EXPECT_EQ(backend.Ops().back().state.pen.nStyle, PS_SOLID);
}

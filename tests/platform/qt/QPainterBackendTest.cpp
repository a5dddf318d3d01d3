#include "platform/qt/QPainterBackend.h"

#include "platform/core/CDC.h"

#include <QImage>
#include <QPainter>
#include <QRect>

#include <gtest/gtest.h>

#include <functional>

namespace
{
const QRgb WHITE = qRgb(255, 255, 255);

// Paints a white 100 x 100 image through a device context and returns it.
QImage Paint(const std::function<void(CDC&)>& draw)
{
    QImage image(100, 100, QImage::Format_RGB32);
    image.fill(Qt::white);
    {
        QPainter painter(&image);
        QPainterBackend backend(painter);
        CDC dc(backend);
        draw(dc);
    }
    return image;
}

// Bounding box of the pixels that are not white.
QRect Ink(const QImage& image)
{
    QRect ink;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) != WHITE)
                ink |= QRect(x, y, 1, 1);
    return ink;
}
} // namespace

TEST(QPainterBackend, LineAndRectangleCoverTheFrameworksPixels)
{
    const QImage image = Paint(
        [](CDC& dc)
        {
            CPen red(PS_SOLID, 0, RGB(255, 0, 0));
            CPen* pOldPen = dc.SelectObject(&red);
            dc.MoveTo(10, 50);
            dc.LineTo(90, 50);

            CPen blue(PS_SOLID, 0, RGB(0, 0, 255));
            CBrush green(RGB(0, 255, 0));
            dc.SelectObject(&blue);
            CBrush* pOldBrush = dc.SelectObject(&green);
            dc.Rectangle(20, 10, 60, 30);
            dc.SelectObject(pOldBrush);
            dc.SelectObject(pOldPen);
        });
    EXPECT_EQ(image.pixel(50, 50), qRgb(255, 0, 0));
    EXPECT_EQ(image.pixel(50, 49), WHITE);
    EXPECT_EQ(image.pixel(50, 51), WHITE);

    // The outline runs on left..right-1 and top..bottom-1; the brush fills inside.
    EXPECT_EQ(image.pixel(20, 10), qRgb(0, 0, 255));
    EXPECT_EQ(image.pixel(59, 29), qRgb(0, 0, 255));
    EXPECT_EQ(image.pixel(59, 20), qRgb(0, 0, 255));
    EXPECT_EQ(image.pixel(60, 20), WHITE);
    EXPECT_EQ(image.pixel(40, 30), WHITE);
    EXPECT_EQ(image.pixel(40, 20), qRgb(0, 255, 0));
}

TEST(QPainterBackend, FlippedMappingAndColourOrderReachThePixels)
{
    const QImage image = Paint(
        [](CDC& dc)
        {
            dc.SetMapMode(MM_ANISOTROPIC);
            dc.SetWindowExt(1000, 1000);
            dc.SetViewportOrg(0, 100);
            dc.SetViewportExt(100, -100);
            dc.FillSolidRect(0, 0, 500, 500, RGB(10, 20, 30)); // the lower left quarter
        });
    EXPECT_EQ(image.pixel(25, 75), qRgb(10, 20, 30));
    EXPECT_EQ(image.pixel(25, 25), WHITE);
    EXPECT_EQ(image.pixel(75, 75), WHITE);
    EXPECT_EQ(Ink(image), QRect(0, 50, 50, 50));
}

TEST(QPainterBackend, DashedLinesFillTheirGapsOnlyWhenOpaque)
{
    auto dashedLine = [](int nBkMode)
    {
        return Paint(
            [nBkMode](CDC& dc)
            {
                CPen dashed(PS_DASH, 0, RGB(255, 0, 0));
                dc.SelectObject(&dashed);
                dc.SetBkMode(nBkMode);
                dc.SetBkColor(RGB(255, 255, 0));
                dc.MoveTo(0, 5);
                dc.LineTo(99, 5);
            });
    };
    const QImage transparent = dashedLine(TRANSPARENT);
    const QImage opaque = dashedLine(OPAQUE);
    int nRed = 0, nGapsWhite = 0, nGapsYellow = 0;
    for (int x = 0; x < 99; ++x)
    {
        if (transparent.pixel(x, 5) == qRgb(255, 0, 0))
            ++nRed;
        else
        {
            nGapsWhite += transparent.pixel(x, 5) == WHITE;
            nGapsYellow += opaque.pixel(x, 5) == qRgb(255, 255, 0);
        }
    }
    EXPECT_GT(nRed, 50);
    EXPECT_GT(nGapsWhite, 10);
    EXPECT_EQ(nGapsYellow, nGapsWhite);
}

TEST(QPainterBackend, ClipRectangleKeepsDrawingInside)
{
    const QImage image = Paint(
        [](CDC& dc)
        {
            dc.IntersectClipRect(0, 0, 50, 100);
            dc.FillSolidRect(0, 0, 100, 100, RGB(0, 0, 0));
        });
    EXPECT_EQ(Ink(image), QRect(0, 0, 50, 100));
}

TEST(QPainterBackend, MarkerGlyphsAreDrawnCentredOnThePoint)
{
    // 12 points at the image's 96 dpi: 16-pixel cells, shapes 12.8 pixels across.
    auto marker = [](const char* pszGlyph)
    {
        return Paint(
            [pszGlyph](CDC& dc)
            {
                CFont font;
                font.CreatePointFont(120, "Veltrix", &dc);
                CFont* pOldFont = dc.SelectObject(&font);
                dc.SetTextColor(RGB(0, 0, 0));
                dc.SetBkMode(TRANSPARENT);
                dc.SetTextAlign(TA_CENTER | TA_TOP);
                const int h = dc.GetTextExtent(pszGlyph, 1).cy;
                dc.TextOut(50, 50 - h / 2, pszGlyph, 1);
                dc.SelectObject(pOldFont);
            });
    };
    const QImage filledBox = marker("!");
    EXPECT_EQ(filledBox.pixel(50, 50), qRgb(0, 0, 0));
    const QRect ink = Ink(filledBox);
    EXPECT_NEAR(ink.center().x(), 50, 1);
    EXPECT_NEAR(ink.center().y(), 50, 1);
    EXPECT_LE(ink.width(), 16);

    const QImage hollowBox = marker("'");
    EXPECT_EQ(hollowBox.pixel(50, 50), WHITE);
    EXPECT_NE(hollowBox.pixel(55, 50), WHITE);
    EXPECT_NE(hollowBox.pixel(45, 50), WHITE);
}

TEST(QPainterBackend, TextIsPlacedByItsAlignment)
{
    QImage probe(1, 1, QImage::Format_RGB32);
    QPainter probePainter(&probe);
    QPainterBackend probeBackend(probePainter);
    LOGFONT font;
    font.lfHeight = -20;
    SetFaceName(font, "Courier New");
    if (probeBackend.GetTextExtent(font, "Hg").cx <= 0)
        GTEST_SKIP() << "no font installed";

    auto text = [&font](UINT nAlign)
    {
        return Paint(
            [&font, nAlign](CDC& dc)
            {
                CFont courier;
                courier.CreateFontIndirect(&font);
                dc.SelectObject(&courier);
                dc.SetBkMode(TRANSPARENT);
                dc.SetTextAlign(nAlign);
                dc.TextOut(50, 50, CString("Hg"));
            });
    };
    const QRect leftTop = Ink(text(TA_LEFT | TA_TOP));
    ASSERT_FALSE(leftTop.isEmpty());
    EXPECT_GE(leftTop.left(), 49);
    EXPECT_GE(leftTop.top(), 49);
    const QRect rightBottom = Ink(text(TA_RIGHT | TA_BOTTOM));
    ASSERT_FALSE(rightBottom.isEmpty());
    EXPECT_LE(rightBottom.right(), 51);
    EXPECT_LE(rightBottom.bottom(), 51);
    const QRect centreBaseline = Ink(text(TA_CENTER | TA_BASELINE));
    EXPECT_NEAR(centreBaseline.center().x(), 50, 2);
    EXPECT_LT(centreBaseline.top(), 50);    // "H" stands on the baseline,
    EXPECT_GT(centreBaseline.bottom(), 50); // "g" hangs below it
}

#include "platform/core/WmfBackend.h"

#include "platform/core/CDC.h"
#include "platform/core/FileOpen.h"
#include "platform/core/RecordingBackend.h"
#include "support/TempDir.h"
#include "support/Wmf2Svg.h"
#include "support/WmfReader.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>

namespace
{
constexpr std::uint16_t kSelectObject = 0x012D;
constexpr std::uint16_t kDeleteObject = 0x01F0;
constexpr std::uint16_t kCreatePen = 0x02FA;
constexpr std::uint16_t kCreateFont = 0x02FB;
constexpr std::uint16_t kCreateBrush = 0x02FC;
constexpr std::uint16_t kSaveDC = 0x001E;
constexpr std::uint16_t kRestoreDC = 0x0127;
constexpr std::uint16_t kIntersectClip = 0x0416;
constexpr std::uint16_t kPolyline = 0x0325;
constexpr std::uint16_t kRectangle = 0x041B;
constexpr std::uint16_t kEllipse = 0x0418;
constexpr std::uint16_t kTextOut = 0x0521;
constexpr std::uint16_t kSetWindowExt = 0x020C;
constexpr std::uint16_t kSetMapMode = 0x0103;

class WmfBackendTest : public testing::Test
{
protected:
    RecordingBackend attributes{96, SIZE{800, 600}};
    WmfBackend backend{attributes};
    CDC dc{backend};

    WmfFile Read() const { return ReadWmf(backend.Bytes()); }
};

// Plays the object records as a reader fills its object table (a new object in
// the lowest free place) and fails on a selection or deletion of a free place,
// and on a deletion of an object still selected in the current state.
void ExpectObjectTableSound(const WmfFile& file)
{
    std::vector<int> aKind;                // 0 free, else the creating function
    std::map<std::uint16_t, int> selected; // creating function -> place
    std::vector<std::map<std::uint16_t, int>> saved;
    for (const WmfRecord& record : file.aRecords)
    {
        if (record.wFunction == kCreatePen || record.wFunction == kCreateBrush ||
            record.wFunction == kCreateFont)
        {
            const auto free = std::find(aKind.begin(), aKind.end(), 0);
            if (free == aKind.end())
                aKind.push_back(record.wFunction);
            else
                *free = record.wFunction;
        }
        else if (record.wFunction == kSelectObject || record.wFunction == kDeleteObject)
        {
            const size_t nPlace = record.aParams.at(0);
            ASSERT_LT(nPlace, aKind.size());
            ASSERT_NE(aKind[nPlace], 0) << "place " << nPlace << " is free";
            const auto kind = static_cast<std::uint16_t>(aKind[nPlace]);
            if (record.wFunction == kSelectObject)
                selected[kind] = static_cast<int>(nPlace);
            else
            {
                ASSERT_NE(selected[kind], static_cast<int>(nPlace)) << "deletes the selected object";
                aKind[nPlace] = 0;
            }
        }
        else if (record.wFunction == kSaveDC)
            saved.push_back(selected);
        else if (record.wFunction == kRestoreDC)
        {
            ASSERT_FALSE(saved.empty());
            selected = saved.back();
            saved.pop_back();
        }
    }
    EXPECT_LE(aKind.size(), file.nObjects);
}
} // namespace

TEST_F(WmfBackendTest, FileIsAPlaceableMetafileOverTheDevicePixels)
{
    dc.MoveTo(10, 20);
    dc.LineTo(110, 20);
    const WmfFile file = Read();
    ASSERT_EQ(file.strError, "");
    EXPECT_EQ(file.aBoundingBox[0], 0);
    EXPECT_EQ(file.aBoundingBox[1], 0);
    EXPECT_EQ(file.aBoundingBox[2], 800);
    EXPECT_EQ(file.aBoundingBox[3], 600);
    EXPECT_EQ(file.nInch, 96);
    ASSERT_EQ(file.OfFunction(kSetMapMode).size(), 1u);
    EXPECT_EQ(file.OfFunction(kSetMapMode)[0].Param(0), MM_ANISOTROPIC);
    const std::vector<WmfRecord> extents = file.OfFunction(kSetWindowExt);
    ASSERT_EQ(extents.size(), 1u);
    EXPECT_EQ(extents[0].Param(0), 600); // y first
    EXPECT_EQ(extents[0].Param(1), 800);
}

TEST_F(WmfBackendTest, EveryCallBecomesItsRecordsInDevicePixels)
{
    dc.SetMapMode(MM_ANISOTROPIC);
    dc.SetWindowExt(32000, 32000);
    dc.SetViewportExt(800, 600);
    CPen pen(PS_DASH, 0, RGB(10, 20, 30));
    CBrush brush(RGB(200, 100, 50));
    dc.SelectObject(&pen);
    dc.SelectObject(&brush);
    const POINT line[3] = {{4000, 28000}, {16000, 16000}, {30000, 2000}};
    dc.Polyline(line, 3);
    dc.Rectangle(4000, 2000, 8000, 4000);
    dc.Ellipse(8000, 2000, 12000, 6000);
    CFont font;
    LOGFONT logFont;
    logFont.lfHeight = 800;
    SetFaceName(logFont, "Arial");
    font.CreateFontIndirect(&logFont);
    dc.SelectObject(&font);
    dc.SetTextColor(RGB(255, 0, 0));
    dc.TextOut(16000, 1950, CString("Grade \xC3\xA9t\xC3\xA9"));

    const WmfFile file = Read();
    ASSERT_EQ(file.strError, "");
    const std::vector<WmfRecord> pens = file.OfFunction(kCreatePen);
    ASSERT_FALSE(pens.empty());
    EXPECT_EQ(pens.back().Param(0), PS_DASH);
    EXPECT_EQ(pens.back().aParams[3] | (pens.back().aParams[4] << 16), RGB(10, 20, 30));
    const std::vector<WmfRecord> brushes = file.OfFunction(kCreateBrush);
    ASSERT_FALSE(brushes.empty());
    EXPECT_EQ(brushes.back().aParams[1] | (brushes.back().aParams[2] << 16), RGB(200, 100, 50));

    // 32000 logical units over 800 x 600 pixels: x / 40, y x 600 / 32000.
    const std::vector<WmfRecord> polylines = file.OfFunction(kPolyline);
    ASSERT_EQ(polylines.size(), 1u);
    EXPECT_EQ(polylines[0].aParams, (std::vector<std::uint16_t>{3, 100, 525, 400, 300, 750, 38}));
    ASSERT_EQ(file.OfFunction(kRectangle).size(), 1u);
    EXPECT_EQ(file.OfFunction(kRectangle)[0].aParams, (std::vector<std::uint16_t>{75, 200, 38, 100}));
    ASSERT_EQ(file.OfFunction(kEllipse).size(), 1u);
    EXPECT_EQ(file.OfFunction(kEllipse)[0].aParams, (std::vector<std::uint16_t>{113, 300, 38, 200}));

    const std::vector<WmfRecord> fonts = file.OfFunction(kCreateFont);
    ASSERT_EQ(fonts.size(), 1u);
    EXPECT_EQ(fonts[0].Param(0), 15); // 800 x 600 / 32000
    const std::vector<WmfRecord> texts = file.OfFunction(kTextOut);
    ASSERT_EQ(texts.size(), 1u);
    // "Grade été" in the Western code page: nine characters, padded to ten bytes.
    const std::vector<std::uint16_t>& text = texts[0].aParams;
    ASSERT_EQ(text.size(), 1u + 5u + 2u);
    EXPECT_EQ(text[0], 9);
    EXPECT_EQ(text[1], 'G' | ('r' << 8));
    EXPECT_EQ(text[3], 'e' | (' ' << 8));
    EXPECT_EQ(text[4], 0xE9 | ('t' << 8));
    EXPECT_EQ(text[5], 0xE9);
    EXPECT_EQ(text[6], 37);  // y
    EXPECT_EQ(text[7], 400); // x
    ExpectObjectTableSound(file);
}

TEST_F(WmfBackendTest, ObjectsAreMadeOncePerChangeAndTheTableStaysSoundAcrossClips)
{
    CPen red(PS_SOLID, 0, RGB(255, 0, 0));
    CPen blue(PS_SOLID, 0, RGB(0, 0, 255));
    for (int i = 0; i < 3; ++i)
    {
        dc.SelectObject(&red);
        dc.MoveTo(0, i);
        dc.LineTo(10, i);
        dc.LineTo(20, i);
        dc.SelectObject(&blue);
        dc.IntersectClipRect(5, 5, 50, 50);
        dc.Rectangle(0, 0, 30, 30);
        dc.SelectObject(&red);
        dc.Rectangle(0, 0, 40, 40);
        dc.SelectClipRgn(nullptr);
        dc.Ellipse(0, 0, 10, 10);
    }
    const WmfFile file = Read();
    ASSERT_EQ(file.strError, "");
    ExpectObjectTableSound(file);
    // Every change of pen makes one pen: red first, then blue and red in each clip.
    EXPECT_EQ(file.OfFunction(kCreatePen).size(), 1u + 3u * 2u);
    EXPECT_EQ(file.OfFunction(kSaveDC).size(), 3u);
    EXPECT_EQ(file.OfFunction(kRestoreDC).size(), 3u);
    const std::vector<WmfRecord> clips = file.OfFunction(kIntersectClip);
    ASSERT_EQ(clips.size(), 3u);
    EXPECT_EQ(clips[0].aParams, (std::vector<std::uint16_t>{50, 50, 5, 5}));
    // A few places serve the whole drawing.
    EXPECT_LE(file.nObjects, 6);
}

TEST_F(WmfBackendTest, ThirdPartyReaderDrawsTheFigures)
{
    CPen pen(PS_SOLID, 2, RGB(0, 0, 0));
    dc.SelectObject(&pen);
    dc.Rectangle(100, 50, 700, 550);
    const POINT curve[4] = {{100, 550}, {300, 200}, {500, 150}, {700, 140}};
    dc.Polyline(curve, 4);
    CFont font;
    font.CreatePointFont(120, "Arial", &dc);
    dc.SelectObject(&font);
    dc.SetTextAlign(TA_CENTER | TA_BOTTOM);
    dc.TextOut(400, 45, CString("Variogram"));

    TempDir dir;
    const CString path = dir.File("figures.wmf");
    ASSERT_TRUE(WriteFileAtomically(path, backend.Bytes()));
    const WmfRendering rendering = RenderWmfToSvg(path.str());
    ASSERT_TRUE(rendering.svg.has_value()) << rendering.strError;
    const std::optional<std::string>& svg = rendering.svg;
    const std::vector<std::string> texts = SvgTexts(*svg);
    EXPECT_NE(std::find(texts.begin(), texts.end(), "Variogram"), texts.end()) << *svg;
    // The reader scales the picture as it likes: the figures are checked against each other.
    const std::vector<std::string> rects = SvgElements(*svg, "rect");
    const std::vector<std::string> lines = SvgElements(*svg, "polyline");
    ASSERT_EQ(rects.size(), 1u) << *svg;
    ASSERT_EQ(lines.size(), 1u) << *svg;
    const double left = SvgNumber(rects[0], "x");
    const double top = SvgNumber(rects[0], "y");
    const double right = left + SvgNumber(rects[0], "width");
    const double bottom = top + SvgNumber(rects[0], "height");
    const std::vector<std::pair<double, double>> points = SvgPoints(lines[0]);
    ASSERT_EQ(points.size(), 4u);
    const double tolerance = 0.02 * (right - left);
    EXPECT_NEAR(points[0].first, left, tolerance);
    EXPECT_NEAR(points[0].second, bottom, tolerance);
    EXPECT_NEAR(points[3].first, right, tolerance);
    EXPECT_LT(points[3].second, points[1].second); // the curve rises
    const auto title = SvgTextElements(*svg).at(0);
    EXPECT_NEAR(SvgTextPlace(title.first).first, (left + right) / 2, 0.2 * (right - left));
    EXPECT_LT(SvgTextPlace(title.first).second, top);
}

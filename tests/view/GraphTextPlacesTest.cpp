// The texts around the variogram graph (main title, the two axis titles, the
// tick labels and the header box) stand apart from one another and on the page,
// whatever the page's shape: printed pages of either orientation and windows
// of any size, the metafile and the clipboard being drawn as the window is.
#include "view/CVeltrixView.h"

#include "data/ProjectSettings.h"
#include "statistics/CorrelationSettings.h"
#include "statistics/HistogramSettings.h"
#include "support/app/ThreeGraphsProject.h"
#include "support/app/VariogramShownWindow.h"
#include "support/core/ModelStructure.h"
#include "view/GraphPage.h"

#include <gtest/gtest.h>

#include <QRect>
#include <QSize>

#include <algorithm>
#include <cstdlib>
#include <ostream>
#include <string>
#include <vector>

namespace
{
// Centred over the window, this title clears the ordinate's caption on a
// landscape page and on the screen, but reaches over it on a portrait page.
const char kLongTitle[] = "Cu absolute variogram - portrait title test";

struct PageShape
{
    const char* pszName;
    QSize window; // the view's client size, pixels
    QSize page;   // a printed page's printable area at 600 pixels per inch; empty for the screen
    int bLegend;
    bool bTitleCentred; // the centred title clears the caption: it stays where it always stood
};

void PrintTo(const PageShape& c, std::ostream* pStream)
{
    *pStream << c.pszName;
}

struct TextBox
{
    std::string strText;
    long left = 0;
    long top = 0;
    long right = 0;
    long bottom = 0;

    bool Meets(const TextBox& other) const
    {
        return left < other.right && other.left < right && top < other.bottom && other.top < bottom;
    }
    bool Within(long nWidth, long nHeight) const
    {
        return left >= 0 && top >= 0 && right <= nWidth && bottom <= nHeight;
    }
};

std::ostream& operator<<(std::ostream& stream, const TextBox& box)
{
    return stream << '"' << box.strText << "\" (" << box.left << ", " << box.top << ") - (" << box.right
                  << ", " << box.bottom << ")";
}

// The cell of a text as the recording back-end measures it (half the font's
// height a character, the font's height a line), placed by its alignment.
TextBox BoxOf(const DrawOp& op)
{
    const long h = std::abs(op.state.font.lfHeight);
    const long w = static_cast<long>(op.strText.size()) * h / 2;
    const POINT p = op.aPoints[0];
    TextBox box{op.strText, p.x, p.y, p.x + w, p.y + h};
    const UINT nAlign = op.state.nTextAlign;
    if ((nAlign & TA_CENTER) == TA_CENTER)
        box.left = p.x - w / 2;
    else if ((nAlign & TA_RIGHT) == TA_RIGHT)
        box.left = p.x - w;
    box.right = box.left + w;
    if ((nAlign & TA_BOTTOM) == TA_BOTTOM)
        box.top = p.y - h;
    box.bottom = box.top + h;
    return box;
}

TextBox Union(const TextBox& a, const TextBox& b)
{
    return {a.strText + b.strText, std::min(a.left, b.left), std::min(a.top, b.top),
            std::max(a.right, b.right), std::max(a.bottom, b.bottom)};
}

// The texts of the drawing by role; the header box is its outline.
struct GraphTexts
{
    std::vector<DrawOp> aTitleOps;
    std::vector<TextBox> aTitle;
    std::vector<TextBox> aYTitle; // the gamma and the kind with the assay, as one caption
    std::vector<TextBox> aXTitle;
    std::vector<TextBox> aTickLabels;
    std::vector<TextBox> aHeader;
    std::vector<TextBox> aHeaderLines; // the texts inside the header box
};

GraphTexts TextsOf(const RecordingBackend& backend)
{
    GraphTexts texts;
    const std::vector<DrawOp> aPolylines = backend.OpsOfKind(DrawOpKind::Polyline);
    std::vector<TextBox> aCaption;
    for (const DrawOp& polyline : aPolylines)
        if (polyline.aPoints.size() == 5)
        {
            const POINT a = polyline.aPoints[0];
            const POINT c = polyline.aPoints[2];
            texts.aHeader.push_back({"header box", std::min(a.x, c.x), std::min(a.y, c.y), std::max(a.x, c.x),
                                     std::max(a.y, c.y)});
        }
    for (const DrawOp& op : backend.OpsOfKind(DrawOpKind::Text))
    {
        const TextBox box = BoxOf(op);
        const POINT p = op.aPoints[0];
        if (!texts.aHeader.empty() && texts.aHeader[0].left < p.x && p.x < texts.aHeader[0].right &&
            texts.aHeader[0].top < p.y && p.y < texts.aHeader[0].bottom)
            texts.aHeaderLines.push_back(box);
        else if (op.strText == kLongTitle)
        {
            texts.aTitleOps.push_back(op);
            texts.aTitle.push_back(box);
        }
        else if (op.strText == "g" || op.strText == "ABS,Cu")
            aCaption.push_back(box);
        else if (op.strText == "Distance")
            texts.aXTitle.push_back(box);
        else if (op.strText.find_first_not_of("0123456789.-") == std::string::npos)
            texts.aTickLabels.push_back(box);
    }
    if (aCaption.size() == 2)
        texts.aYTitle.push_back(Union(aCaption[0], aCaption[1]));
    return texts;
}

void ExpectApart(const std::vector<TextBox>& aFirst, const std::vector<TextBox>& aSecond)
{
    for (const TextBox& a : aFirst)
        for (const TextBox& b : aSecond)
            EXPECT_FALSE(a.Meets(b)) << a << " meets " << b;
}

// The graph as the screen shows it, or as Print puts it on the page: the
// window's proportions over the largest area of the page.
RecordingBackend DrawnOn(CVeltrixView& view, const PageShape& c, SIZE& sizeDevice)
{
    const bool bPrinting = !c.page.isEmpty();
    const QRect area = GraphPageArea(c.window, QRect(QPoint(0, 0), c.page));
    sizeDevice = bPrinting ? SIZE{area.width(), area.height()} : SIZE{c.window.width(), c.window.height()};
    RecordingBackend backend(bPrinting ? 600 : 96, sizeDevice);
    CDC dc(backend);
    dc.m_bPrinting = bPrinting ? TRUE : FALSE;
    view.OnDraw(&dc, c.window.width(), c.window.height());
    return backend;
}

class GraphTextPlaces : public VariogramShownWindow, public testing::WithParamInterface<PageShape>
{
protected:
    // The header's longest lines: the project's file and a model of four
    // structures, three on the first line.
    void LongHeaderLines() const
    {
        Document().SetPathName("/home/geologist/projects/north-pit/cu-variograms.vtd", FALSE);
        CArray<VariogramComponent>& components = g_projectSettings.m_aModelVariograms[0][0].m_aComponents;
        for (int i = 0; i < 4; ++i)
            components.Add(
                Structure(VariogramStructure::Spherical, 0.0125, 150.0, 75.0, 37.5, 30.0, 0.0, 0.0));
    }
};
} // namespace

TEST_P(GraphTextPlaces, StandApartAndOnThePage)
{
    VariogramShown();
    const PageShape& c = GetParam();
    g_projectSettings.m_strGraphTitle = kLongTitle;
    g_projectSettings.m_bLegend = c.bLegend;
    LongHeaderLines();
    SIZE size;
    const GraphTexts texts = TextsOf(DrawnOn(View(), c, size));
    // Two lines, the five row names, the two model lines and the direction's column of five.
    EXPECT_GE(texts.aHeaderLines.size(), c.bLegend ? 14u : 0u);

    ASSERT_EQ(texts.aTitle.size(), 1u);
    ASSERT_EQ(texts.aYTitle.size(), 1u);
    ASSERT_EQ(texts.aXTitle.size(), 1u);
    ASSERT_EQ(texts.aHeader.size(), c.bLegend ? 1u : 0u);
    EXPECT_FALSE(texts.aTickLabels.empty());

    for (const std::vector<TextBox>* pGroup :
         {&texts.aTitle, &texts.aYTitle, &texts.aXTitle, &texts.aTickLabels})
        for (const TextBox& box : *pGroup)
            EXPECT_TRUE(box.Within(size.cx, size.cy))
                << box << " leaves the page of " << size.cx << " x " << size.cy;
    // The box's lines are drawn on its edges' pixels: the last row and column are the page's.
    for (const TextBox& box : texts.aHeader)
    {
        EXPECT_TRUE(box.Within(size.cx - 1, size.cy - 1))
            << box << " leaves the page of " << size.cx << " x " << size.cy;
        for (const TextBox& line : texts.aHeaderLines)
            EXPECT_TRUE(line.left >= box.left && line.right <= box.right && line.bottom <= box.bottom)
                << line << " leaves " << box;
    }
    ExpectApart(texts.aTitle, texts.aYTitle);
    ExpectApart(texts.aTitle, texts.aXTitle);
    ExpectApart(texts.aTitle, texts.aTickLabels);
    ExpectApart(texts.aTitle, texts.aHeader);
    ExpectApart(texts.aYTitle, texts.aXTitle);
    ExpectApart(texts.aYTitle, texts.aTickLabels);
    ExpectApart(texts.aYTitle, texts.aHeader);
    ExpectApart(texts.aXTitle, texts.aTickLabels);
    ExpectApart(texts.aXTitle, texts.aHeader);
    ExpectApart(texts.aTickLabels, texts.aHeader);
    if (c.bTitleCentred)
    {
        // Where it has room, the title stands as it always did: centred over
        // the window at its stored size, 20 points.
        const DrawOp& title = texts.aTitleOps[0];
        const int nDpi = c.page.isEmpty() ? 96 : 600;
        EXPECT_NEAR(title.aPoints[0].x, size.cx / 2.0, 1.0);
        EXPECT_NEAR(std::abs(title.state.font.lfHeight), nDpi * 20 / 72.0, 1.0);
    }
    for (size_t i = 0; i < texts.aTickLabels.size(); ++i)
        for (size_t j = i + 1; j < texts.aTickLabels.size(); ++j)
            EXPECT_FALSE(texts.aTickLabels[i].Meets(texts.aTickLabels[j]))
                << texts.aTickLabels[i] << " meets " << texts.aTickLabels[j];
}

// Printable areas at 600 pixels per inch: A4 and Letter with margins of a
// quarter inch, in both orientations.
INSTANTIATE_TEST_SUITE_P(
    EveryShape, GraphTextPlaces,
    testing::Values(PageShape{"PortraitA4", {800, 560}, {4661, 6716}, 0, false},
                    PageShape{"PortraitA4WithTheHeaderBox", {800, 560}, {4661, 6716}, 1, false},
                    PageShape{"PortraitLetter", {800, 560}, {4800, 6300}, 0, false},
                    PageShape{"PortraitLetterWithTheHeaderBox", {800, 560}, {4800, 6300}, 1, false},
                    PageShape{"TallWindowOnPortraitA4", {420, 900}, {4661, 6716}, 1, false},
                    PageShape{"LandscapeA4", {800, 560}, {6716, 4661}, 1, true},
                    PageShape{"LandscapeLetter", {800, 560}, {6300, 4800}, 0, true},
                    PageShape{"Screen", {1000, 700}, {}, 0, true},
                    PageShape{"ScreenWithTheHeaderBox", {1000, 700}, {}, 1, true},
                    PageShape{"TallNarrowScreen", {420, 900}, {}, 0, false},
                    PageShape{"TallNarrowScreenWithTheHeaderBox", {420, 900}, {}, 1, false},
                    PageShape{"ShortWideScreen", {1400, 420}, {}, 0, false},
                    PageShape{"ShortWideScreenWithTheHeaderBox", {1400, 420}, {}, 1, false},
                    PageShape{"LowWideScreenWithTheHeaderBox", {1400, 300}, {}, 1, false}),
    [](const testing::TestParamInfo<PageShape>& param) { return std::string(param.param.pszName); });

// The value labels of large variograms, written out to three decimals, stay
// on a narrow window or page: their font is made smaller rather than cut.
namespace
{
class GraphValueLabels : public VariogramShownWindow
{
};
} // namespace

TEST_F(GraphValueLabels, OfLargeValuesStayOnANarrowWindowOrPage)
{
    VariogramShown();
    g_projectSettings.m_bLegend = 1;
    const PageShape shapes[] = {{"TallNarrowScreen", {420, 900}, {}, 1, false},
                                {"PortraitA4", {800, 560}, {4661, 6716}, 1, false}};
    for (const PageShape& shape : shapes)
    {
        SCOPED_TRACE(shape.pszName);
        View().m_dMinViewY = 0.0;
        View().m_dMaxViewY = 1234567.0;
        SIZE size;
        const GraphTexts texts = TextsOf(DrawnOn(View(), shape, size));
        // The labels go up from "0.000" to "1234567.000".
        EXPECT_EQ(std::count_if(texts.aTickLabels.begin(), texts.aTickLabels.end(),
                                [](const TextBox& box) { return box.strText == "1234567.000"; }),
                  1);
        for (const TextBox& box : texts.aTickLabels)
            EXPECT_TRUE(box.Within(size.cx, size.cy))
                << box << " leaves the page of " << size.cx << " x " << size.cy;
        ExpectApart(texts.aTickLabels, texts.aYTitle);
        ExpectApart(texts.aTickLabels, texts.aHeader);
    }
}

// Every kind of graph keeps its title off its ordinate's caption on a
// portrait page: the histogram's, the cumulative-frequency diagram's and the
// scattergram's as the variogram's.
namespace
{
class GraphTitleOfEachKind : public ThreeGraphsProject
{
};
} // namespace

TEST_F(GraphTitleOfEachKind, ClearsTheCaptionOnAPortraitPage)
{
    CalculateEverything();
    g_projectSettings.m_strGraphTitle = kLongTitle;
    g_histogramSettings.m_strTitle = kLongTitle;
    g_correlationSettings.m_strTitle = kLongTitle;
    const struct
    {
        const char* pszGraph;
        int nItem;
        int nActiveItem;
        std::vector<std::string> caption;
    } kinds[] = {
        {"Variogram", 0, 0, {"g", "ABS,Cu"}},
        {"Histogram", 0, 0, {"Relative Freq"}},
        {"Histogram", 1, 1, {"Cu"}}, // the cumulative frequency of Cu
        {"Scattergram", 0, 0, {"Au"}},
    };
    const PageShape portrait{"PortraitA4", {800, 560}, {4661, 6716}, 1, false};
    for (const auto& kind : kinds)
    {
        SCOPED_TRACE(testing::Message() << kind.pszGraph << " " << kind.nItem);
        Show(kind.pszGraph, kind.nItem);
        ASSERT_EQ(g_projectSettings.m_nActiveItem, kind.nActiveItem);
        SIZE size;
        const RecordingBackend backend = DrawnOn(View(), portrait, size);
        // The caption stands above the frame, whose top is 2000 of the 32000 units down.
        const long nFrameTop = size.cy * 2000 / 32000;
        std::vector<TextBox> aTitle;
        std::vector<TextBox> aCaption;
        for (const DrawOp& op : backend.OpsOfKind(DrawOpKind::Text))
        {
            const TextBox box = BoxOf(op);
            if (op.strText == kLongTitle)
                aTitle.push_back(box);
            else if (box.bottom <= nFrameTop &&
                     std::find(kind.caption.begin(), kind.caption.end(), op.strText) != kind.caption.end())
                aCaption.push_back(box);
        }
        ASSERT_EQ(aTitle.size(), 1u);
        ASSERT_EQ(aCaption.size(), kind.caption.size());
        EXPECT_TRUE(aTitle[0].Within(size.cx, size.cy)) << aTitle[0];
        ExpectApart(aTitle, aCaption);
    }
}

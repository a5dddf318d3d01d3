// The dashed sill line of the variogram graph and its "SILL" label, drawn only
// where the sill lies within the graph's vertical window: on the screen, on
// the printed page and in the clipboard's metafile.
#include "view/CVeltrixView.h"

#include "data/ProjectSettings.h"
#include "data/VariogramSill.h"
#include "support/WmfReader.h"
#include "support/app/VariogramShownWindow.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QMimeData>

#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

namespace
{
// Where the sill stands against the vertical window shown.
enum class SillPlace
{
    AboveWindow,
    InWindow,
    BelowWindow,
};

struct SillCase
{
    const char* pszName;
    SillPlace place;
    int bLegend;
};

// The case's name in the test's report.
void PrintTo(const SillCase& c, std::ostream* pStream)
{
    *pStream << c.pszName;
}

// The horizontal dashed lines across the frame, and where "SILL" is written.
struct SillDrawing
{
    std::vector<DrawOp> aLines;
    std::vector<DrawOp> aLabels;
};

SillDrawing SillOf(const RecordingBackend& backend)
{
    SillDrawing drawing;
    for (const DrawOp& op : backend.Ops())
    {
        if (op.kind == DrawOpKind::Line && op.state.pen.nStyle == PS_DASH &&
            op.aPoints[0].y == op.aPoints[1].y)
            drawing.aLines.push_back(op);
        if (op.kind == DrawOpKind::Text && op.strText == "SILL")
            drawing.aLabels.push_back(op);
    }
    return drawing;
}

// The texts of the metafile's text records.
std::vector<std::string> MetafileTexts(const WmfFile& file)
{
    constexpr std::uint16_t kTextOut = 0x0521;
    std::vector<std::string> texts;
    for (const WmfRecord& record : file.OfFunction(kTextOut))
    {
        const size_t nLength = record.aParams.at(0);
        std::string text;
        for (size_t i = 0; i < nLength; ++i)
            text += static_cast<char>((record.aParams.at(1 + i / 2) >> (8 * (i % 2))) & 0xFF);
        texts.push_back(text);
    }
    return texts;
}

// The screen, in a window of 800 x 640 pixels, and a printed page of 4000 x
// 3200 pixels: the same graph, scaled five times.
struct Device
{
    const char* pszName;
    bool bPrinting;
    SIZE size;
};
const Device kDevices[] = {{"screen", false, {800, 640}}, {"page", true, {4000, 3200}}};

class SillShownWindow : public VariogramShownWindow
{
protected:
    // What the view, 800 x 640 pixels, draws on the device.
    RecordingBackend DrawnOn(const Device& device) const
    {
        RecordingBackend backend(96, device.size);
        CDC dc(backend);
        dc.m_bPrinting = device.bPrinting ? TRUE : FALSE;
        View().OnDraw(&dc, 800, 640);
        return backend;
    }
};

class VariogramSillLine : public SillShownWindow, public testing::WithParamInterface<SillCase>
{
protected:
    // The view's vertical window put a fifth of the sill away from it, or around it.
    double ShowWindowAgainstSill(SillPlace place, int bLegend) const
    {
        g_projectSettings.m_bLegend = bLegend;
        Draw();
        const double dSill = VariogramKindSill(g_projectSettings.m_aAssays[0], 0);
        EXPECT_GT(dSill, 0.0);
        const double dStep = 0.2 * dSill;
        CVeltrixView& v = View();
        v.m_dMinViewY = place == SillPlace::AboveWindow ? dSill - 3 * dStep
                        : place == SillPlace::InWindow  ? dSill - dStep
                                                        : dSill + dStep;
        v.m_dMaxViewY = v.m_dMinViewY + 2 * dStep;
        return dSill;
    }
};
} // namespace

TEST_P(VariogramSillLine, IsDrawnOnlyWhereTheSillLiesInTheWindow)
{
    VariogramShown();
    const SillCase& c = GetParam();
    const double dSill = ShowWindowAgainstSill(c.place, c.bLegend);
    const bool bShown = c.place == SillPlace::InWindow;

    for (const Device& device : kDevices)
    {
        SCOPED_TRACE(device.pszName);
        View().resize(800, 640);
        const SillDrawing drawing = SillOf(DrawnOn(device));
        if (!bShown)
        {
            EXPECT_TRUE(drawing.aLines.empty());
            EXPECT_TRUE(drawing.aLabels.empty());
            continue;
        }
        // The line from the frame's left side (4000 of 32000 units) to its right
        // (30000), at the sill's height, and "SILL" above it near the left side.
        const CVeltrixView& v = View();
        const double dLogicalY = v.m_nOriginY - (dSill - v.m_dMinViewY) / v.m_dScaleY;
        const double dScaleX = device.size.cx / 32000.0;
        const double dScaleY = device.size.cy / 32000.0;
        ASSERT_EQ(drawing.aLines.size(), 1u);
        const DrawOp& line = drawing.aLines[0];
        EXPECT_NEAR(line.aPoints[0].x, 4000 * dScaleX, 1.0);
        EXPECT_NEAR(line.aPoints[1].x, 30000 * dScaleX, 1.0);
        EXPECT_NEAR(line.aPoints[0].y, dLogicalY * dScaleY, 1.0);
        ASSERT_EQ(drawing.aLabels.size(), 1u);
        EXPECT_NEAR(drawing.aLabels[0].aPoints[0].x, 4200 * dScaleX, 1.0);
        EXPECT_NEAR(drawing.aLabels[0].aPoints[0].y, (dLogicalY + 100) * dScaleY, 1.0);
        EXPECT_EQ(drawing.aLabels[0].state.nTextAlign, static_cast<UINT>(TA_LEFT | TA_BOTTOM));
    }

    // The clipboard's metafile is drawn by the same painter.
    View().OnEditCopy();
    const QMimeData* pData = QApplication::clipboard()->mimeData();
    ASSERT_NE(pData, nullptr);
    const QByteArray bytes = pData->data(QStringLiteral("image/x-wmf"));
    const WmfFile file = ReadWmf(std::vector<unsigned char>(bytes.begin(), bytes.end()));
    ASSERT_EQ(file.strError, "");
    const std::vector<std::string> texts = MetafileTexts(file);
    ASSERT_FALSE(texts.empty());
    EXPECT_EQ(std::count(texts.begin(), texts.end(), "SILL"), bShown ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(
    AgainstTheWindow, VariogramSillLine,
    testing::Values(SillCase{"AboveTheWindow", SillPlace::AboveWindow, 0},
                    SillCase{"AboveTheWindowWithTheHeaderBox", SillPlace::AboveWindow, 1},
                    SillCase{"InTheWindow", SillPlace::InWindow, 0},
                    SillCase{"InTheWindowWithTheHeaderBox", SillPlace::InWindow, 1},
                    SillCase{"BelowTheWindow", SillPlace::BelowWindow, 0},
                    SillCase{"BelowTheWindowWithTheHeaderBox", SillPlace::BelowWindow, 1}),
    [](const testing::TestParamInfo<SillCase>& param) { return std::string(param.param.pszName); });

// A sill just under the window's top: "SILL" above the line would stand over
// the top of the frame and the ordinate's caption, so it hangs below the line,
// inside the frame, on the screen and on the printed page alike.
namespace
{
class SillLabel : public SillShownWindow
{
};
} // namespace

TEST_F(SillLabel, OfASillUnderTheTopStaysInsideTheFrame)
{
    VariogramShown();
    g_projectSettings.m_bLegend = 0;
    Draw();
    const double dSill = VariogramKindSill(g_projectSettings.m_aAssays[0], 0);
    ASSERT_GT(dSill, 0.0);
    for (const Device& device : kDevices)
    {
        SCOPED_TRACE(device.pszName);
        // The sill 0.2% of the window's height under its top: a few pixels,
        // less than the label's height.
        CVeltrixView& v = View();
        v.m_dMaxViewY = dSill + 0.002 * dSill;
        v.m_dMinViewY = dSill - 0.998 * dSill;
        const SillDrawing drawing = SillOf(DrawnOn(device));
        ASSERT_EQ(drawing.aLines.size(), 1u);
        ASSERT_EQ(drawing.aLabels.size(), 1u);
        const DrawOp& label = drawing.aLabels[0];
        const LONG nLineY = drawing.aLines[0].aPoints[0].y;
        const double dFrameTop = 2000.0 * device.size.cy / 32000.0;
        const double dFrameBottom = v.m_nOriginY * static_cast<double>(device.size.cy) / 32000.0;
        ASSERT_GT(nLineY - dFrameTop, 0.0);
        ASSERT_LT(nLineY - dFrameTop, std::abs(label.state.font.lfHeight));
        // The recording device's text is as high as its font: the label's box.
        const bool bBottomAligned = (label.state.nTextAlign & TA_BOTTOM) == TA_BOTTOM;
        const LONG nTop =
            bBottomAligned ? label.aPoints[0].y - std::abs(label.state.font.lfHeight) : label.aPoints[0].y;
        const LONG nBottom = nTop + std::abs(label.state.font.lfHeight);
        EXPECT_GE(nTop, dFrameTop - 1.0);
        EXPECT_LE(nBottom, dFrameBottom + 1.0);
        EXPECT_NEAR(label.aPoints[0].x, 4200.0 * device.size.cx / 32000.0, 1.0);
    }
}

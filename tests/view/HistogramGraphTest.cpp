// The histogram and cumulative-frequency graphs as the view draws them: every
// class of the histogram settings and the value axis of each scale.
#include "view/CVeltrixView.h"

#include "support/app/ThreeGraphsProject.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace
{
// A logical window of 32000 x 32000 drawn on as many pixels: the recorded
// points are logical units.
constexpr int kLogicalExtent = 32000;
constexpr LONG kOriginX = 4000;
constexpr LONG kOriginY = 28000;

class HistogramGraph : public ThreeGraphsProject
{
protected:
    // Every analysis run, then the histograms again with Cu's limits and classes.
    void CalculateWithCuClasses(double dMin, double dMax, int nClasses) const
    {
        CalculateEverything();
        AssayInfo& cu = g_projectSettings.m_aAssays[0];
        cu.m_dHistMinValue = dMin;
        cu.m_dHistMaxValue = dMax;
        cu.m_nNbClasses = nClasses;
        ASSERT_TRUE(Command(ID_HISTOGRAMS_CALCULATE));
    }

    // The display combo's choice, as a user makes it.
    void ShowScale(const char* pszScale) const
    {
        QComboBox& display = *Frame().m_pDisplayCombo;
        display.setCurrentIndex(display.findText(QString::fromUtf8(pszScale)));
        Frame().OnSelchangeVarioCombo();
    }
};

std::vector<RECT> Bars(const RecordingBackend& rec)
{
    std::vector<RECT> bars;
    for (const DrawOp& op : rec.OpsOfKind(DrawOpKind::Rectangle))
        bars.push_back(RECT{op.aPoints[0].x, op.aPoints[0].y, op.aPoints[1].x, op.aPoints[1].y});
    return bars;
}

// The Y of every horizontal line from (x1, y) to (x2, y).
std::vector<LONG> LinesAcross(const RecordingBackend& rec, LONG x1, LONG x2)
{
    std::vector<LONG> ys;
    for (const DrawOp& op : rec.OpsOfKind(DrawOpKind::Line))
        if (op.aPoints[0].x == x1 && op.aPoints[1].x == x2 && op.aPoints[0].y == op.aPoints[1].y)
            ys.push_back(op.aPoints[0].y);
    return ys;
}

// The texts right-aligned at x, in drawing order.
std::vector<std::string> TextsEndingAt(const RecordingBackend& rec, LONG x)
{
    std::vector<std::string> texts;
    for (const DrawOp& op : rec.OpsOfKind(DrawOpKind::Text))
        if (op.aPoints[0].x == x && (op.state.nTextAlign & TA_RIGHT) == TA_RIGHT)
            texts.push_back(op.strText);
    return texts;
}
} // namespace

TEST_F(HistogramGraph, EveryClassIsDrawnUpToTheEndOfTheRange)
{
    // Cu runs 1.00 .. 2.08 in steps of 0.02. Classes of 0.08 from 0.95 hold
    // 2, 5 and then 8 values each, up to 4 in 1.99 .. 2.07 and the single 2.08
    // in the last, 2.07 .. 2.15, whose right edge 2.07 + 0.08 comes out above
    // 2.15 in floating point.
    CalculateWithCuClasses(0.95, 2.15, 15);
    Show("Histogram");
    const std::vector<RECT> bars = Bars(Draw(kLogicalExtent, kLogicalExtent));
    ASSERT_EQ(bars.size(), 15u);
    EXPECT_EQ(bars.front().left, kOriginX);
    EXPECT_EQ(bars.back().right, kOriginX + 26000);
    // 2.07 lies 1.12 / 1.2 of the frame along.
    EXPECT_EQ(bars.back().left, kOriginX + 24267);

    // The same on the logarithmic scale, whose every class is drawn.
    ShowScale("Logarithmic");
    const std::vector<RECT> logBars = Bars(Draw(kLogicalExtent, kLogicalExtent));
    ASSERT_EQ(logBars.size(), 15u);
    EXPECT_EQ(logBars.front().left, kOriginX);
    EXPECT_EQ(logBars.back().right, kOriginX + 26000);
}

TEST_F(HistogramGraph, LogarithmicCumulativeFrequencyHasItsValueAxisInDecades)
{
    // Limits 0.05 .. 7 give the logarithmic diagram the decades 0.01 .. 10.
    CalculateWithCuClasses(0.05, 7.0, 10);
    Show("Histogram", 1);
    ShowScale("Logarithmic");
    RecordingBackend rec = Draw(kLogicalExtent, kLogicalExtent);
    ASSERT_DOUBLE_EQ(View().m_dMinViewY, 0.01);
    ASSERT_DOUBLE_EQ(View().m_dMaxViewY, 10.0);

    // Three decades over 26000 units: 8666.67 each, truncated.
    EXPECT_EQ(TextsEndingAt(rec, kOriginX - 800), (std::vector<std::string>{"0.01", "0.1", "1", "10"}));
    EXPECT_EQ(LinesAcross(rec, kOriginX - 400, kOriginX - 700),
              (std::vector<LONG>{kOriginY, kOriginY - 8666, kOriginY - 17333, kOriginY - 26000}));
    // A short tick at each step of a decade: 2 lies log10 2 of a decade above 1.
    const std::vector<LONG> steps = LinesAcross(rec, kOriginX - 400, kOriginX);
    ASSERT_EQ(steps.size(), 31u); // ten in each of the three decades, and 10 itself
    const LONG nTwo = kOriginY - static_cast<LONG>((std::log10(2.0) + 2.0) * 26000.0 / 3.0);
    EXPECT_NE(std::find(steps.begin(), steps.end(), nTwo), steps.end());

    // The median reference mark reads on this axis as the median: Cu's median
    // lies between 1 and 2.
    const double dMedian = std::exp(g_projectSettings.m_aAssays[0].m_dLogPercentile50);
    ASSERT_GT(dMedian, 1.0);
    ASSERT_LT(dMedian, 2.0);
    const std::vector<DrawOp> marks = rec.OpsOfKind(DrawOpKind::Polyline);
    ASSERT_EQ(marks.size(), 3u);
    const LONG nMedianY = marks[1].aPoints[0].y;
    EXPECT_LT(nMedianY, kOriginY - 17333);
    EXPECT_GT(nMedianY, nTwo);

    // A window from 0 starts the axis at 0.001: four decades of 6500 units.
    View().m_dMinViewY = 0.0;
    rec = Draw(kLogicalExtent, kLogicalExtent);
    EXPECT_EQ(TextsEndingAt(rec, kOriginX - 800),
              (std::vector<std::string>{"0.001", "0.01", "0.1", "1", "10"}));
    EXPECT_EQ(
        LinesAcross(rec, kOriginX - 400, kOriginX - 700),
        (std::vector<LONG>{kOriginY, kOriginY - 6500, kOriginY - 13000, kOriginY - 19500, kOriginY - 26000}));

    // The regular scale keeps its even labels and draws no decades.
    ShowScale("Regular");
    rec = Draw(kLogicalExtent, kLogicalExtent);
    const std::vector<std::string> labels = TextsEndingAt(rec, kOriginX - 400);
    ASSERT_EQ(labels.size(), 11u);
    EXPECT_EQ(labels.front(), "0.05");
    EXPECT_TRUE(LinesAcross(rec, kOriginX - 400, kOriginX - 700).empty());
    EXPECT_TRUE(TextsEndingAt(rec, kOriginX - 800).empty());
}

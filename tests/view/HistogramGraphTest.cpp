// The histogram graph as the view draws it: every class of the histogram settings.
#include "view/CVeltrixView.h"

#include "support/app/ThreeGraphsProject.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace
{
// A logical window of 32000 x 32000 drawn on as many pixels: the recorded
// points are logical units.
constexpr int kLogicalExtent = 32000;
constexpr LONG kOriginX = 4000;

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

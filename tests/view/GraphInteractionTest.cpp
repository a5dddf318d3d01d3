// The view's zoom commands and double-click, driven as a user drives them.
#include "view/CVeltrixView.h"

#include "data/CompositeSet.h"
#include "data/NumericHelpers.h"
#include "support/app/ThreeGraphsProject.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QTimer>

#include <cmath>
#include <cstdio>
#include <functional>
#include <string>

namespace
{
struct Window
{
    double dMinX;
    double dMinY;
    double dMaxX;
    double dMaxY;
};

class GraphInteraction : public ThreeGraphsProject
{
protected:
    Window Shown() const
    {
        const CVeltrixView& v = View();
        return {v.m_dMinViewX, v.m_dMinViewY, v.m_dMaxViewX, v.m_dMaxViewY};
    }

    void Send(QEvent::Type type, QPoint point, Qt::MouseButton button = Qt::LeftButton) const
    {
        const Qt::MouseButtons buttons =
            type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::MouseButtons(button);
        QMouseEvent event(type, QPointF(point), View().mapToGlobal(QPointF(point)), button, buttons,
                          Qt::NoModifier);
        QApplication::sendEvent(&View(), &event);
    }

    // Zoom Window, with the user's actions run from inside its loop.
    void ZoomWindow(std::function<void()> user) const
    {
        QTimer::singleShot(0, &View(), std::move(user));
        ASSERT_TRUE(Command(ID_ZOOM_WINDOW));
    }

    // The client pixel (rounded down) of a data point on linear axes, by the
    // view's mapping: logical = origin + (value - minimum) / scale, pixel =
    // logical x client size / 32000.
    QPoint PixelOf(double x, double y) const
    {
        const CVeltrixView& v = View();
        const double lx = v.m_nOriginX + (x - v.m_dMinViewX) / v.m_dScaleX;
        const double ly = v.m_nOriginY - (y - v.m_dMinViewY) / v.m_dScaleY;
        return QPoint(static_cast<int>(std::lround(lx * v.width() / 32000.0)),
                      static_cast<int>(std::lround(ly * v.height() / 32000.0)));
    }

    // The composites whose Cu lies in [dLow, dHigh), counted from the table imported.
    static int CuCompositesWithin(double dLow, double dHigh)
    {
        int nCount = 0;
        for (int i = 0; i < 10; ++i)
            for (int j = 0; j < 10; ++j)
                nCount += dLow <= CuAt(i, j) && CuAt(i, j) < dHigh ? 1 : 0;
        return nCount;
    }

    // The messages a double-click at the pixel showed.
    std::vector<CString> DoubleClick(QPoint point) const
    {
        ScriptedInteraction& ui = ScriptedInteraction::Installed();
        const size_t nBefore = ui.Messages().size();
        Send(QEvent::MouseButtonDblClick, point);
        std::vector<CString> messages;
        for (size_t i = nBefore; i < ui.Messages().size(); ++i)
            messages.push_back(ui.Messages()[i].strText);
        return messages;
    }
};

// The data value at a client pixel, by the view's mapping (logical units
// rounded as the device context rounds them).
double DataX(const CVeltrixView& v, int px)
{
    return (MulDiv(px, 32000, v.width()) - v.m_nOriginX) * v.m_dScaleX + v.m_dMinViewX;
}

double DataY(const CVeltrixView& v, int py)
{
    return (v.m_nOriginY - MulDiv(py, 32000, v.height())) * v.m_dScaleY + v.m_dMinViewY;
}

template <class... Args> std::string Printed(const char* pszFormat, Args... args)
{
    char buffer[512];
    std::snprintf(buffer, sizeof buffer, pszFormat, args...);
    return buffer;
}
} // namespace

TEST_F(GraphInteraction, ZoomWindowTakesTheDraggedRectangleWithinTheWindow)
{
    CalculateEverything();
    Show("Variogram");
    ASSERT_TRUE(View().isVisible());
    const Window before = Shown();
    const CVeltrixView& v = View();
    const QPoint from(v.width() / 4, v.height() / 5);
    const QPoint to(v.width() / 2, v.height() / 2);
    // Where the rectangle lies in data units, before the window changes.
    const double left = DataX(v, from.x()), right = DataX(v, to.x());
    const double top = DataY(v, from.y()), bottom = DataY(v, to.y());
    ASSERT_GT(left, before.dMinX);
    ASSERT_LT(bottom, top);

    // Dragged from the lower right to the upper left: the rectangle is normalised.
    ZoomWindow(
        [&]
        {
            Send(QEvent::MouseButtonPress, to);
            Send(QEvent::MouseMove, (from + to) / 2, Qt::NoButton);
            Send(QEvent::MouseMove, from, Qt::NoButton);
            Send(QEvent::MouseButtonRelease, from);
        });
    const Window after = Shown();
    EXPECT_NEAR(after.dMinX, left, 1e-9 * (before.dMaxX - before.dMinX));
    EXPECT_NEAR(after.dMaxX, right, 1e-9 * (before.dMaxX - before.dMinX));
    EXPECT_NEAR(after.dMaxY, std::min(top, before.dMaxY), 1e-9 * (before.dMaxY - before.dMinY));
    EXPECT_NEAR(after.dMinY, std::max(bottom, before.dMinY), 1e-9 * (before.dMaxY - before.dMinY));
    EXPECT_DOUBLE_EQ(v.m_dScaleX, (after.dMaxX - after.dMinX) / 26000);
    EXPECT_FALSE(v.m_bDragging);

    // Escape, before or after the button went down, leaves the window.
    for (const bool bPressed : {false, true})
    {
        ZoomWindow(
            [&]
            {
                if (bPressed)
                    Send(QEvent::MouseButtonPress, from);
                QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
                QApplication::sendEvent(&View(), &escape);
            });
        const Window same = Shown();
        EXPECT_EQ(same.dMinX, after.dMinX);
        EXPECT_EQ(same.dMaxY, after.dMaxY);
    }

    // A rectangle wider than the graph is cut to the window: zooming only narrows.
    ZoomWindow(
        [&]
        {
            Send(QEvent::MouseButtonPress, QPoint(0, 0));
            Send(QEvent::MouseButtonRelease, QPoint(v.width() - 1, v.height() - 1));
        });
    const Window cut = Shown();
    EXPECT_EQ(cut.dMinX, after.dMinX);
    EXPECT_EQ(cut.dMaxX, after.dMaxX);
    EXPECT_EQ(cut.dMinY, after.dMinY);
    EXPECT_EQ(cut.dMaxY, after.dMaxY);
}

TEST_F(GraphInteraction, ZoomAllLeavesRoomAboveTheData)
{
    CalculateEverything();
    Show("Variogram");
    ASSERT_TRUE(Command(ID_ZOOM_ALL));
    const ProjectSettings& s = g_projectSettings;
    const Window all = Shown();
    EXPECT_LE(all.dMinX, s.m_dZoomMinX);
    EXPECT_GE(all.dMaxX, 1.05 * s.m_dZoomMaxX);
    EXPECT_GE(all.dMaxY, 1.05 * s.m_dZoomMaxY);
    double dStart = 0.0, dStep = 0.0;
    NiceScale(s.m_dZoomMinY, 1.05 * s.m_dZoomMaxY, 10, &dStart, &dStep);
    EXPECT_DOUBLE_EQ(all.dMaxY, dStart + 10 * dStep);

    // The cumulative-frequency diagram spans the probabilities 0.0001 to 0.9999.
    Show("Histogram", 1);
    ASSERT_TRUE(Command(ID_ZOOM_ALL));
    double dLow = 0.0, dHigh = 0.0;
    ProbabilityToNormalDeviate(0.0001, &dLow);
    ProbabilityToNormalDeviate(0.9999, &dHigh);
    EXPECT_DOUBLE_EQ(Shown().dMinX, dLow);
    EXPECT_DOUBLE_EQ(Shown().dMaxX, dHigh);
    EXPECT_DOUBLE_EQ(View().m_dMaxZoomOutX, dHigh - dLow);
}

TEST_F(GraphInteraction, DoubleClickReportsTheLagClassOrSampleUnderTheMouse)
{
    // Before the first draw there is no window to read a click in.
    EXPECT_TRUE(DoubleClick(QPoint(100, 100)).empty());

    CalculateEverything();
    g_projectSettings.m_bLegend = 1; // the frame ends higher: the click follows it
    Show("Variogram");
    const Direction& ns = g_projectSettings.m_aDirections[1];
    const DPoint3D& lag = ns.m_aGraphPoints[0][0][2];
    ASSERT_GT(ns.m_aNbPairs[2][0], 0);
    std::vector<CString> messages = DoubleClick(PixelOf(lag.m_dX, lag.m_dY));
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].str(),
              Printed("Direction: %s      Number of Pairs: %ld\nDistance: %.4lf   Gamma: %.4lf", "NS",
                      static_cast<long>(ns.m_aNbPairs[2][0]), lag.m_dX, lag.m_dY));
    EXPECT_EQ(ScriptedInteraction::Installed().Messages().back().nType & MB_ICONMASK, MB_ICONINFORMATION);

    // Where no direction shows a lag, nothing is shown.
    for (Direction& d : g_projectSettings.m_aDirections)
        d.m_aVisible[0] = FALSE;
    EXPECT_TRUE(DoubleClick(PixelOf(lag.m_dX, lag.m_dY)).empty());

    // The histogram class under the mouse, in the middle of the fourth class,
    // with the count of its composites: Cu from 0.95 to 2.15 in 15 classes of
    // 0.08, the fourth 1.19 .. 1.27, on both scales.
    AssayInfo& cu = g_projectSettings.m_aAssays[0];
    cu.m_dHistMinValue = 0.95;
    cu.m_dHistMaxValue = 2.15;
    cu.m_nNbClasses = 15;
    ASSERT_TRUE(Command(ID_HISTOGRAMS_CALCULATE));
    Show("Histogram");
    ASSERT_EQ(cu.m_nHistSamples, 100);
    messages = DoubleClick(PixelOf(0.95 + 3.5 * 0.08, 0.0));
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].str(), Printed("Class #: %d\n Number of Samples: %d\n Relative Freq: %.2f", 4,
                                         CuCompositesWithin(1.19, 1.27), cu.m_aClassFrequencies[3]));
    EXPECT_EQ(CuCompositesWithin(1.19, 1.27), 8);
    // The logarithmic classes span equal steps of ln Cu from ln 0.95 to ln 2.15.
    Frame().m_pDisplayCombo->setCurrentIndex(Frame().m_pDisplayCombo->findText("Logarithmic"));
    Frame().OnSelchangeVarioCombo();
    Draw(View().width(), View().height());
    const double dLogLow = std::log(0.95);
    const double dLogWidth = (std::log(2.15) - dLogLow) / 15;
    messages = DoubleClick(PixelOf(dLogLow + 7.5 * dLogWidth, 0.0));
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].str(), Printed("Class #: %d\n Number of Samples: %d\n Relative Freq: %.2f", 8,
                                         CuCompositesWithin(std::exp(dLogLow + 7 * dLogWidth),
                                                            std::exp(dLogLow + 8 * dLogWidth)),
                                         cu.m_aLogClassFrequencies[7]));

    // The scattergram sample nearest to the mouse.
    Show("Scattergram");
    const Composite& sample = g_compositeSet.m_aComposites[37];
    messages = DoubleClick(PixelOf(sample.m_aValues[0], sample.m_aValues[1]));
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].str(),
              Printed("  Sample : %s\n  %s : %.4f\n  %s : %.4f", sample.m_strName.GetString(), "Cu",
                      sample.m_aValues[0], "Au", sample.m_aValues[1]));

    // On two logarithmic axes the click is read through the decades of the zoom extents.
    Show("Scattergram", 3);
    const ProjectSettings& s = g_projectSettings;
    const auto decades = [](double dValue, double dMin, double dMax)
    {
        const double dLow = std::log10(std::max(dMin, 0.001));
        return (std::log10(dValue) - dLow) / (std::log10(std::max(dMax, 0.01)) - dLow);
    };
    const CVeltrixView& v = View();
    const double lx = v.m_nOriginX + 26000 * decades(sample.m_aValues[0], s.m_dZoomMinX, s.m_dZoomMaxX);
    const double ly =
        v.m_nOriginY - (v.m_nOriginY - 2000) * decades(sample.m_aValues[1], s.m_dZoomMinY, s.m_dZoomMaxY);
    messages = DoubleClick(QPoint(static_cast<int>(std::lround(lx * v.width() / 32000.0)),
                                  static_cast<int>(std::lround(ly * v.height() / 32000.0))));
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_NE(messages[0].str().find(sample.m_strName.str()), std::string::npos) << messages[0].str();

    // The cumulative-frequency diagram reports nothing.
    Show("Histogram", 1);
    EXPECT_TRUE(DoubleClick(QPoint(View().width() / 2, View().height() / 2)).empty());
}

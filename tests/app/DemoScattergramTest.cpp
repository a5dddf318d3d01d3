// The demo project's scattergram of Cu against Au over the view's window: that
// is the assays' scattergram limits, the data's extremes, so that the samples
// with the largest Cu and the largest Au lie on its edges.
#include "app/CMainFrame.h"
#include "app/CVeltrixApp.h"
#include "app/Resource.h"
#include "data/CompositeSet.h"
#include "data/ProjectSettings.h"
#include "platform/core/CDC.h"
#include "platform/core/RecordingBackend.h"
#include "statistics/CorrelationSettings.h"
#include "support/app/RunningMainWindow.h"
#include "view/CVeltrixView.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace
{
class DemoScattergram : public RunningMainWindow
{
protected:
    void OpenDemoProject() const
    {
        ASSERT_NE(
            theApp.OpenDocumentFile(CString(std::string(VELTRIX_FIXTURES) + "/../../examples/demo.vtd")),
            nullptr);
    }

    // Where the view puts the marker of a sample: the centre of its glyph.
    POINT MarkerAt(double dCu, double dAu) const
    {
        const CVeltrixView& view = View();
        return {static_cast<LONG>(std::lround(view.m_nOriginX + (dCu - view.m_dMinViewX) / view.m_dScaleX)),
                static_cast<LONG>(std::lround(view.m_nOriginY - (dAu - view.m_dMinViewY) / view.m_dScaleY))};
    }

    // The composite with the largest value of the assay.
    static const Composite& LargestOf(int nAssay)
    {
        const CArray<Composite, Composite>& composites = g_compositeSet.m_aComposites;
        return *std::max_element(composites.begin(), composites.end(),
                                 [nAssay](const Composite& a, const Composite& b)
                                 { return a.m_aValues[nAssay] < b.m_aValues[nAssay]; });
    }
};
} // namespace

TEST_F(DemoScattergram, DrawsEveryPairAmongThemTheSamplesWithTheLargestCuAndAu)
{
    OpenDemoProject();
    ASSERT_EQ(g_compositeSet.m_nNbComposites, 2880);
    ASSERT_GE(g_correlationSettings.m_aCorrelations.GetSize(), 1);
    const Correlation& scattergram = g_correlationSettings.m_aCorrelations[0];
    ASSERT_EQ(g_projectSettings.m_aAssays[scattergram.m_nAssayX].m_strName, "Cu");
    ASSERT_EQ(g_projectSettings.m_aAssays[scattergram.m_nAssayY].m_strName, "Au");
    ASSERT_TRUE(Command(ID_CORRELOGRAMS_CALCULATE));
    ASSERT_EQ(g_projectSettings.m_nGraphKind, 2);
    g_projectSettings.m_nActiveItem = kScatXY; // Cu <=> Au

    // The view settles its window as it draws; the scattergram is then drawn
    // over that window in logical units.
    Draw();
    const CVeltrixView& view = View();
    RecordingBackend drawn;
    CDC dc(drawn);
    g_correlationSettings.DrawActiveCorrelation(
        &dc, view.m_dMinViewX, view.m_dMinViewY, view.m_dMaxViewX, view.m_dMaxViewY, view.m_dScaleX,
        view.m_dScaleY, view.m_nOriginX, view.m_nOriginY, g_projectSettings, g_compositeSet);
    std::vector<POINT> centres;
    for (const DrawOp& op : drawn.OpsOfKind(DrawOpKind::Marker))
        centres.push_back(op.aPoints[0]);
    EXPECT_EQ(centres.size(), 2880u);

    const Composite& largestCu = LargestOf(0);
    const Composite& largestAu = LargestOf(1);
    EXPECT_NEAR(largestCu.m_aValues[0], 6.8885, 5e-5);
    EXPECT_NEAR(largestCu.m_aValues[1], 1.5950, 5e-5);
    EXPECT_NEAR(largestAu.m_aValues[0], 2.2967, 5e-5);
    EXPECT_NEAR(largestAu.m_aValues[1], 1.9957, 5e-5);
    for (const Composite* pExtreme : {&largestCu, &largestAu})
    {
        const POINT expected = MarkerAt(pExtreme->m_aValues[0], pExtreme->m_aValues[1]);
        EXPECT_NE(std::find(centres.begin(), centres.end(), expected), centres.end())
            << pExtreme->m_strName.GetString() << " at " << expected.x << ", " << expected.y;
    }
    // They lie on the window's right and top edges.
    EXPECT_EQ(MarkerAt(largestCu.m_aValues[0], 0.0).x, View().m_nOriginX + 26000);
    EXPECT_EQ(MarkerAt(0.0, largestAu.m_aValues[1]).y, 2000);
}

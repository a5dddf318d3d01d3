// The window a Zoom Window rectangle gives each kind of graph.
#include "statistics/GraphZoom.h"

#include "data/NumericHelpers.h"
#include "data/ProjectSettings.h"
#include "statistics/CorrelationSettings.h"

#include <gtest/gtest.h>

namespace
{
class GraphZoomTest : public testing::Test
{
protected:
    void SetUp() override
    {
        for (int a = 0; a < 2; ++a)
            settings.m_aAssays.Add(AssayInfo());
        settings.m_nNbAssays = 2;
        AssayInfo& x = settings.m_aAssays[0];
        x.m_dScatMinValue = 0.0;
        x.m_dScatMaxValue = 50.0;
        x.m_dCumGraphMaxY[0] = 7.5;
        x.m_dCumGraphMaxY[1] = 10.0;
        x.m_dHistGraphMaxY[0] = 0.2; // a frequency: no bound of the cumulative values
        AssayInfo& y = settings.m_aAssays[1];
        y.m_dScatMinValue = -2.0;
        y.m_dScatMaxValue = 4.0;
        Correlation scattergram;
        scattergram.m_nAssayX = 0;
        scattergram.m_nAssayY = 1;
        scattergrams.m_aCorrelations.Add(scattergram);
    }

    GraphWindow Zoom(int nKind, int nItem, const DataRectangle& r, int nScale = 0)
    {
        settings.m_nGraphKind = nKind;
        settings.m_nActiveItem = nItem;
        settings.m_nHistogramScale = nScale;
        return ZoomedWindow(settings, scattergrams, current, r);
    }

    ProjectSettings settings;
    CorrelationSettings scattergrams;
    const GraphWindow current{10.0, 1.0, 90.0, 9.0};
};

void ExpectWindow(const GraphWindow& w, double dMinX, double dMinY, double dMaxX, double dMaxY)
{
    EXPECT_DOUBLE_EQ(w.dMinX, dMinX);
    EXPECT_DOUBLE_EQ(w.dMinY, dMinY);
    EXPECT_DOUBLE_EQ(w.dMaxX, dMaxX);
    EXPECT_DOUBLE_EQ(w.dMaxY, dMaxY);
}
} // namespace

TEST_F(GraphZoomTest, VariogramAndHistogramOnlyNarrowTheWindow)
{
    const DataRectangle inside{20.0, 40.0, 6.0, 2.0};
    const DataRectangle wider{0.0, 120.0, 15.0, -3.0};
    for (const auto& [nKind, nItem] : {std::pair{0, 0}, std::pair{1, 2}})
    {
        SCOPED_TRACE(nKind);
        ExpectWindow(Zoom(nKind, nItem, inside), 20.0, 2.0, 40.0, 6.0);
        ExpectWindow(Zoom(nKind, nItem, wider), 10.0, 1.0, 90.0, 9.0);
    }
    // A rectangle of no width leaves an empty window, which the next draw replaces.
    const GraphWindow flat = Zoom(0, 0, DataRectangle{30.0, 30.0, 6.0, 2.0});
    EXPECT_FALSE(flat.dMaxX - flat.dMinX > 0.0);
}

TEST_F(GraphZoomTest, CumulativeFrequencyStaysWithinTheProbabilitiesAndTheDiagramsValues)
{
    double dLowest = 0.0;
    double dHighest = 0.0;
    ProbabilityToNormalDeviate(0.0001, &dLowest);
    ProbabilityToNormalDeviate(0.9999, &dHighest);
    ASSERT_LT(dLowest, -3.5);
    ASSERT_GT(dHighest, 3.5);
    const DataRectangle wide{-9.0, 9.0, 30.0, -1.0};
    ExpectWindow(Zoom(1, 1, wide), dLowest, 0.0, dHighest, 7.5);
    ExpectWindow(Zoom(1, 1, wide, 1), dLowest, 0.0, dHighest, 10.0);
    ExpectWindow(Zoom(1, 1, DataRectangle{-1.0, 1.5, 5.0, 2.0}), -1.0, 2.0, 1.5, 5.0);
    // An assay or scale the records do not hold keeps the window.
    ExpectWindow(Zoom(1, 5, wide), 10.0, 1.0, 90.0, 9.0);
    ExpectWindow(Zoom(1, 1, wide, 2), 10.0, 1.0, 90.0, 9.0);
}

TEST_F(GraphZoomTest, ScattergramStaysWithinItsVariablesLimits)
{
    const DataRectangle wide{-10.0, 100.0, 10.0, -10.0};
    const struct
    {
        int nVariant;
        double dMinX;
        double dMinY;
    } cases[] = {{0, 0.0, -2.0}, {1, 0.0, 0.001}, {2, 0.001, -2.0}, {3, 0.001, 0.001}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.nVariant);
        ExpectWindow(Zoom(2, c.nVariant, wide), c.dMinX, c.dMinY, 50.0, 4.0);
    }
    ExpectWindow(Zoom(2, 1, DataRectangle{5.0, 6.0, 3.0, 1.0}), 5.0, 1.0, 6.0, 3.0);
    ExpectWindow(Zoom(2, 4, wide), 10.0, 1.0, 90.0, 9.0); // no second scattergram
}

TEST_F(GraphZoomTest, NoGraphKeepsTheWindow)
{
    ExpectWindow(Zoom(3, 0, DataRectangle{20.0, 40.0, 6.0, 2.0}), 10.0, 1.0, 90.0, 9.0);
}

// The model curve on the recording back-end and the goodness of fit, against
// the structures' forms and the fit's weights worked out by hand.
#include "data/Variogram.h"

#include "data/ProjectSettings.h"
#include "platform/core/CDC.h"
#include "platform/core/RecordingBackend.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <vector>

namespace
{
constexpr LONG kOriginX = 4000;
constexpr LONG kOriginY = 28000;
// 100 logical units per unit of distance, 10000 per unit of variogram value.
constexpr double kScaleX = 0.01;
constexpr double kScaleY = 0.0001;

LONG LogicalX(double x, double dMinViewX = 0.0)
{
    return static_cast<LONG>(std::lround(kOriginX + (x - dMinViewX) * 100.0));
}

LONG LogicalY(double y)
{
    return static_cast<LONG>(std::lround(kOriginY - y * 10000.0));
}

VariogramComponent Structure(LONG nType, double dSill, double dRangeMax, double dRangeInt, double dRangeMin)
{
    VariogramComponent c;
    c.m_nType = nType;
    c.m_dSill = dSill;
    c.m_dRangeMax = dRangeMax;
    c.m_dRangeInt = dRangeInt;
    c.m_dRangeMin = dRangeMin;
    c.m_dAzimuth = 90.0;     // unrotated
    c.UpdateDerivedFields(); // as the windows make it
    return c;
}

// Spherical with nugget 0.2, sill 1 and range 100 in every direction.
Variogram NuggetAndSpherical()
{
    Variogram model;
    model.m_aComponents.Add(Structure(VariogramStructure::Nugget, 0.2, 0.0, 0.0, 0.0));
    model.m_aComponents.Add(Structure(VariogramStructure::Spherical, 1.0, 100.0, 100.0, 100.0));
    return model;
}

double NuggetAndSphericalAt(double h)
{
    if (h >= 100.0)
        return 1.2;
    const double r = h / 100.0;
    return 0.2 + 1.5 * r - 0.5 * r * r * r;
}

// A direction of the first of two assays, shown with its points ready.
Direction& AddShownDirection(double dAzimuth, COLORREF crColour, LONG nLineType = 0)
{
    Direction d(2);
    d.m_dAzimuth = dAzimuth;
    d.m_dTolerance = 20.0;
    d.m_bGraphPointsReady = 1;
    d.m_aVisible[0] = 1;
    d.m_aColour[0] = crColour;
    d.m_aLineType[0] = nLineType;
    g_projectSettings.m_aDirections.Add(d);
    g_projectSettings.m_nNbDirections = static_cast<int>(g_projectSettings.m_aDirections.GetSize());
    g_projectSettings.m_nActiveItem = 0;
    return g_projectSettings.m_aDirections[g_projectSettings.m_aDirections.GetUpperBound()];
}

struct View
{
    double dMinX = 0.0, dMinY = 0.0, dMaxX = 240.0, dMaxY = 2.0;
};

int Draw(Variogram& model, RecordingBackend& rec, const View& view = View(), double dMaxZoomOutX = 240.0)
{
    CDC dc(rec);
    return model.DrawLine(&dc, view.dMinX, view.dMinY, view.dMaxX, view.dMaxY, dMaxZoomOutX, kScaleX, kScaleY,
                          kOriginX, kOriginY, g_projectSettings);
}
} // namespace

TEST(VariogramModelCurve, RisesFromTheNuggetAndIsFlatFromTheRangeInOneHundredAndTwentySteps)
{
    AddShownDirection(0.0, RGB(0, 90, 0), 2);
    Variogram model = NuggetAndSpherical();
    RecordingBackend rec;
    EXPECT_EQ(Draw(model, rec), 1);

    const std::vector<DrawOp> lines = rec.OpsOfKind(DrawOpKind::Line);
    ASSERT_EQ(lines.size(), 120u);
    for (int i = 1; i <= 120; ++i)
    {
        SCOPED_TRACE(i);
        const DrawOp& op = lines[static_cast<size_t>(i - 1)];
        // Steps of 240 / 120 = 2; the first starts at the nugget's height.
        const double x1 = 2.0 * (i - 1);
        const double y1 = i == 1 ? 0.2 : NuggetAndSphericalAt(x1);
        EXPECT_EQ(op.aPoints[0], (POINT{LogicalX(x1), LogicalY(y1)}));
        EXPECT_EQ(op.aPoints[1], (POINT{LogicalX(2.0 * i), LogicalY(NuggetAndSphericalAt(2.0 * i))}));
        EXPECT_EQ(op.state.pen.nStyle, PS_DOT);
        EXPECT_EQ(op.state.pen.crColor, RGB(0, 90, 0));
    }
    // Flat at 1.2 from the 50th step, at distance 100.
    EXPECT_EQ(lines[49].aPoints[1].y, LogicalY(1.2));
    EXPECT_NE(lines[48].aPoints[0].y, LogicalY(1.2));
}

TEST(VariogramModelCurve, ZoomingKeepsTheSampledDistancesAndDrawsOnlyTheVisiblePart)
{
    AddShownDirection(0.0, RGB(0, 0, 0));
    Variogram model = NuggetAndSpherical();
    RecordingBackend rec;
    View view;
    view.dMinX = 31.0;
    view.dMaxX = 41.0;
    Draw(model, rec, view);
    const std::vector<DrawOp> lines = rec.OpsOfKind(DrawOpKind::Line);
    // Steps 30-32, 32-34, ..., 40-42, cut at 31 and 41.
    ASSERT_EQ(lines.size(), 6u);
    EXPECT_EQ(lines[0].aPoints[0].x, LogicalX(31.0, 31.0));
    EXPECT_EQ(lines[0].aPoints[1], (POINT{LogicalX(32.0, 31.0), LogicalY(NuggetAndSphericalAt(32.0))}));
    EXPECT_EQ(lines[1].aPoints[1].x, LogicalX(34.0, 31.0));
    EXPECT_EQ(lines[5].aPoints[1].x, LogicalX(41.0, 31.0));
}

TEST(VariogramModelCurve, EachShownDirectionGetsItsOwnCurveColourAndStyle)
{
    // Longest range 100 along X (east), half of it along Y (north).
    Variogram model;
    model.m_aComponents.Add(Structure(VariogramStructure::Spherical, 1.0, 100.0, 50.0, 100.0));
    AddShownDirection(90.0, RGB(255, 0, 0), 0);
    AddShownDirection(0.0, RGB(0, 0, 255), 5);
    Direction& hidden = AddShownDirection(45.0, RGB(9, 9, 9));
    hidden.m_aVisible[0] = 0;
    RecordingBackend rec;
    Draw(model, rec, View(), 120.0); // steps of 1

    const std::vector<DrawOp> lines = rec.OpsOfKind(DrawOpKind::Line);
    ASSERT_EQ(lines.size(), 240u);
    // At distance 50 the east curve is at 0.6875, the north one at its sill.
    EXPECT_EQ(lines[49].aPoints[1], (POINT{LogicalX(50.0), LogicalY(0.6875)}));
    EXPECT_EQ(lines[169].aPoints[1], (POINT{LogicalX(50.0), LogicalY(1.0)}));
    EXPECT_EQ(lines[0].state.pen.crColor, RGB(255, 0, 0));
    EXPECT_EQ(lines[0].state.pen.nStyle, PS_SOLID);
    EXPECT_EQ(lines[120].state.pen.crColor, RGB(0, 0, 255));
    EXPECT_EQ(lines[120].state.pen.nStyle, PS_NULL);
}

TEST(VariogramModelCurve, DrawingReadsTheDerivedFieldsAndWritesNone)
{
    AddShownDirection(0.0, RGB(0, 0, 0));
    // Derived fields that disagree with the ranges and angles: a spherical of
    // range 100 along north whose factor says 2 for the second axis, and an
    // unrotated one left holding a matrix.
    VariogramComponent stale = Structure(VariogramStructure::Spherical, 1.0, 100.0, 100.0, 100.0);
    stale.m_dRatioInt = 2.0;
    stale.m_dRatioMin = 3.0;
    stale.m_dInvRangeMax = 5.0;
    stale.m_bRotated = 1;
    const double swapXAndZ[3][3] = {{0.0, 0.0, 1.0}, {0.0, 1.0, 0.0}, {1.0, 0.0, 0.0}};
    std::memcpy(stale.m_dMatrix, swapXAndZ, sizeof swapXAndZ);
    Variogram model;
    model.m_aComponents.Add(Structure(VariogramStructure::Nugget, 0.2, 0.0, 0.0, 0.0));
    model.m_aComponents[0].m_dRatioInt = 7.0;
    model.m_aComponents[0].m_bRotated = 1;
    model.m_aComponents.Add(stale);
    const std::vector<unsigned char> before(
        reinterpret_cast<const unsigned char*>(model.m_aComponents.GetData()),
        reinterpret_cast<const unsigned char*>(model.m_aComponents.GetData() +
                                               model.m_aComponents.GetSize()));
    RecordingBackend rec;
    ASSERT_EQ(Draw(model, rec), 1);

    const std::vector<unsigned char> after(
        reinterpret_cast<const unsigned char*>(model.m_aComponents.GetData()),
        reinterpret_cast<const unsigned char*>(model.m_aComponents.GetData() +
                                               model.m_aComponents.GetSize()));
    EXPECT_EQ(after, before);
    // Along north the lag (0, h, 0) keeps its y through the stored matrix and
    // is stretched by the stored factor 2: the curve reaches the sill at 50, not 100.
    const std::vector<DrawOp> lines = rec.OpsOfKind(DrawOpKind::Line);
    ASSERT_EQ(lines.size(), 120u);
    EXPECT_EQ(lines[24].aPoints[1], (POINT{LogicalX(50.0), LogicalY(1.2)}));
}

TEST(VariogramModelCurve, DrawsNothingWithoutStructuresOrForDirectionsThatShowNothing)
{
    Variogram empty;
    empty.m_dFit = 0.5;
    AddShownDirection(0.0, RGB(0, 0, 0));
    RecordingBackend rec;
    EXPECT_EQ(Draw(empty, rec), 0);
    EXPECT_TRUE(rec.Ops().empty());
    EXPECT_EQ(empty.m_dFit, 0.5);

    const struct
    {
        const char* pszCase;
        void (*change)(Direction&);
    } cases[] = {
        {"hidden", [](Direction& d) { d.m_aVisible[0] = 0; }},
        {"points not ready", [](Direction& d) { d.m_bGraphPointsReady = 0; }},
        {"assay beyond the direction's", [](Direction&) { g_projectSettings.m_nActiveItem = 2; }},
        {"line type beyond the list", [](Direction& d) { d.m_aLineType[0] = 6; }},
        {"beyond the directions in use", [](Direction&) { g_projectSettings.m_nNbDirections = 0; }},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.pszCase);
        g_projectSettings.m_aDirections.RemoveAll();
        c.change(AddShownDirection(0.0, RGB(0, 0, 0)));
        Variogram model = NuggetAndSpherical();
        rec.Clear();
        EXPECT_EQ(Draw(model, rec), 1);
        EXPECT_TRUE(rec.Ops().empty());
    }
}

// --- Fit ---

namespace
{
// An east direction of tolerance dTolerance whose assay 0 of kind nKind has
// two lags: 4 pairs at distance 10 with value 0.5, 2 pairs at 20 with 0.6.
Direction& AddFittedDirection(double dTolerance, int nKind = 0, double dSecondValue = 0.6)
{
    Direction& d = AddShownDirection(90.0, RGB(0, 0, 0));
    d.m_dTolerance = dTolerance;
    d.m_nNbLags = 2;
    d.SizeTables(2, 2);
    Direction::KindTables tables = d.Kind(nKind);
    tables.aNbPairs[0][0] = 4;
    tables.aDistance[0][0] = 10.0;
    tables.aVariogram[0][0] = 0.5;
    tables.aNbPairs[1][0] = 2;
    tables.aDistance[1][0] = 20.0;
    tables.aVariogram[1][0] = dSecondValue;
    return d;
}

// Spherical of sill 1 and range 40: 0.3671875 at 10, 0.6875 at 20.
Variogram FittedModel()
{
    Variogram model;
    model.m_aComponents.Add(Structure(VariogramStructure::Spherical, 1.0, 40.0, 40.0, 40.0));
    model.m_aComponents[0].UpdateAnisotropyRatios();
    model.m_dFit = 0.75;
    return model;
}

// |0.5 - 0.3671875| x 4 / 100 + |0.6 - 0.6875| x 2 / 400 over 4 / 100 + 2 / 400.
constexpr double kHandFit = (0.1328125 * 4 / 100 + 0.0875 * 2 / 400) / (4.0 / 100 + 2.0 / 400);
} // namespace

TEST(VariogramFit, WeighsEachLagByItsPairsOverItsSquaredDistance)
{
    AddFittedDirection(20.0);
    Variogram model = FittedModel();
    EXPECT_DOUBLE_EQ(model.CalculateVariogramFit(g_projectSettings), kHandFit);
    EXPECT_DOUBLE_EQ(model.m_dFit, kHandFit);
    EXPECT_EQ(model.m_dPreviousFit, 0.75);
}

TEST(VariogramFit, ADirectionOfNinetyDegreesCountsAndAWiderOneDoesNot)
{
    AddFittedDirection(20.0);
    // The same lags with the second one far off the model.
    Direction& wide = AddFittedDirection(90.5, 0, 5.0);
    Variogram model = FittedModel();
    EXPECT_DOUBLE_EQ(model.CalculateVariogramFit(g_projectSettings), kHandFit);

    wide.m_dTolerance = 90.0;
    const double dBoth =
        (2 * (0.1328125 * 4 / 100) + (0.0875 + 4.3125) * 2 / 400) / (2 * (4.0 / 100 + 2.0 / 400));
    EXPECT_DOUBLE_EQ(model.CalculateVariogramFit(g_projectSettings), dBoth);
}

TEST(VariogramFit, TakesTheTablesOfTheGraphsKind)
{
    AddFittedDirection(20.0, 1);
    g_projectSettings.m_nVariogramType = 1;
    Variogram model = FittedModel();
    EXPECT_DOUBLE_EQ(model.CalculateVariogramFit(g_projectSettings), kHandFit);
    g_projectSettings.m_nVariogramType = 2;
    EXPECT_EQ(model.CalculateVariogramFit(g_projectSettings), -1.0);
    EXPECT_DOUBLE_EQ(model.m_dPreviousFit, kHandFit);
}

TEST(VariogramFit, WithoutALagToWeighItIsMinusOneAndNeverNaN)
{
    const struct
    {
        const char* pszCase;
        void (*change)(Direction&);
    } cases[] = {
        {"no pairs", [](Direction& d) { d.m_aNbPairs[0][0] = d.m_aNbPairs[1][0] = 0; }},
        {"pairs at no distance", [](Direction& d) { d.m_aDistance[0][0] = d.m_aDistance[1][0] = 0.0; }},
        {"kind beyond the four", [](Direction&) { g_projectSettings.m_nVariogramType = 4; }},
        {"assay beyond the tables", [](Direction&) { g_projectSettings.m_nActiveItem = 2; }},
        {"lags beyond the tables", [](Direction& d) { d.SizeTables(0, 2); }},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.pszCase);
        g_projectSettings.m_aDirections.RemoveAll();
        g_projectSettings.m_nVariogramType = 0;
        c.change(AddFittedDirection(20.0));
        Variogram model = FittedModel();
        EXPECT_EQ(model.CalculateVariogramFit(g_projectSettings), -1.0);
        EXPECT_EQ(model.m_dPreviousFit, 0.75);
    }

    // A lag at no distance is left out and the other still counts.
    g_projectSettings.m_aDirections.RemoveAll();
    AddFittedDirection(20.0).m_aDistance[1][0] = 0.0;
    Variogram model = FittedModel();
    EXPECT_DOUBLE_EQ(model.CalculateVariogramFit(g_projectSettings), 0.1328125);
}

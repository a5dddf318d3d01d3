#include "dialogs/analysis/CGraphExtentsDialog.h"

#include "data/NumericHelpers.h"
#include "data/ProjectSettings.h"
#include "platform/core/MessageBox.h"
#include "statistics/CorrelationSettings.h"
#include "support/GraphToolWindowTest.h"
#include "support/platform/ScriptedInteraction.h"

#include <gtest/gtest.h>

#include <QLineEdit>
#include <QPushButton>

#include <cmath>
#include <memory>

namespace
{
using Dialog = CGraphExtentsDialog;
constexpr double e = 1e-6;

double Deviate(double p)
{
    double z = 0.0;
    ProbabilityToNormalDeviate(p, &z);
    return z;
}

// Two assays; one scattergram of assay 1 against assay 0.
class ExtentsDialog : public GraphToolWindowTest<Dialog>
{
protected:
    void SetUp() override
    {
        ProjectSettings& s = g_projectSettings;
        s.m_nNbAssays = 2;
        s.m_aAssays.SetSize(2);
        s.m_dZoomMinX = 1.0;
        s.m_dZoomMaxX = 2.0;
        s.m_dZoomMinY = 3.0;
        s.m_dZoomMaxY = 4.0;
        Correlation correlation;
        correlation.m_nAssayX = 1;
        correlation.m_nAssayY = 0;
        g_correlationSettings.m_aCorrelations.Add(correlation);
        g_correlationSettings.m_nNbCorrelations = 1;
    }

    Dialog& Open(int nGraphKind, int nItem, int nScaleOrType = 0)
    {
        ProjectSettings& s = g_projectSettings;
        s.m_nGraphKind = nGraphKind;
        s.m_nActiveItem = nItem;
        s.m_nVariogramType = nGraphKind == 0 ? nScaleOrType : 0;
        s.m_nHistogramScale = nGraphKind == 1 ? nScaleOrType : 0;
        s.m_bExtentsDialogOpen = 1;
        return OpenWindow();
    }

    QLineEdit& Edit(int nID) { return Item<QLineEdit>(nID); }
    void Type(double dMinX, double dMaxX, double dMinY, double dMaxY)
    {
        Edit(Dialog::IDC_MIN_X).setText(QString::number(dMinX, 'g', 15));
        Edit(Dialog::IDC_MAX_X).setText(QString::number(dMaxX, 'g', 15));
        Edit(Dialog::IDC_MIN_Y).setText(QString::number(dMinY, 'g', 15));
        Edit(Dialog::IDC_MAX_Y).setText(QString::number(dMaxY, 'g', 15));
    }
    void Press(int nID) { qobject_cast<QPushButton*>(m_pDialog->GetDlgItem(nID))->click(); }

    static void ExpectZoom(double dMinX, double dMaxX, double dMinY, double dMaxY)
    {
        const ProjectSettings& s = g_projectSettings;
        EXPECT_DOUBLE_EQ(s.m_dZoomMinX, dMinX);
        EXPECT_DOUBLE_EQ(s.m_dZoomMaxX, dMaxX);
        EXPECT_DOUBLE_EQ(s.m_dZoomMinY, dMinY);
        EXPECT_DOUBLE_EQ(s.m_dZoomMaxY, dMaxY);
    }

    static AssayInfo& Assay(int n) { return g_projectSettings.m_aAssays[n]; }
    static double* Extents() { return g_correlationSettings.m_aCorrelations[0].m_dExtents; }
};
} // namespace

TEST_F(ExtentsDialog, ShowingLoadsTheZoomWindowInTheGraphsUnits)
{
    g_projectSettings.m_dZoomMinX = 1.23456789;
    Open(2, 0);
    EXPECT_EQ(Edit(Dialog::IDC_MIN_X).text(), "1.2345"); // rounded down to 4 decimals
    EXPECT_EQ(Edit(Dialog::IDC_MAX_Y).text(), "4");

    // The logarithmic histogram shows values of its natural-logarithm axis.
    m_pDialog.reset();
    g_projectSettings.m_dZoomMinX = std::log(0.5);
    g_projectSettings.m_dZoomMaxX = std::log(200.0);
    Open(1, 2, 1);
    // e^ln(v) may land a hair below v, which rounding down takes one step lower.
    EXPECT_NEAR(m_pDialog->m_dMinX, 0.5, 1.0001e-4);
    EXPECT_LE(m_pDialog->m_dMinX, 0.5);
    EXPECT_NEAR(m_pDialog->m_dMaxX, 200.0, 1.0001e-4);

    // The cumulative-frequency graph shows its probabilities in percent.
    m_pDialog.reset();
    g_projectSettings.m_dZoomMinY = 0.0;
    Open(1, 3, 1);
    EXPECT_EQ(m_pDialog->m_dMinX, 0.01);
    EXPECT_EQ(m_pDialog->m_dMaxX, 99.99);
    EXPECT_EQ(m_pDialog->m_dMinY, 0.001);
}

TEST_F(ExtentsDialog, ApplyStoresTheTypedLimitsAndOrdersTheZoomWindow)
{
    Open(0, 1, 2); // relative variogram of assay 1: slot 1
    Type(5, 5, 0, 2.5);
    Press(Dialog::IDC_APPLY);
    EXPECT_EQ(Assay(1).m_dVarioGraphMinX[1], 5.0);
    EXPECT_EQ(Assay(1).m_dVarioGraphMaxX[1], 5.0);
    EXPECT_EQ(Assay(1).m_dVarioGraphMaxY[1], 2.5);
    ExpectZoom(5, 5 + e, 0, 2.5);
    EXPECT_EQ(g_projectSettings.m_bUpdateZoomLevel, 1);
    EXPECT_EQ(m_nRedraws, 1);

    // A logarithmic X axis of a scattergram (variant 2): its pair goes to the
    // logarithmic set, the linear Y pair to the linear set, both as typed.
    m_pDialog.reset();
    Open(2, 2);
    Type(10, 5, 1, 7);
    Press(Dialog::IDC_APPLY);
    const double* x = Extents();
    EXPECT_EQ(x[4], 5.0);  // logarithmic maximum X
    EXPECT_EQ(x[6], 10.0); // logarithmic minimum X
    EXPECT_EQ(x[1], 7.0);  // linear maximum Y
    EXPECT_EQ(x[3], 1.0);  // linear minimum Y
    EXPECT_EQ(x[0], 100.0);
    ExpectZoom(5 + e, 10 + e, 1, 7);
}

TEST_F(ExtentsDialog, ApplyOnTheHistogramGraphsClampsToTheirAxes)
{
    Open(1, 3, 0); // cumulative frequency of assay 1, regular scale
    Type(0, 100, 0.5, 9);
    Press(Dialog::IDC_APPLY);
    EXPECT_EQ(Assay(1).m_dCumGraphMinX[0], 0.01);
    EXPECT_EQ(Assay(1).m_dCumGraphMaxX[0], 99.99);
    EXPECT_EQ(Assay(1).m_dCumGraphMaxY[0], 9.0);
    ExpectZoom(Deviate(0.0001), Deviate(0.9999), 0.5, 9);
    // The typed text stays in place.
    EXPECT_EQ(Edit(Dialog::IDC_MIN_X).text(), "0");

    m_pDialog.reset();
    g_projectSettings.m_dZoomMinX = 1.0;
    Open(1, 0, 1); // logarithmic histogram of assay 0
    Type(0, 0.005, 0, 0.3);
    Press(Dialog::IDC_APPLY);
    EXPECT_DOUBLE_EQ(Assay(0).m_dHistGraphMinX[1], std::log(0.001));
    EXPECT_DOUBLE_EQ(Assay(0).m_dHistGraphMaxX[1], std::log(0.01));
    EXPECT_EQ(Assay(0).m_dHistGraphMaxY[1], 0.3);
    EXPECT_EQ(g_projectSettings.m_dZoomMinX, 1.0); // the histogram's zoom comes from its stored window
    EXPECT_EQ(g_projectSettings.m_bUpdateZoomLevel, 1);
}

TEST_F(ExtentsDialog, AValueThatIsNoNumberStopsEitherButtonAndAppliesNothing)
{
    ScriptedInteraction& ui = ScriptedInteraction::Installed();
    Open(0, 0, 0);
    const AssayInfo before = Assay(0);
    for (int nButton : {Dialog::IDC_APPLY, Dialog::IDC_RESET})
    {
        Type(1, 2, 3, 4);
        Edit(Dialog::IDC_MIN_Y).setText("abc");
        Press(nButton);
    }
    ASSERT_EQ(ui.Messages().size(), 2u);
    EXPECT_EQ(ui.Messages()[0].strText, "Please enter a number.");
    EXPECT_TRUE(static_cast<const AssayInfoScalars&>(Assay(0)) == before);
    ExpectZoom(1, 2, 3, 4);
    EXPECT_EQ(g_projectSettings.m_bUpdateZoomLevel, 0);
    EXPECT_EQ(g_projectSettings.m_bZoomExtentsValid, 0);
    EXPECT_EQ(m_nRedraws, 0);
}

TEST_F(ExtentsDialog, ResetOfAVariogramReadsTheDirectionsPointsWhenTheKindWasComputed)
{
    ProjectSettings& s = g_projectSettings;
    for (LONG nLags : {4, 6})
    {
        Direction direction(2);
        direction.m_nNbLags = nLags;
        direction.m_dLag = 12.5;
        direction.m_aGraphPoints.SetSize(Direction::kNbKinds);
        for (auto& assays : direction.m_aGraphPoints)
            assays.SetSize(2);
        // Logarithmic kind, assay 1: three points held, whatever the number of lags.
        for (double y : {0.2, 0.71234567, 0.5})
            direction.m_aGraphPoints[1][1].Add(DPoint3D(1, y * nLags / 4, 0));
        s.m_aDirections.Add(direction);
    }
    s.m_nNbDirections = 2;
    s.m_bZoomExtentsValid = 1;
    Open(0, 1, 1); // slot 2
    Press(Dialog::IDC_RESET);
    EXPECT_EQ(Assay(1).m_dVarioGraphMaxX[2], 75.0);
    EXPECT_DOUBLE_EQ(Assay(1).m_dVarioGraphMaxY[2], 0.71234567 * 6 / 4);
    EXPECT_EQ(Edit(Dialog::IDC_MAX_Y).text(), "1.0685"); // 1.068518505 rounded down
    ExpectZoom(0, 75, 0, 1.0685);
    EXPECT_EQ(s.m_bZoomExtentsValid, 0);
    EXPECT_EQ(m_nRedraws, 1);

    // The same kind not computed for the assay: Y from 0 to 10.
    Assay(1).m_bUseIndicator = 1;
    Press(Dialog::IDC_RESET);
    EXPECT_EQ(Assay(1).m_dVarioGraphMaxY[2], 10.0);
    ExpectZoom(0, 75, 0, 10);
}

TEST_F(ExtentsDialog, ResetOfLogarithmicAxesSpansTheDecadesOfTheData)
{
    Assay(0).m_dScatMinValue = 0.5;
    Assay(0).m_dScatMaxValue = 250.0;
    Assay(1).m_dScatMinValue = 2.0;
    Assay(1).m_dScatMaxValue = 40.0;
    Open(2, 1); // logarithmic Y (assay 0), linear X (assay 1)
    Press(Dialog::IDC_RESET);
    const double* x = Extents();
    EXPECT_NEAR(x[7], 0.1, 1e-12);
    EXPECT_NEAR(x[5], 1000.0, 1e-9);
    EXPECT_EQ(x[2], 2.0);
    EXPECT_EQ(x[0], 40.0);
    EXPECT_NEAR(g_projectSettings.m_dZoomMinY, 0.1, 1e-12);
    EXPECT_NEAR(g_projectSettings.m_dZoomMaxY, 1000.0, 1e-9);

    struct Case
    {
        double dHistMin, dHistMax, dMinY, dMaxY;
    };
    for (const Case& c : {Case{0.0002, 7, 0.001, 10}, Case{0.05, 7, 0.01, 10}})
    {
        m_pDialog.reset();
        Assay(0).m_dHistMinValue = c.dHistMin;
        Assay(0).m_dHistMaxValue = c.dHistMax;
        Open(1, 1, 1); // logarithmic cumulative frequency of assay 0
        Press(Dialog::IDC_RESET);
        EXPECT_NEAR(Assay(0).m_dCumGraphMinY[1], c.dMinY, c.dMinY * 1e-12) << c.dHistMin;
        EXPECT_NEAR(Assay(0).m_dCumGraphMaxY[1], c.dMaxY, c.dMaxY * 1e-12) << c.dHistMin;
        EXPECT_EQ(Assay(0).m_dCumGraphMinX[1], 0.01);
        EXPECT_EQ(Assay(0).m_dCumGraphMaxX[1], 99.99);
        EXPECT_DOUBLE_EQ(g_projectSettings.m_dZoomMinX, Deviate(0.0001));
    }
}

TEST_F(ExtentsDialog, ResetOfAHistogramTakesTheClassesAndClosingClearsTheFlag)
{
    AssayInfo& assay = Assay(1);
    assay.m_dHistMinValue = 2.0;
    assay.m_dHistMaxValue = 30.0;
    assay.m_nNbClasses = 3;
    assay.m_aClassFrequencies.RemoveAll();
    for (double f : {0.2, 0.5, 0.3, 0.9})
        assay.m_aClassFrequencies.Add(f);
    Open(1, 2, 0);
    Press(Dialog::IDC_RESET);
    EXPECT_EQ(assay.m_dHistGraphMaxY[0], 0.5);
    ExpectZoom(2, 30, 0, 0.5);
    EXPECT_EQ(g_projectSettings.m_bExtentsDialogOpen, 1);

    m_pDialog->close();
    EXPECT_FALSE(m_pDialog->isVisible());
    EXPECT_EQ(g_projectSettings.m_bExtentsDialogOpen, 0);
    EXPECT_EQ(m_pDialog->m_pView, nullptr);
}

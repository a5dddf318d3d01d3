// The graph shows what the view tool bar's lists name, and the lists name the
// results that exist: a run refused before it began, or results a settings
// change left behind, leave nothing drawn that the lists do not offer.
#include "app/CVeltrixDoc.h"
#include "data/KrigeSettings.h"
#include "dialogs/analysis/CCorrelogramPropertySheet.h"
#include "statistics/ScreeningCriteria.h"
#include "support/ModalDriver.h"
#include "support/app/ThreeGraphsProject.h"

#include <gtest/gtest.h>

#include <QPushButton>

namespace
{
// The view's graph window, as the view keeps it.
struct ViewWindow
{
    double dMinX, dMinY, dMaxX, dMaxY;
    bool operator==(const ViewWindow&) const = default;
};

class ShownResults : public ThreeGraphsProject
{
protected:
    CVeltrixDoc& Document() const { return *View().GetDocument(); }
    ViewWindow Window() const
    {
        const CVeltrixView& v = View();
        return {v.m_dMinViewX, v.m_dMinViewY, v.m_dMaxViewX, v.m_dMaxViewY};
    }
    // A block-limits file that is not there.
    CString MissingScreeningFile() const { return CString((m_dir.Path() / "missing.L3D").string().c_str()); }
    size_t MarkersDrawn() const
    {
        return Draw(View().width(), View().height()).OpsOfKind(DrawOpKind::Marker).size();
    }
};

// A Calculate command and the screening of its settings.
struct RunCase
{
    const char* pszGraph;
    UINT nCommand;
    void (*pScreenWithL3D)(const CString& strFile);
};

const RunCase kRuns[] = {
    {"Variogram", ID_VARIOGRAMS_CREATEPAIRS,
     [](const CString& strFile)
     {
         g_projectSettings.m_nScreeningMethod = kScreeningL3DFile;
         g_projectSettings.m_strScreeningL3DFile = strFile;
     }},
    {"Histogram", ID_HISTOGRAMS_CALCULATE,
     [](const CString& strFile)
     {
         g_histogramSettings.m_nScreeningMethod = kScreeningL3DFile;
         g_histogramSettings.m_strL3DFile = strFile;
     }},
    {"Scattergram", ID_CORRELOGRAMS_CALCULATE,
     [](const CString& strFile)
     {
         g_correlationSettings.m_nScreeningMethod = kScreeningL3DFile;
         g_correlationSettings.m_strL3DFile = strFile;
     }},
};
} // namespace

TEST_F(ShownResults, ARefusedRunLeavesTheGraphItsWindowsAndTheDocumentAsTheyWere)
{
    CalculateEverything();
    g_krigeSettings.m_bBlockModelDefined = 1;
    for (const RunCase& run : kRuns)
    {
        SCOPED_TRACE(run.pszGraph);
        Show(run.pszGraph);
        // A window the user zoomed to, and stored windows of every item that
        // differ from those a finished run would set.
        CVeltrixView& view = View();
        view.m_dMaxViewX = view.m_dMinViewX + 0.5 * (view.m_dMaxViewX - view.m_dMinViewX);
        view.m_dMaxViewY = view.m_dMinViewY + 0.5 * (view.m_dMaxViewY - view.m_dMinViewY);
        Draw(view.width(), view.height());
        const ViewWindow zoomed = Window();
        g_projectSettings.m_aAssays[0].m_dHistGraphMaxX[0] = 123.0;
        g_correlationSettings.m_aCorrelations[0].m_dExtents[0] = 123.0;
        const int nKind = g_projectSettings.m_nGraphKind;
        const int nItem = g_projectSettings.m_nActiveItem;
        const QString graphShown = Frame().m_pGraphCombo->currentText();
        const size_t nMarkers = MarkersDrawn();
        Document().SetModifiedFlag(FALSE);

        const CString strMissing = MissingScreeningFile();
        run.pScreenWithL3D(strMissing);
        ScriptedInteraction& script = ScriptedInteraction::Install();
        ASSERT_TRUE(Command(run.nCommand));
        ASSERT_EQ(script.Messages().size(), 1u);
        EXPECT_EQ(script.Messages()[0].strText, "Error Opening File " + strMissing);

        EXPECT_EQ(MarkersDrawn(), nMarkers);
        EXPECT_TRUE(Window() == zoomed);
        EXPECT_EQ(g_projectSettings.m_nGraphKind, nKind);
        EXPECT_EQ(g_projectSettings.m_nActiveItem, nItem);
        EXPECT_EQ(Frame().m_pGraphCombo->currentText(), graphShown);
        EXPECT_EQ(g_projectSettings.m_aAssays[0].m_dHistGraphMaxX[0], 123.0);
        EXPECT_EQ(g_correlationSettings.m_aCorrelations[0].m_dExtents[0], 123.0);
        EXPECT_FALSE(Document().IsModified());
        run.pScreenWithL3D(CString());
        g_projectSettings.m_nScreeningMethod = g_histogramSettings.m_nScreeningMethod =
            g_correlationSettings.m_nScreeningMethod = kScreeningNone;
    }
}

TEST_F(ShownResults, ScattergramsClearedBySettingsAreNotDrawnNorBroughtBackByARefusedRun)
{
    CalculateEverything();
    Show("Scattergram");
    ASSERT_GT(MarkersDrawn(), 0u);

    // OK on the settings clears the scattergrams' results: the lists no longer
    // name them, and the graph no longer draws them.
    g_krigeSettings.m_bBlockModelDefined = 1;
    kRuns[2].pScreenWithL3D(MissingScreeningFile());
    ModalDriver driver;
    driver.Then<CCorrelogramPropertySheet>([](CCorrelogramPropertySheet& sheet)
                                           { sheet.findChild<QPushButton*>(ControlName(IDOK))->click(); });
    ASSERT_TRUE(Command(ID_SETTINGS_CORRELOGRAM));
    ASSERT_TRUE(driver.AllStepsRan());
    EXPECT_EQ(Frame().m_pGraphCombo->currentText(), "");
    EXPECT_FALSE(Entries(*Frame().m_pGraphCombo).contains("Scattergram"));
    EXPECT_EQ(MarkersDrawn(), 0u);

    ScriptedInteraction& script = ScriptedInteraction::Install();
    ASSERT_TRUE(Command(ID_CORRELOGRAMS_CALCULATE));
    ASSERT_EQ(script.Messages().size(), 1u);
    EXPECT_EQ(script.Messages()[0].strText, "Error Opening File " + MissingScreeningFile());
    EXPECT_EQ(Frame().m_pGraphCombo->currentText(), "");
    EXPECT_FALSE(Entries(*Frame().m_pGraphCombo).contains("Scattergram"));
    EXPECT_EQ(MarkersDrawn(), 0u);
    EXPECT_EQ(g_projectSettings.m_bScattergramsCalculated, 0);
}

TEST_F(ShownResults, TheAssayListNamesNoScattergramOnceTheSettingsClearThem)
{
    CalculateEverything();
    Show("Scattergram");
    ASSERT_FALSE(Entries(*Frame().m_pAssayCombo).isEmpty());

    ModalDriver driver;
    driver.Then<CCorrelogramPropertySheet>([](CCorrelogramPropertySheet& sheet)
                                           { sheet.findChild<QPushButton*>(ControlName(IDOK))->click(); });
    ASSERT_TRUE(Command(ID_SETTINGS_CORRELOGRAM));
    ASSERT_TRUE(driver.AllStepsRan());
    ASSERT_EQ(g_projectSettings.m_bScattergramsCalculated, 0);
    EXPECT_EQ(Entries(*Frame().m_pAssayCombo), QStringList());
    EXPECT_EQ(Frame().m_pAssayCombo->currentIndex(), -1);

    // The variograms and histograms calculated are offered as before.
    Show("Variogram");
    EXPECT_FALSE(Entries(*Frame().m_pAssayCombo).isEmpty());
}

TEST_F(ShownResults, TheAssayListOffersTheHistogramsAndFrequenciesTheRunFormed)
{
    struct Case
    {
        const char* pszName;
        int abCalculate[2][2]; // histogram, cumulative of Cu and Au
        QStringList entries;
        QString shown;
        int nShownItem;
        int nLastItem; // the item of the last entry
    };
    const Case cases[] = {
        {"AuAlone", {{0, 0}, {1, 1}}, {"Au", "Cumulative Freq. Au"}, "Au", 2, 3},
        {"CuWithoutFrequencies", {{1, 0}, {1, 1}}, {"Cu", "Au", "Cumulative Freq. Au"}, "Cu", 0, 3},
        {"CuAlone", {{1, 1}, {0, 0}}, {"Cu", "Cumulative Freq. Cu"}, "Cu", 0, 1},
    };
    CalculateEverything();
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.pszName);
        for (int a = 0; a < 2; ++a)
        {
            g_projectSettings.m_aAssays[a].m_bCalculateHistogram = c.abCalculate[a][0];
            g_projectSettings.m_aAssays[a].m_bCalculateCumulative = c.abCalculate[a][1];
        }
        ASSERT_TRUE(Command(ID_HISTOGRAMS_CALCULATE));
        Draw(View().width(), View().height());
        EXPECT_EQ(Entries(*Frame().m_pAssayCombo), c.entries);
        EXPECT_EQ(Frame().m_pAssayCombo->currentText(), c.shown);
        EXPECT_EQ(g_projectSettings.m_nActiveItem, c.nShownItem);

        // Each entry stands for its own item, whatever the list leaves out.
        Show("Histogram", static_cast<int>(c.entries.size()) - 1);
        EXPECT_EQ(g_projectSettings.m_nActiveItem, c.nLastItem);
        EXPECT_EQ(Frame().m_pAssayCombo->currentText(), c.entries.back());
    }
}

TEST_F(ShownResults, AnIndicatorVariogramOffersItsAbsoluteVariogramOnly)
{
    CalculateEverything();
    AssayInfo& cu = g_projectSettings.m_aAssays[0];
    cu.m_bUseIndicator = 1;
    cu.m_dIndicatorCutoff = 1.5;
    cu.m_bAbsoluteVariogram = cu.m_bLogVariogram = cu.m_bRelativeVariogram = cu.m_bNormalizedVariogram = 1;
    ASSERT_TRUE(Command(ID_VARIOGRAMS_CREATEPAIRS));
    Show("Variogram", 0);
    EXPECT_EQ(Entries(*Frame().m_pDisplayCombo), QStringList{"Absolute"});
    Show("Variogram", 1);
    EXPECT_EQ(Entries(*Frame().m_pDisplayCombo), (QStringList{"Absolute", "Logarithmic", "Relative"}));
}

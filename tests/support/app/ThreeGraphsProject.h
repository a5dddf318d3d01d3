#pragma once
// The program with a project whose variograms, histograms and scattergrams are
// calculated, and a way to show each kind of graph in the view.

#include "data/ProjectSettings.h"
#include "data/VariogramStructure.h"
#include "platform/core/MessageBox.h"
#include "statistics/CorrelationSettings.h"
#include "statistics/HistogramSettings.h"
#include "support/app/RunningMainWindow.h"
#include "support/base/ScriptedFlatFileDialogs.h"
#include "support/core/ScattergramTestProject.h"
#include "support/core/VariogramTestProject.h"
#include "support/platform/ScriptedInteraction.h"

#include <QComboBox>
#include <QCoreApplication>

#include <cmath>
#include <sstream>

class ThreeGraphsProject : public RunningMainWindow
{
protected:
    // Cu of the composite at column i, row j of the grid: 1.00 .. 2.08 in steps of 0.02.
    static double CuAt(int i, int j) { return 1.0 + 0.1 * i + 0.02 * j; }

    // Composites on a 10 x 10 grid, 10 apart: Cu grows along X, so that its
    // variogram rises with distance; Au follows Cu with a wobble.
    static std::string CompositeTable()
    {
        std::ostringstream table;
        table << "Name,X,Y,Z,Cu,Au\n";
        for (int i = 0; i < 10; ++i)
            for (int j = 0; j < 10; ++j)
            {
                const double cu = CuAt(i, j);
                table << "S" << i << "_" << j << "," << 10 * i << "," << 10 * j << ",0," << cu << ","
                      << 2.0 * cu + 0.3 * std::sin(i * 1.7 + j) << "\n";
            }
        return table.str();
    }

    // Every analysis run; the view shows a graph of 800 x 600 pixels.
    void CalculateEverything() const
    {
        NewProject({"Cu", "Au"});
        ImportComposites(CompositeTable());
        g_projectSettings.m_bSettingsDefined = 1;
        OpenDataLimits(g_projectSettings);
        for (const auto& [pszName, dAzimuth] : {std::pair{"EW", 90.0}, std::pair{"NS", 0.0}})
        {
            Direction& direction = AddTestDirection(g_projectSettings, pszName, 6, dAzimuth, 0.0, 22.5, 10.0);
            for (INT_PTR a = 0; a < direction.m_aVisible.GetSize(); ++a)
            {
                direction.m_aVisible[a] = TRUE;
                direction.m_aMarkerType[a] = 1;
                direction.m_aMarkerSize[a] = 80;
                direction.m_aLineType[a] = PS_SOLID;
            }
        }
        ASSERT_TRUE(Command(ID_VARIOGRAMS_CREATEPAIRS));
        ASSERT_EQ(g_projectSettings.m_bVariogramsCalculated, 1);
        g_histogramSettings.m_bSettingsDefined = 1;
        ASSERT_TRUE(Command(ID_HISTOGRAMS_CALCULATE));
        AddScattergram(0, 1);
        g_correlationSettings.m_bSettingsDefined = 1;
        ASSERT_TRUE(Command(ID_CORRELOGRAMS_CALCULATE));
        View().resize(800, 600);
    }

    // The entries of one of the view tool bar's combos.
    static QStringList Entries(const QComboBox& combo)
    {
        QStringList entries;
        for (int i = 0; i < combo.count(); ++i)
            entries << combo.itemText(i);
        return entries;
    }

    // Chooses the graph and its item in the view tool bar's combos, as a user does.
    void Show(const char* pszGraph, int nItem = 0) const
    {
        // The frame settles its tool bar rows first, which may resize the view,
        // at once rather than animated over the next moments.
        Frame().setAnimated(false);
        for (int nRound = 0; nRound < 3; ++nRound)
        {
            QCoreApplication::sendPostedEvents();
            QCoreApplication::processEvents();
        }
        QComboBox& graphs = *Frame().m_pGraphCombo;
        graphs.setCurrentIndex(graphs.findText(QString::fromUtf8(pszGraph)));
        Frame().OnSelchangeTypeCombo();
        Frame().m_pAssayCombo->setCurrentIndex(nItem);
        Frame().OnSelchangeAssayCombo();
        Draw(View().width(), View().height());
    }
};

// Simulation > Simulate screened by an ".L3D" file in projects without
// elevations: the composites of a grade-times-thickness project keep their
// thickness where a 3-D project keeps Z, those of a 2-D project 0; the
// envelope takes them as control points where their X and Y lie, whatever
// the bench of the simulation grid.
#include "simulation/CSimulationWrapper.h"
#include "statistics/CCtrlPtDist.h"
#include "support/TestGlobals.h"
#include "support/core/ScreeningTestProject.h"
#include "support/core/SimulationTestProject.h"
#include "support/core/ThicknessProject.h"

#include <gtest/gtest.h>

TEST(ThicknessProjectSimulation, AnEnvelopeOverTheBenchKeepsEveryControlPointBeneathIt)
{
    // Worked out from the hole coordinates and the grid's extents: the holes
    // of the first 6 columns and 5 rows.
    const auto nBeneath = static_cast<INT_PTR>(HolesInThicknessBench().size());
    ASSERT_EQ(nBeneath, 30);
    for (const ThicknessProjectCase& c : kThicknessProjectCases)
    {
        SCOPED_TRACE(c.pszName);
        ResetTestGlobals();
        SimulationTestProject project;
        g_projectSettings.m_nInputDataType = c.nInputDataType;
        CSimulationSettings& s = project.Settings();
        SetThicknessGrid(s.m_simulationGrid, c.dBenchZ);
        SetModel(s, {KrigingStructure(2, 1.0, 200.0)});
        SetSearch(s, 200.0, 8, 8);
        s.m_dMinValue = 0.0;
        s.m_dMaxValue = 20.0;
        s.m_nScreeningType = CSimulationSettings::SourceL3DFile;
        s.m_strScreeningL3DFile = ScreeningFixture(kThicknessBenchL3D);
        AddThicknessHoles(g_compositeSet, 1, [&](double dThickness) { return c.StoredZ(dThickness); });

        project.Run();
        ASSERT_TRUE(g_simulationWrapper.isSimulationDone());
        EXPECT_EQ(g_simulationWrapper.m_pControlPoints->m_aCtrlPts.GetSize(), nBeneath);
        // Every node of the bench finds control points and is simulated.
        const SimulationOutput output = ReadSimulationOutput(project.OutputPath());
        ASSERT_EQ(output.rows.size(), static_cast<size_t>(nBeneath));
        for (const std::vector<double>& row : output.rows)
        {
            EXPECT_EQ(row[5], c.dBenchZ);
            EXPECT_GE(row[6], 0.0);
            EXPECT_LE(row[6], 20.0);
        }
    }
}

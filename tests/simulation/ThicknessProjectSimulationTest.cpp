// Simulation > Simulate in projects without elevations: the composites of a
// grade-times-thickness project keep their thickness where a 3-D project keeps
// Z, those of a 2-D project 0. The envelope takes them as control points where
// their X and Y lie, whatever the bench of the simulation grid, and they
// condition the nodes from the nodes' own plane.
#include "simulation/CSimulationWrapper.h"
#include "statistics/CCtrlPtDist.h"
#include "support/TestGlobals.h"
#include "support/core/ScreeningTestProject.h"
#include "support/core/SimulationTestProject.h"
#include "support/core/ThicknessProject.h"
#include "support/core/ThicknessTwins.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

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

TEST(ThicknessProjectSimulation, TwinsSimulateTheSameNodesWhereverTheNodePlaneLies)
{
    // The model's and the search's vertical range, 0.5 m, is shorter than any
    // thickness: a control point standing at its thickness would lie beyond
    // them, as would one standing at Z 0 from a plane at Z 50.
    for (const double dPlaneZ : {0.0, 50.0})
    {
        SCOPED_TRACE(testing::Message() << "nodes at Z " << dPlaneZ);
        std::vector<std::string> outputs;
        for (const ThicknessProjectCase& twin : kThicknessTwins)
        {
            SCOPED_TRACE(twin.pszName);
            ResetTestGlobals();
            SimulationTestProject project;
            g_projectSettings.m_nInputDataType = twin.nInputDataType;
            CSimulationSettings& s = project.Settings();
            // 12 x 12 nodes between the holes.
            s.m_simulationGrid.setGridA(50.0, 50.0, 1.0, 1025.0, 2025.0, dPlaneZ, 1, 1, 1, 12, 12, 1);
            SetModel(s, {KrigingStructure(2, 1.0, 200.0, 200.0, 0.5)});
            SetSearch(s, 200.0, 8, 8);
            s.m_searchEllipsoid.m_dMinorRange = 0.5;
            s.m_dMinValue = 0.0;
            s.m_dMaxValue = 20.0;
            AddTwinComposites(g_compositeSet, twin, 1);

            project.Run();
            ASSERT_TRUE(g_simulationWrapper.isSimulationDone());
            EXPECT_EQ(g_simulationWrapper.m_pControlPoints->m_aCtrlPts.GetSize(), 144);
            // Every node finds control points in its plane and is simulated.
            const SimulationOutput output = ReadSimulationOutput(project.OutputPath());
            ASSERT_EQ(output.rows.size(), 144u);
            const int nSimulation = output.Column("Simulation_1");
            ASSERT_GE(nSimulation, 0);
            for (const std::vector<double>& row : output.rows)
            {
                EXPECT_EQ(row[5], dPlaneZ);
                EXPECT_GE(row[nSimulation], 0.0);
                EXPECT_LE(row[nSimulation], 20.0);
            }
            std::ifstream file(project.OutputPath().str(), std::ios::binary);
            outputs.emplace_back(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
        }
        EXPECT_EQ(outputs[0], outputs[1]);
    }
}

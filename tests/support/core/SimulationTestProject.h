#pragma once
// A small simulation project for the simulation tests: one assay "Cu", a working
// directory of its own, composites and distribution composites made in the test,
// a node grid, a variogram model and a search, and the run through the scripted
// output dialog with its output read back.

#include "data/CompositeSet.h"
#include "data/ProjectSettings.h"
#include "data/base_classes/CsvFileReader.h"
#include "simulation/CSimulationSettings.h"
#include "simulation/CSimulationWrapper.h"
#include "support/TempDir.h"
#include "support/base/ScriptedFlatFileDialogs.h"
#include "support/core/CompositeProject.h"
#include "support/core/KrigingStructure.h"
#include "support/platform/ScriptedInteraction.h"

#include <cstdio>
#include <string>
#include <vector>

inline void AddComposite(CompositeSet& set, double x, double y, double z, double dValue)
{
    Composite composite(1);
    composite.m_pos = DPoint3D(x, y, z);
    composite.m_aValues[0] = dValue;
    set.m_aComposites.Add(composite);
    set.m_nNbComposites = static_cast<LONG>(set.m_aComposites.GetSize());
    set.m_nNbAssays = 1;
}

// Model 1 of the settings, with its component count.
inline void SetModel(CSimulationSettings& settings, std::initializer_list<VariogramComponent> components)
{
    settings.m_aVariograms[0].RemoveAll();
    for (const VariogramComponent& component : components)
        settings.m_aVariograms[0].Add(component);
    settings.m_nNumVariogramComponents = static_cast<LONG>(components.size());
}

// A grid of nx x ny x nz nodes of the given spacing, node (0, 0, 0) at the origin.
inline void SetNodeGrid(VelBlocksGrid& grid, LONG nx, LONG ny, LONG nz, double dSize, double dSizeZ = 1.0)
{
    grid.setGridA(dSize, dSize, dSizeZ, 0.0, 0.0, 0.0, 1, 1, 1, nx, ny, nz);
}

inline void SetSearch(CSimulationSettings& settings, double dRange, LONG nMaxControlPoints, LONG nMaxNodes)
{
    settings.m_searchEllipsoid.m_dMajorRange = dRange;
    settings.m_searchEllipsoid.m_dIntermediateRange = dRange;
    settings.m_searchEllipsoid.m_dMinorRange = dRange;
    settings.m_nMaxControlPoints = nMaxControlPoints;
    settings.m_nMaxSimulatedNodes = nMaxNodes;
}

// The output of a run: its header and its rows as numbers.
struct SimulationOutput
{
    std::vector<std::string> header;
    std::vector<std::vector<double>> rows;

    int Column(const std::string& strName) const
    {
        for (size_t c = 0; c < header.size(); ++c)
            if (header[c] == strName)
                return static_cast<int>(c);
        return -1;
    }
};

inline SimulationOutput ReadSimulationOutput(const CString& strPath)
{
    SimulationOutput output;
    CsvFileReader reader(strPath.GetString());
    if (!reader.readLine())
        return output;
    for (int c = reader.countColumns(); c > 0; --c)
        output.header.emplace_back(reader.getString());
    while (reader.readLine())
    {
        std::vector<double> row;
        for (int c = reader.countColumns(); c > 0; --c)
            row.push_back(reader.getDouble(-1e300));
        output.rows.push_back(row);
    }
    return output;
}

// The project of one simulation test: assay "Cu" (missing value -999), the
// working directory, and the settings of g_simulationWrapper given a model, a
// grid, a search and node limits that a run accepts.
class SimulationTestProject
{
public:
    SimulationTestProject()
    {
        UseProject(0, {{"Cu", -999.0}});
        g_projectSettings.m_strWorkingDirectory = m_dir.Path().string();
        CSimulationSettings& s = Settings();
        SetModel(s, {KrigingStructure(2, 1.0, 10.0)});
        SetNodeGrid(s.m_simulationGrid, 10, 10, 1, 1.0);
        SetSearch(s, 10.0, 8, 8);
        s.m_bSpecificSeed = 1;
        s.m_nSeed = 69069;
        s.m_dMinValue = -5.0;
        s.m_dMaxValue = 5.0;
    }

    static CSimulationSettings& Settings() { return *g_simulationWrapper.m_pSettings; }
    const TempDir& Dir() const { return m_dir; }
    CString OutputPath() const { return m_dir.File("output.csv"); }

    // Runs Simulate with the output chosen in the export dialog.
    void Run()
    {
        ScriptedFlatFileDialogs::Installed().ChooseFile(OutputPath().str());
        g_simulationWrapper.startSimulation();
    }

    // Simulation limits from an L3D file in the working directory: columns
    // nFirstColumn to nLastColumn of rows nFirstRow to nLastRow of the first
    // bench, 1-based.
    void LimitNodes(int nFirstRow, int nLastRow, int nFirstColumn, int nLastColumn) const
    {
        std::string l3d;
        for (int row = nFirstRow; row <= nLastRow; ++row)
        {
            char line[32];
            std::snprintf(line, sizeof line, "  %3d%3d%3d%3d\n", 1, row, nFirstColumn, nLastColumn);
            l3d += line;
        }
        Settings().m_nLimitsType = 1;
        Settings().m_strLimitsL3DFile = m_dir.Write("limits.L3D", l3d);
    }

    // The folders the runs left in the working directory.
    int LeftFolders() const
    {
        int nFolders = 0;
        for (const auto& entry : std::filesystem::directory_iterator(m_dir.Path()))
            nFolders += entry.is_directory() ? 1 : 0;
        return nFolders;
    }

private:
    TempDir m_dir;
};

#pragma once
// Twin projects without elevation: the first composite of every hole of the
// demo composites (144 holes on a 50 m lattice), each assay value grade x
// thickness with a thickness of 1 to 3 m, once as a 2-D project (Z 0) and once
// as a grade-times-thickness project (Z the thickness). They differ only in
// the kind and in Z, so every run must give them the same results.

#include "data/CompositeSet.h"
#include "data/base_classes/CsvFileReader.h"
#include "support/core/ThicknessProject.h"

#include <string>
#include <vector>

struct TwinHole
{
    std::string strName;
    double x = 0.0;
    double y = 0.0;
    double dThickness = 0.0;
    double adGrades[2] = {0.0, 0.0}; // Cu, Au
};

inline const ThicknessProjectCase kThicknessTwins[] = {
    {"2-D", kInputData2D, 0.0},
    {"grade * thickness", kInputDataGradeThickness, 0.0},
};

// The demo's holes in file order, each with its first composite's place and grades.
inline std::vector<TwinHole> DemoTwinHoles()
{
    std::vector<TwinHole> holes;
    CsvFileReader reader((std::string(VELTRIX_FIXTURES) + "/../../examples/composites.csv").c_str());
    reader.readLine(); // Name,X,Y,Z,Cu,Au
    while (reader.readLine())
    {
        const std::string strComposite = reader.getString();
        const std::string strHole = strComposite.substr(0, strComposite.find('_'));
        TwinHole hole;
        hole.strName = strHole;
        hole.x = reader.getDouble(0.0);
        hole.y = reader.getDouble(0.0);
        reader.getDouble(0.0); // the hole's elevation, which neither twin keeps
        hole.adGrades[0] = reader.getDouble(0.0);
        hole.adGrades[1] = reader.getDouble(0.0);
        if (!holes.empty() && holes.back().strName == strHole)
            continue;
        // 1, 1.5, 2, 2.5 and 3 m in turn.
        hole.dThickness = 1.0 + 0.5 * static_cast<double>(holes.size() % 5);
        holes.push_back(hole);
    }
    return holes;
}

// Appends the twin of kind twin to set: one composite per hole with nAssays
// values (Cu x thickness, then Au x thickness), the logarithms as a load makes them.
inline void AddTwinComposites(CompositeSet& set, const ThicknessProjectCase& twin, int nAssays)
{
    for (const TwinHole& hole : DemoTwinHoles())
    {
        Composite composite(nAssays);
        composite.m_strName = hole.strName.c_str();
        composite.m_pos = DPoint3D(hole.x, hole.y, twin.StoredZ(hole.dThickness));
        for (int a = 0; a < nAssays; ++a)
        {
            composite.m_aValues[a] = hole.adGrades[a] * hole.dThickness;
            composite.m_aLogs[a] = LogarithmOfValue(composite.m_aValues[a]);
        }
        set.m_aComposites.Add(composite);
    }
    set.m_nNbAssays = nAssays;
    set.m_nNbComposites = static_cast<LONG>(set.m_aComposites.GetSize());
}

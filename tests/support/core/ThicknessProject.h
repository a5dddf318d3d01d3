#pragma once
// Holes of a grade-times-thickness project for the envelope screening tests:
// 7 x 6 holes on a 50 m lattice, each with a thickness of 1 to 3 m stored where
// a 3-D project keeps Z, and a one-bench grid of 6 x 5 blocks of 50 m under
// the first 6 x 5 of them. Hole (i, j) stands at X 1010 + 50 i, Y 2010 + 50 j,
// inside block column i and row j (0-based) of the grid, whose block centres
// are at X 1025 + 50 i, Y 2025 + 50 j: the last column and row of holes lie
// beyond the grid.

#include "data/CompositeSet.h"
#include "data/InputDataType.h"
#include "data/base_classes/VelBlocksGrid.h"

#include <string>
#include <vector>

constexpr int kThicknessHolesX = 7;
constexpr int kThicknessHolesY = 6;

inline double ThicknessHoleX(int i)
{
    return 1010.0 + 50.0 * i;
}

inline double ThicknessHoleY(int j)
{
    return 2010.0 + 50.0 * j;
}

// 1, 1.5, 2, 2.5 and 3 m, mixed along both axes.
inline double ThicknessOfHole(int i, int j)
{
    return 1.0 + 0.5 * ((i + 2 * j) % 5);
}

inline std::string ThicknessHoleName(int i, int j)
{
    return "H" + std::to_string(i) + "-" + std::to_string(j);
}

// A project without elevations and the bench of its grid: a grade-times-
// thickness project stores each hole's thickness as Z, a 2-D project 0.
struct ThicknessProjectCase
{
    const char* pszName;
    int nInputDataType;
    double dBenchZ;

    double StoredZ(double dThickness) const
    {
        return nInputDataType == kInputDataGradeThickness ? dThickness : 0.0;
    }
};

inline const ThicknessProjectCase kThicknessProjectCases[] = {
    {"grade * thickness, bench at Z 0", kInputDataGradeThickness, 0.0},
    {"grade * thickness, bench at Z 2", kInputDataGradeThickness, 2.0},
    {"2-D, bench at Z 2", kInputData2D, 2.0},
};

// The grid of one bench centred on dBenchZ.
inline void SetThicknessGrid(VelBlocksGrid& grid, double dBenchZ)
{
    grid.setGridA(50.0, 50.0, 1.0, 1025.0, 2025.0, dBenchZ, 1, 1, 1, 6, 5, 1);
}

// Appends the holes to set, with nAssays values each (the first 1 + i + j, the
// others multiples of it); dZ gives each hole's stored Z from its thickness.
template <class StoredZ> void AddThicknessHoles(CompositeSet& set, int nAssays, StoredZ dZ)
{
    for (int j = 0; j < kThicknessHolesY; ++j)
        for (int i = 0; i < kThicknessHolesX; ++i)
        {
            Composite composite(nAssays);
            composite.m_strName = ThicknessHoleName(i, j);
            composite.m_pos = DPoint3D(ThicknessHoleX(i), ThicknessHoleY(j), dZ(ThicknessOfHole(i, j)));
            for (int a = 0; a < nAssays; ++a)
                composite.m_aValues[a] = (a + 1) * (1.0 + i + j);
            set.m_aComposites.Add(composite);
        }
    set.m_nNbAssays = nAssays;
    set.m_nNbComposites = static_cast<LONG>(set.m_aComposites.GetSize());
}

// The names of the holes within X dMinX .. dMaxX and Y dMinY .. dMaxY, in
// the order of the set, from their coordinates alone.
inline std::vector<std::string> ThicknessHolesWithin(double dMinX, double dMaxX, double dMinY, double dMaxY)
{
    std::vector<std::string> names;
    for (int j = 0; j < kThicknessHolesY; ++j)
        for (int i = 0; i < kThicknessHolesX; ++i)
        {
            const double x = ThicknessHoleX(i), y = ThicknessHoleY(j);
            if (x >= dMinX && x <= dMaxX && y >= dMinY && y <= dMaxY)
                names.push_back(ThicknessHoleName(i, j));
        }
    return names;
}

// The envelope fixtures on that grid. The first covers block rows 2 to 4 and
// columns 2 to 5 (1-based) of the bench, X 1050 .. 1250 and Y 2050 .. 2200;
// the second the whole bench, X 1000 .. 1300 and Y 2000 .. 2250; both under
// the screening fixtures.
constexpr const char* kThicknessPartL3D = "thickness-rows-2-to-4-columns-2-to-5.L3D";
constexpr const char* kThicknessBenchL3D = "whole-bench-6-by-5.L3D";

inline std::vector<std::string> HolesInThicknessPart()
{
    return ThicknessHolesWithin(1050.0, 1250.0, 2050.0, 2200.0);
}

inline std::vector<std::string> HolesInThicknessBench()
{
    return ThicknessHolesWithin(1000.0, 1300.0, 2000.0, 2250.0);
}

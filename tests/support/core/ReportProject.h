#pragma once
// The project of the report fixtures (tests/fixtures/reports): assays "Copper"
// and "Au", directions N0, N45 and V of 10 lags whose results follow simple
// formulas of kind, lag, direction and assay, and fitted models of 8 and 2
// structures. The fixtures were written from the same formulas by a separate
// script, with printf formatting of its own.

#include "data/ProjectSettings.h"
#include "support/TempDir.h"
#include "support/core/ModelStructure.h"

#include <string>

namespace ReportProject
{
inline constexpr const char* kTitle = "a-long-project-title.vtd";
inline constexpr const char* kDate = "12-12-2026";

inline double Distance(int k, int l, int d, int a)
{
    return (l + 1) * 25.0 + d * 0.125 + a * 0.0625 + k * 1000.0;
}
inline LONG Pairs(int k, int l, int d, int a)
{
    return 1000 * (k + 1) + 10 * l + d * 3 + a;
}
inline double Value(int k, int l, int d, int a)
{
    return 0.5 * (l + 1) + 0.03125 * d + 0.0078125 * a + k * 10.0;
}

inline void Fill(ProjectSettings& settings)
{
    settings.m_nNbAssays = 2;
    settings.m_aAssays.SetSize(2);
    settings.m_aAssays[0].m_strName = "Copper";
    settings.m_aAssays[1].m_strName = "Au";
    struct
    {
        const char* pszName;
        double dAzimuth, dDip, dTolerance;
    } const directions[] = {{"N0", 0.0, 0.0, 22.5}, {"N45", 45.0, -10.0, 30.0}, {"V", 0.0, 90.0, 15.25}};
    settings.m_aDirections.RemoveAll();
    for (int d = 0; d < 3; ++d)
    {
        Direction direction(2);
        direction.m_strName = directions[d].pszName;
        direction.m_dAzimuth = directions[d].dAzimuth;
        direction.m_dDip = directions[d].dDip;
        direction.m_dTolerance = directions[d].dTolerance;
        direction.m_dLag = 25.0;
        direction.m_dTotalDistance = 250.0;
        direction.m_nNbLags = 10;
        direction.SizeTables(10, 2);
        for (int k = 0; k < Direction::kNbKinds; ++k)
        {
            Direction::KindTables tables = direction.Kind(k);
            for (int l = 0; l < 10; ++l)
                for (int a = 0; a < 2; ++a)
                {
                    tables.aDistance[l][a] = Distance(k, l, d, a);
                    tables.aNbPairs[l][a] = Pairs(k, l, d, a);
                    tables.aVariogram[l][a] = Value(k, l, d, a);
                    tables.aMean[l][a] = 1.5 + l;
                }
        }
        settings.m_aDirections.Add(direction);
    }
    settings.m_nNbDirections = 3;

    using namespace VariogramStructure;
    settings.m_aModelVariograms.RemoveAll();
    settings.m_aModelVariograms.SetSize(4);
    for (auto& models : settings.m_aModelVariograms)
        models.SetSize(2);
    CArray<VariogramComponent>& eight = settings.m_aModelVariograms[0][0].m_aComponents;
    eight.Add(Structure(Nugget, 0.125, 0, 0, 0, 0, 0, 0));
    eight.Add(Structure(Spherical, 0.5, 100, 50, 20, 90, 0, 0));
    eight.Add(Structure(Exponential, 0.25, 300.25, 150.75, 75.5, 45, -10, 5));
    eight.Add(Structure(Linear, 0.0625, 2.5, 1.25, 0.05, -45, 10.25, 360));
    eight.Add(Structure(Gaussian, 1.23456, 10, 10, 10, 0, 0, 0));
    eight.Add(Structure(Spherical, 2.0, 1000, 900, 800, 30, 60, 90));
    eight.Add(Structure(Exponential, 7.5, 55, 44, 33, 1, 2, 3));
    eight.Add(Structure(Gaussian, 9.0, 66, 55, 44, 4, 5, 6));
    CArray<VariogramComponent>& two = settings.m_aModelVariograms[1][1].m_aComponents;
    two.Add(Structure(Nugget, 0.03125, 0, 0, 0, 0, 0, 0));
    two.Add(Structure(Spherical, 0.75, 120, 60, 30, 90, 0, 0));
    // A normal-score model, which no report writes.
    settings.m_aModelVariograms[3][0].m_aComponents.Add(Structure(Nugget, 5.0, 0, 0, 0, 0, 0, 0));
}

inline std::string Fixture(const char* pszName)
{
    return TempDir::Read(CString(std::string(VELTRIX_FIXTURES) + "/reports/" + pszName));
}
} // namespace ReportProject

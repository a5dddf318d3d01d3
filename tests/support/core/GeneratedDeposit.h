#pragma once
// The deposit the kriging benchmarks krige: vertical holes of 40 composites of
// 5 m at random collars, lognormal grades, and blocks of 10 whose centres start
// half a block from the origin, 20 benches deep; ordinary kriging with a nugget
// and a rotated anisotropic spherical model through a rotated search ellipsoid
// of 80 x 50 x 25, 8 to 24 samples per system.

#include "data/BlockModel.h"
#include "data/CompositeSet.h"
#include "data/KrigeSettings.h"
#include "support/core/KrigingStructure.h"

#include <random>

constexpr double kDepositBlockSize = 10.0;
constexpr int kDepositBenches = 20;
constexpr int kDepositCompositesPerHole = 40;

// The settings and the grid of nBlocksXY x nBlocksXY x 20 blocks, all of them the kriging area.
inline void UseDepositKriging(KrigeSettings& s, BlockModel& grid, int nBlocksXY)
{
    const double dSize = kDepositBlockSize;
    s.m_nKrigingType = KrigeSettings::Ordinary;
    s.m_dOriginX = s.m_dOriginY = s.m_dOriginZ = dSize / 2;
    s.m_dBlockSizeX = s.m_dBlockSizeY = s.m_dBlockSizeZ = dSize;
    s.m_dMinX = s.m_dMinY = s.m_dMinZ = 0.0;
    s.m_dMaxX = s.m_dMaxY = nBlocksXY * dSize;
    s.m_dMaxZ = kDepositBenches * dSize;
    s.m_nMinIX = s.m_nMinIY = s.m_nMinIZ = 0;
    s.m_nMaxIX = s.m_nMaxIY = nBlocksXY - 1;
    s.m_nMaxIZ = kDepositBenches - 1;
    s.m_dMinCutoff1 = 0.0;
    s.m_dMaxCutoff1 = 1e30;
    s.m_nMinSamples = 8;
    s.m_nMaxSamples = 24;
    s.m_nMaxSamplesPerOctant = 6;
    Ellipsoid& e = s.m_searchEllipsoid;
    e.m_dMajorRange = 80.0;
    e.m_dIntermediateRange = 50.0;
    e.m_dMinorRange = 25.0;
    e.m_dAzimuth = 30.0;
    s.m_aVariograms[0].RemoveAll();
    s.m_aVariograms[0].Add(KrigingStructure(0, 0.1, 0.0));
    s.m_aVariograms[0].Add(KrigingStructure(2, 0.9, 120.0, 80.0, 40.0, 30.0));
    grid.setGridA(dSize, dSize, dSize, dSize / 2, dSize / 2, dSize / 2, 1, 1, 1, nBlocksXY, nBlocksXY,
                  kDepositBenches);
}

// nHoles holes at random collars over the deposit's square of nBlocksXY
// blocks a side, one assay, with the assay's extremes.
inline void FillDepositComposites(CompositeSet& set, int nHoles, int nBlocksXY)
{
    std::mt19937 random(12345);
    std::uniform_real_distribution<double> collar(0.0, nBlocksXY * kDepositBlockSize);
    std::lognormal_distribution<double> grade(0.0, 1.0);
    set.m_nNbAssays = 1;
    set.m_aComposites.SetSize(static_cast<INT_PTR>(nHoles) * kDepositCompositesPerHole);
    INT_PTR n = 0;
    for (int h = 0; h < nHoles; ++h)
    {
        const double x = collar(random);
        const double y = collar(random);
        for (int k = 0; k < kDepositCompositesPerHole; ++k)
        {
            Composite& c = set.m_aComposites[n++];
            c = Composite(1);
            c.m_strName.Format("DH%03d", h);
            c.m_pos = DPoint3D(x, y, 2.5 + 5.0 * k);
            c.m_aValues[0] = grade(random);
        }
    }
    set.m_nNbComposites = static_cast<LONG>(set.m_aComposites.GetSize());
    set.m_aAssayMax.SetSize(1);
    set.m_aAssayMin.SetSize(1);
    set.m_aAssayMax[0] = set.CalcAssayMaximum(0);
    set.m_aAssayMin[0] = set.CalcAssayMinimum(0);
}

#pragma once
// Pieces the kriging tests share: variogram structures as the modelling
// dialog leaves them, the engine's working set, and a variogram of nested
// isotropic structures written out by hand, which the tests compare against.

#include "data/BlockModel.h"
#include "data/CompositeSet.h"
#include "data/KrigeSettings.h"
#include "kriging/Kriging.h"
#include "support/TempDir.h"
#include "support/core/KrigingStructure.h"
#include "support/core/ScreeningTestProject.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <vector>

// Isotropic nested structures by hand: nugget, spherical, exponential and
// gaussian of longest range a (no factor 3), 0 below the engine's zero lag.
struct HandVariogram
{
    double dNugget = 0.0;
    double dSphericalSill = 0.0;
    double dSphericalRange = 1.0;
    double dExponentialSill = 0.0;
    double dExponentialRange = 1.0;
    double dGaussianSill = 0.0;
    double dGaussianRange = 1.0;

    double operator()(double dx, double dy, double dz) const
    {
        const double h = std::sqrt(dx * dx + dy * dy + dz * dz);
        if (h * h < 1e-6)
            return 0.0;
        const double r = std::min(h / dSphericalRange, 1.0);
        return dNugget + dSphericalSill * (1.5 * r - 0.5 * r * r * r) +
               dExponentialSill * (1.0 - std::exp(-h / dExponentialRange)) +
               dGaussianSill * (1.0 - std::exp(-h * h / (dGaussianRange * dGaussianRange)));
    }
    double Sill() const { return dNugget + dSphericalSill + dExponentialSill + dGaussianSill; }

    static HandVariogram Spherical(double dNugget, double dSill, double dRange)
    {
        HandVariogram g;
        g.dNugget = dNugget;
        g.dSphericalSill = dSill;
        g.dSphericalRange = dRange;
        return g;
    }
    static HandVariogram Gaussian(double dNugget, double dSill, double dRange)
    {
        HandVariogram g;
        g.dNugget = dNugget;
        g.dGaussianSill = dSill;
        g.dGaussianRange = dRange;
        return g;
    }

    void AddTo(KrigeSettings::Model& model) const
    {
        if (dNugget != 0.0)
            model.Add(KrigingStructure(0, dNugget, 0.0));
        if (dSphericalSill != 0.0)
            model.Add(KrigingStructure(2, dSphericalSill, dSphericalRange));
        if (dExponentialSill != 0.0)
            model.Add(KrigingStructure(3, dExponentialSill, dExponentialRange));
        if (dGaussianSill != 0.0)
            model.Add(KrigingStructure(4, dGaussianSill, dGaussianRange));
    }
};

// The engine's working set as a run leaves it: composites, assay count and per-assay extremes.
inline void SetKrigingSamples(Kriging& krige, int nAssays,
                              const std::vector<std::pair<DPoint3D, std::vector<double>>>& samples,
                              const char* pszName = "DH")
{
    CompositeSet& set = krige.m_samples;
    set.DeleteComposites();
    set.m_aComposites.RemoveAll();
    set.m_nNbAssays = nAssays;
    set.m_aAssayMax.SetSize(nAssays);
    set.m_aAssayMin.SetSize(nAssays);
    for (int a = 0; a < nAssays; ++a)
    {
        set.m_aAssayMax[a] = -1e38;
        set.m_aAssayMin[a] = 1e38;
    }
    for (const auto& [position, values] : samples)
    {
        Composite composite(nAssays);
        composite.m_strName = pszName;
        composite.m_pos = position;
        for (int a = 0; a < nAssays; ++a)
        {
            composite.m_aValues[a] = values[static_cast<std::size_t>(a)];
            set.m_aAssayMax[a] = std::max(set.m_aAssayMax[a], composite.m_aValues[a]);
            set.m_aAssayMin[a] = std::min(set.m_aAssayMin[a], composite.m_aValues[a]);
        }
        set.m_aComposites.Add(composite);
    }
    set.m_nNbComposites = static_cast<LONG>(set.m_aComposites.GetSize());
}

// A search that holds every sample: an isotropic ellipsoid far larger than the data.
inline void SetWideSearch(KrigeSettings& settings, double dRadius = 1e4)
{
    settings.m_searchEllipsoid.m_dMajorRange = dRadius;
    settings.m_searchEllipsoid.m_dIntermediateRange = dRadius;
    settings.m_searchEllipsoid.m_dMinorRange = dRadius;
    settings.m_searchEllipsoid.m_dAzimuth = 90.0;
}

// Searches the whole working set around centre and starts the block's system;
// returns the number found.
inline LONG SearchAndStart(Kriging& krige, const DPoint3D& centre, double dMean1 = 0.0, double dMean2 = 0.0)
{
    krige.m_blockCentre = centre;
    const LONG nFound =
        krige.DistanceSearch(krige.m_anSelected, krige.m_adDistances, 0,
                             static_cast<LONG>(krige.m_samples.m_aComposites.GetSize()) - 1, centre);
    krige.StartBlockSystem(nFound, dMean1, dMean2);
    return nFound;
}

// A kriging log in a test's folder; the log names itself, and its folder,
// which differs from run to run, is written as TMP.
inline std::string ReadLog(const CString& strLogFile, const TempDir& dir)
{
    std::string text = TempDir::Read(strLogFile);
    const std::string folder = dir.Path().string();
    for (std::size_t at = text.find(folder); at != std::string::npos; at = text.find(folder))
        text.replace(at, folder.size(), "TMP");
    return text;
}

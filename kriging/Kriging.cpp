// The engine's run values and its model functions: the semivariogram of the
// nested models, its average over a block's discretisation and the block's
// average with itself.
#include "kriging/Kriging.h"

#include "kriging/GammaBatch.h"
#include "kriging/LagSums.h"

#include "data/BlockModel.h"
#include "data/KrigeSettings.h"
#include "kriging/SearchEllipsoid.h"

#include <algorithm>
#include <cmath>

namespace
{
// The shift between the two copies of a block's points in its own average, as
// a fraction of the step: no pair of points is then at a zero lag.
constexpr double kSelfLagShift = 0.001;
constexpr int kCrossModel = 2;

// A block's covariance is the mean of the model values over its points, or in
// lognormal kriging -ln of the mean of exp(-gamma): what is summed per value,
// and the covariance from the mean of those terms.
double MeanTerm(bool bLognormal, double dGamma)
{
    return bLognormal ? std::exp(-dGamma) : dGamma;
}

double FromMeanOfTerms(bool bLognormal, double dMean)
{
    return bLognormal ? -std::log(dMean) : dMean;
}

int AtLeastOne(int n)
{
    return std::max(n, 1);
}
} // namespace

Kriging::Kriging(KrigeSettings& settings, const BlockModel& blockModel)
    : m_settings(settings), m_blockModel(blockModel), m_bReuseSharedSystems(SharedSystemReuse())
{
}

void Kriging::SetInputDataType(int nInputDataType)
{
    m_nInputDataType = nInputDataType;
}

bool Kriging::IsLognormal() const
{
    return m_settings.m_nKrigingType == KrigeSettings::Lognormal;
}

bool Kriging::IsMedianIndicator() const
{
    return m_settings.m_nKrigingType == KrigeSettings::RegularMedianIndicator ||
           m_settings.m_nKrigingType == KrigeSettings::NestedMedianIndicator;
}

bool Kriging::IsCokriging() const
{
    return m_settings.m_nKrigingType == KrigeSettings::Cokriging;
}

int Kriging::NumCutoffs() const
{
    return std::clamp(m_settings.m_nNumCutoffs, 1, KrigeSettings::kMaxCutoffs);
}

bool Kriging::SetRunValues(bool bFarLagZFollowsBenchDirection, const SetUpProgress& progress)
{
    SetModelValues(bFarLagZFollowsBenchDirection);
    if (!Block(progress))
        return false;
    m_settings.m_dPointBlockVariance = m_dBlockGammaBar;
    SizeWorkArrays();
    return true;
}

void Kriging::TakeRunValues(const Kriging& runEngine, bool bFarLagZFollowsBenchDirection)
{
    m_nInputDataType = runEngine.m_nInputDataType;
    SetModelValues(bFarLagZFollowsBenchDirection);
    m_dBlockGammaBar = runEngine.m_dBlockGammaBar;
    SizeWorkArrays();
}

void Kriging::SetModelValues(bool bFarLagZFollowsBenchDirection)
{
    SetDiscretisation();
    m_nNumVars = IsCokriging() ? 2 : 1;
    TakeModels();
    SetSearchValues();
    SetCovarianceConstants(bFarLagZFollowsBenchDirection);
}

void Kriging::SizeWorkArrays()
{
    const std::size_t nOrder = 2 * static_cast<std::size_t>(std::max(m_settings.m_nMaxSamples, 0)) + 2;
    m_aMatrix.SetOrder(nOrder);
    m_adRhs.SetSize(static_cast<INT_PTR>(nOrder));
    m_adRhsGamma.SetSize(static_cast<INT_PTR>(nOrder));
    m_reuse.Start(m_settings.m_nMaxSamples, nOrder);
}

void Kriging::SetDiscretisation()
{
    // A count below 1 would divide the block by nothing: it is taken as 1.
    const int nx = AtLeastOne(m_settings.m_nDiscretizationX);
    const int ny = AtLeastOne(m_settings.m_nDiscretizationY);
    const int nz = AtLeastOne(m_settings.m_nDiscretizationZ);
    const auto step = [](double dSize, int n) { return std::fabs(dSize) / n; };
    m_dDiscStepX = step(m_settings.m_dBlockSizeX, nx);
    m_dDiscStepY = step(m_settings.m_dBlockSizeY, ny);
    m_dDiscStepZ = step(m_settings.m_dBlockSizeZ, nz);
    m_dDiscStartX = -std::fabs(m_settings.m_dBlockSizeX) / 2.0 - m_dDiscStepX / 2.0;
    m_dDiscStartY = -std::fabs(m_settings.m_dBlockSizeY) / 2.0 - m_dDiscStepY / 2.0;
    m_dDiscStartZ = -std::fabs(m_settings.m_dBlockSizeZ) / 2.0 - m_dDiscStepZ / 2.0;
    m_nDiscPoints = nx * ny * nz;
    m_anDiscCounts = {nx, ny, nz};

    m_aDiscOffsets.clear();
    m_aDiscOffsets.reserve(static_cast<std::size_t>(m_nDiscPoints));
    for (int i = 0; i < nx; ++i)
        for (int j = 0; j < ny; ++j)
            for (int k = 0; k < nz; ++k)
                m_aDiscOffsets.push_back({m_dDiscStartX + (i + 1) * m_dDiscStepX,
                                          m_dDiscStartY + (j + 1) * m_dDiscStepY,
                                          m_dDiscStartZ + (k + 1) * m_dDiscStepZ});
}

void Kriging::TakeModels()
{
    for (int m = 0; m < kNbModels; ++m)
    {
        m_aModels[m].clear();
        m_anComponentCount[m] = 0;
        if (m >= m_settings.m_aVariograms.GetSize())
            continue;
        // The structures come with their derived fields set where they were made or read.
        for (const VariogramComponent& component : m_settings.m_aVariograms[m])
            m_aModels[m].push_back(component);
        m_anComponentCount[m] = static_cast<int>(m_aModels[m].size());
    }
}

void Kriging::SetSearchValues()
{
    PrepareSearchEllipsoid(m_settings);
    const Ellipsoid& ellipsoid = m_settings.m_searchEllipsoid;
    const double r1Squared = ellipsoid.m_dMajorRange * ellipsoid.m_dMajorRange;
    m_dSearchRadius2 = r1Squared;
    m_dSearchRatioY = r1Squared / (ellipsoid.m_dIntermediateRange * ellipsoid.m_dIntermediateRange);
    m_dSearchRatioZ = r1Squared / (ellipsoid.m_dMinorRange * ellipsoid.m_dMinorRange);
}

void Kriging::SetCovarianceConstants(bool bFarLagZFollowsBenchDirection)
{
    const Ellipsoid& ellipsoid = m_settings.m_searchEllipsoid;
    const double dFarX = 2.0 * ellipsoid.m_dHalfExtentX;
    const double dFarY = 2.0 * ellipsoid.m_dHalfExtentY;
    double dFarZ = 2.0 * ellipsoid.m_dHalfExtentZ;
    if (bFarLagZFollowsBenchDirection && m_settings.m_dBlockSizeZ < 0.0)
        dFarZ = -dFarZ;
    m_dSill1 = Gamma3(dFarX, dFarY, dFarZ, 0, 0);
    m_dSill2 = 0.0;
    m_dCrossSill = 0.0;
    if (IsCokriging())
    {
        m_dSill2 = Gamma3(dFarX, dFarY, dFarZ, 1, 1);
        m_dCrossSill = Gamma3(dFarX, dFarY, dFarZ, 0, kCrossModel);
    }
}

double Kriging::ModelGamma(int nModel, double dx, double dy, double dz) const
{
    double dGamma = 0.0;
    for (const VariogramComponent& component : m_aModels[nModel])
        dGamma += component.Gamma(dx, dy, dz);
    return dGamma;
}

void Kriging::ModelGammas(double dx, double dy, double dz, int nLastModel, double adGamma[kNbModels]) const
{
    for (int m = 0; m <= nLastModel; ++m)
        adGamma[m] = ModelGamma(m, dx, dy, dz);
}

double Kriging::Gamma3(double dxx, double dyy, double dzz, LONG nStart, LONG nFinish) const
{
    if (dxx * dxx + dyy * dyy + dzz * dzz < kZeroLagSquared)
        return 0.0;
    if (nFinish == kCrossModel)
    {
        double adGamma[kNbModels];
        ModelGammas(dxx, dyy, dzz, kCrossModel, adGamma);
        return (adGamma[2] - adGamma[0] - adGamma[1]) / 2.0;
    }
    if (nFinish < 0 || nFinish >= kNbModels || nStart > nFinish)
        return 0.0;
    return ModelGamma(static_cast<int>(nFinish), dxx, dyy, dzz);
}

template <class PointGamma> double Kriging::MeanOverPoints(std::size_t nPoints, PointGamma pointGamma) const
{
    const bool bLognormal = IsLognormal();
    double dSum = 0.0;
    for (std::size_t k = 0; k < nPoints; ++k)
        dSum += MeanTerm(bLognormal, pointGamma(k));
    return FromMeanOfTerms(bLognormal, dSum / static_cast<double>(nPoints));
}

template <class LagZ> double Kriging::BlockAverage(const DPoint3D& xi, LONG nVar, LagZ lagZ) const
{
    const double dx = m_blockCentre.m_dX - xi.m_dX;
    const double dy = m_blockCentre.m_dY - xi.m_dY;
    const double dz = m_blockCentre.m_dZ - xi.m_dZ;
    return MeanOverPoints(m_aDiscOffsets.size(),
                          [&](std::size_t k)
                          {
                              const Offset& q = m_aDiscOffsets[k];
                              return Gamma3(dx + q.dX, dy + q.dY, lagZ(dz + q.dZ), 0, nVar);
                          });
}

double Kriging::Covar(double dXS, double dYS, double dZS, LONG nVar) const
{
    return BlockAverage(DPoint3D(dXS, dYS, dZS), nVar, [](double dz) { return dz; });
}

double Kriging::CompositeCovar(const DPoint3D& xi, LONG nVar) const
{
    // The block's own average (Block) keeps its points' vertical spread.
    return BlockAverage(xi, nVar, [this](double dz) { return CompositeLagZ(dz); });
}

void Kriging::SizeLags(std::size_t nLags)
{
    for (std::vector<double>* pLags : {&m_adLagX, &m_adLagY, &m_adLagZ, &m_adLagGamma})
        if (pLags->size() < nLags)
            pLags->resize(nLags);
}

void Kriging::SampleBlockCovariances(int nSamples)
{
    const std::size_t n = static_cast<std::size_t>(std::max(nSamples, 0));
    const std::size_t nPoints = m_aDiscOffsets.size();
    const std::size_t nLags = n * nPoints;
    SizeLags(nLags);
    if (m_adBlockCovar.size() < n)
        m_adBlockCovar.resize(n);
    const Composite* const pSamples = m_samples.m_aComposites.GetData();
    const LONG* const pSelected = m_anSelected.GetData();
    // The lags as Covar forms them: centre less sample, then each point's offset.
    for (std::size_t i = 0; i < n; ++i)
    {
        const DPoint3D& xi = pSamples[pSelected[i]].m_pos;
        const double dx = m_blockCentre.m_dX - xi.m_dX;
        const double dy = m_blockCentre.m_dY - xi.m_dY;
        const double dz = m_blockCentre.m_dZ - xi.m_dZ;
        for (std::size_t k = 0; k < nPoints; ++k)
        {
            const Offset& q = m_aDiscOffsets[k];
            m_adLagX[i * nPoints + k] = dx + q.dX;
            m_adLagY[i * nPoints + k] = dy + q.dY;
            m_adLagZ[i * nPoints + k] = CompositeLagZ(dz + q.dZ);
        }
    }
    ModelGammaBatch(m_aModels[0], m_adLagX.data(), m_adLagY.data(), m_adLagZ.data(), m_adLagGamma.data(),
                    nLags);
    for (std::size_t i = 0; i < n; ++i)
        m_adBlockCovar[i] = MeanOverPoints(nPoints,
                                           [&](std::size_t k)
                                           {
                                               const std::size_t nLag = i * nPoints + k;
                                               const double dx = m_adLagX[nLag];
                                               const double dy = m_adLagY[nLag];
                                               const double dz = m_adLagZ[nLag];
                                               return dx * dx + dy * dy + dz * dz < kZeroLagSquared
                                                          ? 0.0
                                                          : m_adLagGamma[nLag];
                                           });
}

template <class Point> std::vector<double> Kriging::SelfLags(int n, double dStep, Point point) const
{
    // As Block's points are placed: the block centred on the steps, the
    // point's copy shifted by a thousandth of the step.
    const double dShift = dStep * kSelfLagShift;
    std::vector<double> adLags;
    for (int d = 1 - n; d < n; ++d)
    {
        const int i = std::max(-d, 0);
        adLags.push_back((dStep - ((dStep + point(i)) + dShift)) + point(i + d));
    }
    return adLags;
}

void Kriging::FillSelfLagPlane(double dLagX, const std::vector<double>& adLagsY,
                               const std::vector<double>& adLagsZ, std::span<double> plane)
{
    SizeLags(plane.size());
    const bool bLognormal = IsLognormal();
    std::size_t nLag = 0;
    for (const double dLagY : adLagsY)
        for (const double dLagZ : adLagsZ)
        {
            m_adLagX[nLag] = dLagX;
            m_adLagY[nLag] = dLagY;
            m_adLagZ[nLag] = dLagZ;
            ++nLag;
        }
    ModelGammaBatch(m_aModels[0], m_adLagX.data(), m_adLagY.data(), m_adLagZ.data(), plane.data(),
                    plane.size());
    for (std::size_t k = 0; k < plane.size(); ++k)
    {
        const double dx = m_adLagX[k];
        const double dy = m_adLagY[k];
        const double dz = m_adLagZ[k];
        // As Gamma3: no nugget for a shifted lag still shorter than the zero lag.
        plane[k] = MeanTerm(bLognormal, dx * dx + dy * dy + dz * dz < kZeroLagSquared ? 0.0 : plane[k]);
    }
}

bool Kriging::Block(const SetUpProgress& progress)
{
    m_dBlockGammaBar = 0.0;
    if (m_nDiscPoints <= 1)
        return true;
    m_blockCentre = DPoint3D(m_dDiscStepX, m_dDiscStepY, m_dDiscStepZ);
    // The mean of every point's Covar over the block's points: the model value
    // of a pair depends only on its lag, so each distinct lag is valued once.
    const int nx = m_anDiscCounts[0];
    const int ny = m_anDiscCounts[1];
    const int nz = m_anDiscCounts[2];
    const std::size_t nPlaneStride = static_cast<std::size_t>(ny) * nz;
    const std::vector<double> adLagsX =
        SelfLags(nx, m_dDiscStepX, [&](int i) { return m_aDiscOffsets[i * nPlaneStride].dX; });
    const std::vector<double> adLagsY = SelfLags(
        ny, m_dDiscStepY, [&](int j) { return m_aDiscOffsets[static_cast<std::size_t>(j) * nz].dY; });
    const std::vector<double> adLagsZ =
        SelfLags(nz, m_dDiscStepZ, [&](int k) { return m_aDiscOffsets[k].dZ; });
    std::vector<double> adPointSums;
    const bool bDone = SumOverLags(
        m_anDiscCounts,
        [&](int a, std::span<double> plane)
        {
            const int nPlane = a + nx - 1;
            if (progress && progress(100 * nPlane / static_cast<int>(adLagsX.size())))
                return false;
            FillSelfLagPlane(adLagsX[nPlane], adLagsY, adLagsZ, plane);
            return true;
        },
        adPointSums);
    if (!bDone)
        return false;
    const bool bLognormal = IsLognormal();
    double dSum = 0.0;
    for (const double dPointSum : adPointSums)
        dSum += FromMeanOfTerms(bLognormal, dPointSum / m_nDiscPoints);
    m_dBlockGammaBar = dSum / m_nDiscPoints;
    return true;
}

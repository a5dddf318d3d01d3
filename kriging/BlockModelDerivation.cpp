#include "kriging/BlockModelDerivation.h"

#include "data/BlockModel.h"
#include "data/InputDataType.h"
#include "data/KrigeSettings.h"
#include "data/NumericHelpers.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

namespace
{
// Keeps an index range end plus its border within what the block indices hold.
constexpr int kMaxBorderBlocks = 1000000;

LONG EndPlusBorder(int nEnd, int nBorder)
{
    const std::int64_t nSum = static_cast<std::int64_t>(nEnd) + nBorder;
    return static_cast<LONG>(
        std::clamp<std::int64_t>(nSum, std::numeric_limits<LONG>::min(), std::numeric_limits<LONG>::max()));
}
} // namespace

int BorderBlocks(double dHalfExtent, double dBlockSize)
{
    const double dSize = std::fabs(dBlockSize);
    if (!(dSize >= kMinBorderBlockSize) || !std::isfinite(dSize) || !std::isfinite(dHalfExtent))
        return 1;
    const double dBlocks = std::ceil(dHalfExtent / dSize) + 1.0;
    return static_cast<int>(std::clamp(dBlocks, 1.0, static_cast<double>(kMaxBorderBlocks)));
}

void DeriveBlockModel(KrigeSettings& settings, BlockModel& model, int nInputDataType)
{
    Ellipsoid& ellipsoid = settings.m_searchEllipsoid;
    ComputeRotationMatrix(ellipsoid.m_dAzimuth, ellipsoid.m_dDip, ellipsoid.m_dSpin, 1,
                          ellipsoid.m_adRotation);
    ellipsoid.computeBox();

    model.m_dOriginX = settings.m_dOriginX;
    model.m_dOriginY = settings.m_dOriginY;
    model.m_dOriginZ = settings.m_dOriginZ;
    model.m_nDiscretisationX = settings.m_nDiscretizationX;
    model.m_nDiscretisationY = settings.m_nDiscretizationY;
    model.m_nDiscretisationZ = settings.m_nDiscretizationZ;
    model.m_dBlockSizeX = settings.m_dBlockSizeX;
    model.m_dBlockSizeY = settings.m_dBlockSizeY;
    model.m_dBlockSizeZ = settings.m_dBlockSizeZ;

    const int bx = BorderBlocks(ellipsoid.m_dHalfExtentX, settings.m_dBlockSizeX);
    const int by = BorderBlocks(ellipsoid.m_dHalfExtentY, settings.m_dBlockSizeY);
    const int bz =
        HasElevation(nInputDataType) ? BorderBlocks(ellipsoid.m_dHalfExtentZ, settings.m_dBlockSizeZ) : 0;
    model.m_dMaxCentreX = settings.m_dMaxX + bx * settings.m_dBlockSizeX;
    model.m_dMaxCentreY = settings.m_dMaxY + by * settings.m_dBlockSizeY;
    model.m_dMaxCentreZ = settings.m_dMaxZ + bz * settings.m_dBlockSizeZ;
    model.m_dMinCentreX = model.m_dOriginX;
    model.m_dMinCentreY = model.m_dOriginY;
    model.m_dMinCentreZ = model.m_dOriginZ;

    model.m_nMaxIndexX = EndPlusBorder(settings.m_nMaxIX, bx);
    model.m_nMaxIndexY = EndPlusBorder(settings.m_nMaxIY, by);
    model.m_nMaxIndexZ = EndPlusBorder(settings.m_nMaxIZ, bz);
    model.m_nMinIndexX = model.m_nMinIndexY = model.m_nMinIndexZ = 0;

    settings.m_anGrownMinIndex = {0, 0, 0};
    settings.m_anGrownMaxIndex = {static_cast<int>(model.m_nMaxIndexX), static_cast<int>(model.m_nMaxIndexY),
                                  static_cast<int>(model.m_nMaxIndexZ)};

    model.m_columnLayout = settings.m_inputLayout;
    // The grid is set up now, whichever pages of the sheet were visited.
    settings.m_bBlockModelDefined = 1;
}

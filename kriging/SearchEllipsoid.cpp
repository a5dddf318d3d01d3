#include "kriging/SearchEllipsoid.h"

#include "data/KrigeSettings.h"
#include "data/NumericHelpers.h"

void PrepareSearchEllipsoid(KrigeSettings& settings)
{
    Ellipsoid& ellipsoid = settings.m_searchEllipsoid;
    ComputeRotationMatrix(ellipsoid.m_dAzimuth, ellipsoid.m_dDip, ellipsoid.m_dSpin, 1,
                          ellipsoid.m_adRotation);
    settings.m_bSearchRotated =
        (ellipsoid.m_dAzimuth == 90.0 && ellipsoid.m_dDip == 0.0 && ellipsoid.m_dSpin == 0.0) ? 0 : 1;
    ellipsoid.computeBox();
}

#include "data/VariogramComponent.h"

#include "platform/core/CArchive.h"

namespace
{
// Type, sill, isotropy flag, nine ranges, factors and angles, rotation flag, matrix.
constexpr size_t kFieldWiseBytes = 4 + 8 + 4 + 9 * 8 + 4 + 9 * 8;

double RatioOrZero(double dNumerator, double dDivisor)
{
    return dDivisor != 0.0 ? dNumerator / dDivisor : 0.0;
}

void ExchangeMatrix(CArchive& ar, double matrix[3][3])
{
    for (int row = 0; row < 3; ++row)
        for (int column = 0; column < 3; ++column)
            ar.Exchange(matrix[row][column]);
}
} // namespace

bool VariogramComponent::operator==(const VariogramComponent& v) const
{
    return m_bIsotropic == v.m_bIsotropic && m_bRotated == v.m_bRotated && m_nType == v.m_nType &&
           m_dSill == v.m_dSill && m_dRangeMax == v.m_dRangeMax && m_dRangeInt == v.m_dRangeInt &&
           m_dRangeMin == v.m_dRangeMin && m_dAzimuth == v.m_dAzimuth && m_dDip == v.m_dDip &&
           m_dPlunge == v.m_dPlunge;
}

BOOL VariogramComponent::Serialize(CArchive& ar)
{
    ar.Exchange(m_nType);
    ar.Exchange(m_dSill);
    ar.Exchange(m_bIsotropic);
    ExchangeRangesAndAngles(ar);
    ar.Exchange(m_bRotated);
    ExchangeMatrix(ar, m_dMatrix);
    if (ar.IsLoading())
        UpdateDerivedFieldsOnLoading();
    return TRUE;
}

void SerializeComponentList(CArchive& ar, CArray<VariogramComponent>& components)
{
    const INT_PTR nComponents = ar.ExchangeIntCount(components, kFieldWiseBytes);
    for (INT_PTR i = 0; i < nComponents; ++i)
        components[i].Serialize(ar);
}

void VariogramComponent::SerializeImage(CArchive& ar)
{
    ar.Exchange(m_bIsotropic);
    ar.Exchange(m_bRotated);
    ar.Exchange(m_nType);
    // The image aligns the doubles on 8 bytes: four bytes of padding, written as 0.
    LONG padding = 0;
    ar.Exchange(padding);
    ar.Exchange(m_dSill);
    ExchangeRangesAndAngles(ar);
    ExchangeMatrix(ar, m_dMatrix);
    if (ar.IsLoading())
        UpdateDerivedFieldsOnLoading();
}

void VariogramComponent::ExchangeRangesAndAngles(CArchive& ar)
{
    ar.Exchange(m_dRangeMax);
    ar.Exchange(m_dRangeInt);
    ar.Exchange(m_dRangeMin);
    ar.Exchange(m_dRatioInt);
    ar.Exchange(m_dRatioMin);
    ar.Exchange(m_dInvRangeMax);
    ar.Exchange(m_dAzimuth);
    ar.Exchange(m_dDip);
    ar.Exchange(m_dPlunge);
}

void VariogramComponent::UpdateAnisotropyRatios()
{
    if (m_nType == VariogramStructure::Linear)
    {
        m_dRatioInt = RatioOrZero(m_dRangeInt, m_dRangeMax);
        m_dRatioMin = RatioOrZero(m_dRangeMin, m_dRangeMax);
        return;
    }
    m_dRatioInt = RatioOrZero(m_dRangeMax, m_dRangeInt);
    m_dRatioMin = RatioOrZero(m_dRangeMax, m_dRangeMin);
}

void VariogramComponent::UpdateDerivedFieldsOnLoading()
{
    if (m_nType != VariogramStructure::Nugget)
        UpdateDerivedFields();
}

void UpdateDerivedFieldsOnLoading(CArray<VariogramComponent>& components)
{
    for (VariogramComponent& component : components)
        component.UpdateDerivedFieldsOnLoading();
}

void VariogramComponent::UpdateDerivedFields()
{
    UpdateAnisotropyRatios();
    m_dInvRangeMax = RatioOrZero(1.0, m_dRangeMax);
    UpdateRotation();
}

void VariogramComponent::UpdateRotation()
{
    if (m_dAzimuth == 90.0 && m_dDip == 0.0 && m_dPlunge == 0.0)
    {
        m_bRotated = 0;
        return;
    }
    ComputeRotationMatrix(m_dAzimuth, m_dDip, m_dPlunge, 1, m_dMatrix);
    m_bRotated = 1;
}

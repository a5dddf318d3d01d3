#include "data/Variogram.h"

#include "platform/core/CArchive.h"

bool Variogram::operator==(const Variogram& v) const
{
    return m_aComponents.GetSize() > 0 && m_aComponents == v.m_aComponents;
}

double Variogram::Gamma3(double dxx, double dyy, double dzz) const
{
    // Only the exact zero lag escapes the nugget.
    if (dxx * dxx + dyy * dyy + dzz * dzz == 0.0)
        return 0.0;
    double gamma = 0.0;
    for (const VariogramComponent& component : m_aComponents)
        gamma += component.Gamma(dxx, dyy, dzz);
    return gamma;
}

BOOL Variogram::Serialize(CArchive& ar)
{
    ar.Exchange(m_strName);
    ar.Exchange(m_dFit);
    ar.Exchange(m_dPreviousFit);

    // The file holds the whole component list once per component; readers of
    // project files expect the repetition, so it is kept.
    size_t nCopies = 0;
    if (ar.IsStoring())
    {
        nCopies = static_cast<size_t>(m_aComponents.GetSize());
        ar.WriteIntCount(m_aComponents.GetSize());
    }
    else
    {
        nCopies = ar.ReadIntCount(2); // each copy holds at least its count
        m_aComponents.RemoveAll();
        m_aComponents.SetSize(static_cast<INT_PTR>(nCopies));
    }

    for (size_t copy = 0; copy < nCopies; ++copy)
    {
        if (ar.IsStoring())
        {
            ar.WriteCount(static_cast<size_t>(m_aComponents.GetSize()));
        }
        else
        {
            const size_t nCount = ar.ReadCount(VariogramComponent::kImageSize);
            m_aComponents.SetSize(static_cast<INT_PTR>(nCount));
        }
        for (VariogramComponent& component : m_aComponents)
            component.SerializeImage(ar);
    }
    return TRUE;
}

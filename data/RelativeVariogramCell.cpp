#include "data/RelativeVariogramCell.h"

#include "platform/core/CArchive.h"

namespace
{
// A count and two doubles per assay.
constexpr size_t kBytesPerAssay = 4 + 8 + 8;
} // namespace

void RelativeVariogramCell::SizeArrays(LONG nNbAssays)
{
    m_aNbSamples.SetSize(nNbAssays);
    m_aMean.SetSize(nNbAssays);
    m_aVariance.SetSize(nNbAssays);
}

BOOL RelativeVariogramCell::Serialize(CArchive& ar)
{
    INT_PTR nNbAssays = 0;
    if (ar.IsStoring())
    {
        nNbAssays = m_aNbSamples.GetSize();
        ar.WriteIntCount(nNbAssays);
    }
    else
    {
        nNbAssays = static_cast<INT_PTR>(ar.ReadIntCount(kBytesPerAssay));
        SizeArrays(static_cast<LONG>(nNbAssays));
    }
    for (INT_PTR i = 0; i < nNbAssays; ++i)
    {
        ar.Exchange(m_aNbSamples[i]);
        ar.Exchange(m_aMean[i]);
        ar.Exchange(m_aVariance[i]);
    }
    return TRUE;
}

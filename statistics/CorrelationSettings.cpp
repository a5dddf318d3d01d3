#include "statistics/CorrelationSettings.h"

#include "data/FiniteValues.h"
#include "data/GraphFonts.h"
#include "platform/core/CArchive.h"

CorrelationSettings::CorrelationSettings()
    : m_lfAxis(CourierNewFont(100)), m_lfTitle(CourierNewFont(200)), m_lfReserved1(CourierNewFont(100)),
      m_lfReserved2(CourierNewFont(100))
{
}

void CorrelationSettings::ResetToDefault()
{
    CorrelationSettings defaults;
    defaults.m_blockLayout = m_blockLayout;
    defaults.m_digLayout = m_digLayout;
    *this = defaults;
}

void CorrelationSettings::ClearCorrelations()
{
    m_nNbCorrelations = 0;
    m_aCorrelations.RemoveAll();
}

BOOL CorrelationSettings::Serialize(CArchive& ar)
{
    SerializeThroughNewRecord(ar, *this, [&ar](CorrelationSettings& record) { record.ExchangeFields(ar); });
    return TRUE;
}

bool CorrelationSettings::HoldsTogether() const
{
    return AreAllFinite({m_dMinX, m_dMinY, m_dMinZ, m_dMaxX, m_dMaxY, m_dMaxZ});
}

void CorrelationSettings::ExchangeFields(CArchive& ar)
{
    for (double* pLimit : {&m_dMinX, &m_dMinY, &m_dMinZ, &m_dMaxX, &m_dMaxY, &m_dMaxZ})
        ar.Exchange(*pLimit);
    for (int* pValue : {&m_bSettingsDefined, &m_nReserved1, &m_nNbCorrelations})
        ar.Exchange(*pValue);
    for (COLORREF* pColour :
         {&m_crMarker, &m_crTitle, &m_crAxisText, &m_crReserved, &m_crBackground, &m_crAxes})
        ar.Exchange(*pColour);
    ar.Exchange(m_strTitle);
    for (int* pValue : {&m_bGridLines, &m_nReserved2, &m_nMarkerType, &m_nMarkerSize})
        ar.Exchange(*pValue);
    // The fourth font is stored before the third.
    for (LOGFONT* pFont : {&m_lfAxis, &m_lfTitle, &m_lfReserved2, &m_lfReserved1})
        ar.Exchange(*pFont);

    // The list's own size, stored apart from m_nNbCorrelations; the list is
    // what the scattergrams are, so a loaded count that differs is set to it.
    ar.ExchangeIntCount(m_aCorrelations, Correlation::kArchiveSize);
    for (Correlation& correlation : m_aCorrelations)
        correlation.Serialize(ar);
    if (ar.IsLoading())
        m_nNbCorrelations = static_cast<int>(m_aCorrelations.GetSize());

    for (int* pValue : {&m_bOneToOneLine, &m_bRegressionLines, &m_nScreeningMethod})
        ar.Exchange(*pValue);
    for (CString* pFile : {&m_strBlockFile, &m_strEnvelopeFile, &m_strL3DFile})
        ar.Exchange(*pFile);
    m_blockLayout.Serialize(ar);
    m_digLayout.Serialize(ar);
}

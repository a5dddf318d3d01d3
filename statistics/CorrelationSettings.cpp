#include "statistics/CorrelationSettings.h"

#include "data/ColumnLayout.h"
#include "platform/core/CArchive.h"

#include <cstring>

namespace
{
LOGFONT CourierNewFont(LONG nHeight)
{
    LOGFONT font;
    font.lfHeight = nHeight;
    font.lfWeight = FW_NORMAL;
    std::strncpy(font.lfFaceName, "Courier New", LF_FACESIZE - 1);
    return font;
}
} // namespace

CorrelationSettings::CorrelationSettings()
    : m_lfAxis(CourierNewFont(100)), m_lfTitle(CourierNewFont(200)), m_lfReserved1(CourierNewFont(100)),
      m_lfReserved2(CourierNewFont(100))
{
    SetDefaultBlockFileLayout(m_astrBlockNames, m_anBlockPositions, m_anBlockLengths, m_anBlockDecimals);
    SetDefaultDigFileLayout(m_astrDigNames, m_anDigPositions, m_anDigLengths, m_anDigDecimals);
}

void CorrelationSettings::ResetToDefault()
{
    CorrelationSettings defaults;
    defaults.m_astrBlockNames = m_astrBlockNames;
    defaults.m_anBlockPositions = m_anBlockPositions;
    defaults.m_anBlockLengths = m_anBlockLengths;
    defaults.m_anBlockDecimals = m_anBlockDecimals;
    defaults.m_astrDigNames = m_astrDigNames;
    defaults.m_anDigPositions = m_anDigPositions;
    defaults.m_anDigLengths = m_anDigLengths;
    defaults.m_anDigDecimals = m_anDigDecimals;
    *this = defaults;
}

void CorrelationSettings::ClearCorrelations()
{
    m_nNbCorrelations = 0;
    m_aCorrelations.RemoveAll();
}

BOOL CorrelationSettings::Serialize(CArchive& ar)
{
    if (ar.IsStoring())
    {
        Store(ar);
    }
    else
    {
        CorrelationSettings loaded;
        loaded.Load(ar);
        *this = loaded;
    }
    return TRUE;
}

void CorrelationSettings::Store(CArchive& ar)
{
    ar << m_dMinX << m_dMinY << m_dMinZ << m_dMaxX << m_dMaxY << m_dMaxZ;
    ar << m_bSettingsDefined << m_nReserved1 << m_nNbCorrelations;
    ar << m_crMarker << m_crTitle << m_crAxisText << m_crReserved << m_crBackground << m_crAxes;
    ar << m_strTitle << m_bGridLines << m_nReserved2 << m_nMarkerType << m_nMarkerSize;
    // The fourth font is stored before the third.
    ar << m_lfAxis << m_lfTitle << m_lfReserved2 << m_lfReserved1;
    ar << static_cast<LONG>(m_aCorrelations.GetSize());
    for (Correlation& correlation : m_aCorrelations)
        correlation.Serialize(ar);
    ar << m_bOneToOneLine << m_bRegressionLines << m_nScreeningMethod;
    ar << m_strBlockFile << m_strEnvelopeFile << m_strL3DFile;
    SerializeLayouts(ar);
}

void CorrelationSettings::Load(CArchive& ar)
{
    ar >> m_dMinX >> m_dMinY >> m_dMinZ >> m_dMaxX >> m_dMaxY >> m_dMaxZ;
    ar >> m_bSettingsDefined >> m_nReserved1 >> m_nNbCorrelations;
    ar >> m_crMarker >> m_crTitle >> m_crAxisText >> m_crReserved >> m_crBackground >> m_crAxes;
    ar >> m_strTitle >> m_bGridLines >> m_nReserved2 >> m_nMarkerType >> m_nMarkerSize;
    ar >> m_lfAxis >> m_lfTitle >> m_lfReserved2 >> m_lfReserved1;
    m_aCorrelations.SetSize(static_cast<INT_PTR>(ar.ReadLongCount(Correlation::kArchiveSize)));
    for (Correlation& correlation : m_aCorrelations)
        correlation.Serialize(ar);
    ar >> m_bOneToOneLine >> m_bRegressionLines >> m_nScreeningMethod;
    ar >> m_strBlockFile >> m_strEnvelopeFile >> m_strL3DFile;
    SerializeLayouts(ar);
}

void CorrelationSettings::SerializeLayouts(CArchive& ar)
{
    SerializeColumnLayout(ar, m_astrBlockNames, m_anBlockPositions, m_anBlockLengths, m_anBlockDecimals);
    SerializeColumnLayout(ar, m_astrDigNames, m_anDigPositions, m_anDigLengths, m_anDigDecimals);
}

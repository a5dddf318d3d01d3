#include "data/AssayInfo.h"

#include "data/FiniteValues.h"
#include "platform/core/CArchive.h"
#include "platform/core/TraceScope.h"

namespace
{
// Document versions that introduced the last two archive items.
constexpr LONG kVersionMissingValues = 1004;
constexpr LONG kVersionNormalScores = 1010;
} // namespace

AssayInfo::AssayInfo()
{
    TraceScope trace("AssayInfo::AssayInfo()");
    SizeClassTables();
}

AssayInfo::AssayInfo(const AssayInfo& a) : AssayInfoScalars(a)
{
    TraceScope trace("AssayInfo::AssayInfo(AssayInfo &a)");
    CopyTables(a);
}

AssayInfo& AssayInfo::operator=(const AssayInfo& a)
{
    TraceScope trace("AssayInfo::operator=(AssayInfo &a)");
    if (this != &a)
    {
        AssayInfoScalars::operator=(a);
        CopyTables(a);
    }
    return *this;
}

void AssayInfo::CopySettingsData(const AssayInfo& a)
{
    TraceScope trace("AssayInfo::CopySettingsData(AssayInfo &a)");
    AssayInfoScalars::operator=(a);
}

void AssayInfo::CopyTables(const AssayInfo& a)
{
    m_aClassFrequencies = a.m_aClassFrequencies;
    m_aLogClassFrequencies = a.m_aLogClassFrequencies;
    m_aSortedLow = a.m_aSortedLow;
    m_aSortedMiddle = a.m_aSortedMiddle;
    m_aSortedHigh = a.m_aSortedHigh;
    m_aLogSortedLow = a.m_aLogSortedLow;
    m_aLogSortedMiddle = a.m_aLogSortedMiddle;
    m_aLogSortedHigh = a.m_aLogSortedHigh;
}

// Both class tables to m_nNbClasses entries of 0.0.
void AssayInfo::SizeClassTables()
{
    m_aClassFrequencies.RemoveAll();
    m_aClassFrequencies.SetSize(m_nNbClasses);
    m_aLogClassFrequencies.RemoveAll();
    m_aLogClassFrequencies.SetSize(m_nNbClasses);
}

void AssayInfo::ClearHistogramResults()
{
    m_nHistSamples = 0;
    m_dHistMean = m_dReserved1 = m_dHistVariance = m_dHistStdDev = m_dHistCoefVar = 0.0;
    m_dHistSkewness = m_dHistKurtosis = 0.0;
    m_nHistLogSamples = 0;
    m_dHistLogMean = m_dHistLogAverage = m_dReserved2 = m_dHistLogVariance = 0.0;
    m_dHistLogStdDev = m_dHistLogSkewness = m_dHistLogKurtosis = 0.0;

    SizeClassTables();
    m_aSortedLow.RemoveAll();
    m_aSortedMiddle.RemoveAll();
    m_aSortedHigh.RemoveAll();
    m_aLogSortedLow.RemoveAll();
    m_aLogSortedMiddle.RemoveAll();
    m_aLogSortedHigh.RemoveAll();

    m_dMinimum = m_dLogMinimum = m_dPercentile5 = m_dLogPercentile5 = 0.0;
    m_dPercentile16 = m_dLogPercentile16 = m_dPercentile50 = m_dLogPercentile50 = 0.0;
    m_dPercentile84 = m_dLogPercentile84 = m_dPercentile95 = m_dLogPercentile95 = 0.0;
    m_dMaximum = m_dLogMaximum = 0.0;
}

void AssayInfo::ClearSettings()
{
    TraceScope trace("AssayInfo::ClearSettings()");
    m_nVarioSamples = m_nVarioPowerSamples = 0;
    m_dVarioMean = m_dVarioVariance = m_dVarioPowerVariance = m_dVarioRelVariance = 0.0;
    m_nVarioLogSamples = m_nVarioLogPowerSamples = 0;
    m_dVarioLogMean = m_dVarioLogVariance = m_dVarioLogPowerVariance = 0.0;

    ClearHistogramResults();

    m_bNormalizedVariogram = 0;
    m_nVarioNormSamples = m_nVarioNormPowerSamples = 0;
    m_dVarioNormMean = m_dVarioNormVariance = m_dVarioNormPowerVariance = 0.0;
    m_dVarioGraphMaxX[kVarioGraphNormalScore] = m_dVarioGraphMaxY[kVarioGraphNormalScore] = 0.0;
    m_dVarioGraphMinX[kVarioGraphNormalScore] = m_dVarioGraphMinY[kVarioGraphNormalScore] = 0.0;
}

BOOL AssayInfo::Serialize(CArchive& ar, LONG nDocumentVersion)
{
    TraceScope trace("AssayInfo::Serialize(CArchive &ar)");
    // A record loads from its defaults, so nothing of a former project
    // survives in the fields an older document lacks.
    if (ar.IsLoading())
        *this = AssayInfo();

    ar.Exchange(m_strName);
    ar.Exchange(m_dVarioMaxValue, m_dVarioMinValue, m_dIndicatorCutoff);
    ar.Exchange(m_dHistMaxValue, m_dHistMinValue, m_dScatMaxValue, m_dScatMinValue);
    ar.Exchange(m_dPower);
    ar.Exchange(m_bUseIndicator, m_nCalculationMethod);
    ar.Exchange(m_nVarioSamples);
    ar.Exchange(m_dVarioMean, m_dVarioVariance, m_dVarioRelVariance);
    ar.Exchange(m_nVarioLogSamples);
    ar.Exchange(m_dVarioLogMean, m_dVarioLogVariance);
    ar.Exchange(m_dVarioPowerVariance, m_dVarioLogPowerVariance);
    ar.Exchange(m_nVarioPowerSamples, m_nVarioLogPowerSamples);
    SerializeStatistics(ar);
    SerializeGraphExtents(ar);
    SerializeTables(ar);
    if (ar.IsLoading() && m_nCalculationMethod < 0)
        m_nCalculationMethod = 0;
    SerializeVersionedItems(ar, nDocumentVersion);
    return TRUE;
}

bool AssayInfo::HoldsTogether() const
{
    return m_nNbClasses >= 0 && m_aClassFrequencies.GetSize() == m_nNbClasses &&
           m_aLogClassFrequencies.GetSize() == m_nNbClasses &&
           AreAllFinite({m_dMissingValue, m_dVarioMinValue, m_dVarioMaxValue, m_dHistMinValue,
                         m_dHistMaxValue, m_dScatMinValue, m_dScatMaxValue});
}

// Histogram statistics, percentiles and screening counts.
void AssayInfo::SerializeStatistics(CArchive& ar)
{
    ar.Exchange(m_nNbClasses, m_nHistSamples);
    ar.Exchange(m_dHistMean, m_dReserved1, m_dHistVariance, m_dHistStdDev, m_dHistCoefVar);
    ar.Exchange(m_bCalculateCumulative);
    ar.Exchange(m_dHistSkewness, m_dHistKurtosis);
    ar.Exchange(m_nHistLogSamples);
    ar.Exchange(m_bCalculateHistogram);
    ar.Exchange(m_dHistLogMean, m_dReserved2, m_dHistLogVariance, m_dHistLogAverage, m_dHistLogStdDev,
                m_dHistLogSkewness, m_dHistLogKurtosis);
    ar.Exchange(m_bAbsoluteVariogram, m_bLogVariogram, m_bRelativeVariogram);
    ar.Exchange(m_dMinimum, m_dLogMinimum, m_dPercentile5, m_dLogPercentile5, m_dPercentile16,
                m_dLogPercentile16, m_dPercentile50, m_dLogPercentile50, m_dPercentile84, m_dLogPercentile84,
                m_dPercentile95, m_dLogPercentile95, m_dMaximum, m_dLogMaximum);
    ar.Exchange(m_nHistOutsideCoordLimits, m_nHistOutsideDataLimits, m_nHistOutByLog, m_nHistOutByScreening);
}

// The variogram extents without the normal-score slot, then the histogram and
// cumulative-frequency extents.
void AssayInfo::SerializeGraphExtents(CArchive& ar)
{
    for (double* group : {m_dVarioGraphMaxX, m_dVarioGraphMaxY, m_dVarioGraphMinX, m_dVarioGraphMinY})
        ar.Exchange(group[kVarioGraphAbsolute], group[kVarioGraphRelative], group[kVarioGraphLogarithmic]);
    for (double* group : {m_dHistGraphMaxX, m_dHistGraphMaxY, m_dHistGraphMinX, m_dHistGraphMinY,
                          m_dCumGraphMaxX, m_dCumGraphMaxY, m_dCumGraphMinX, m_dCumGraphMinY})
        ar.Exchange(group[0], group[1]);
}

// The class tables interleaved without a count (the class count sizes them),
// then the six sorted tables.
void AssayInfo::SerializeTables(CArchive& ar)
{
    if (ar.IsLoading())
    {
        ar.CheckIntCount(m_nNbClasses, 2 * sizeof(double));
        SizeClassTables();
    }
    for (INT_PTR i = 0; i < m_nNbClasses; ++i)
        ar.Exchange(m_aClassFrequencies[i], m_aLogClassFrequencies[i]);
    for (auto* table : {&m_aSortedMiddle, &m_aLogSortedMiddle, &m_aSortedLow, &m_aLogSortedLow,
                        &m_aSortedHigh, &m_aLogSortedHigh})
    {
        ar.ExchangeIntCount(*table, sizeof(double));
        for (double& value : *table)
            ar.Exchange(value);
    }
}

// Storing writes them always; loading only from the versions that introduced them.
void AssayInfo::SerializeVersionedItems(CArchive& ar, LONG nDocumentVersion)
{
    if (ar.IsStoring() || nDocumentVersion >= kVersionMissingValues)
        ar.Exchange(m_dMissingValue, m_dDefaultValue);
    if (ar.IsStoring() || nDocumentVersion >= kVersionNormalScores)
    {
        ar.Exchange(m_bNormalizedVariogram, m_nVarioNormSamples, m_nVarioNormPowerSamples);
        ar.Exchange(m_dVarioNormMean, m_dVarioNormVariance, m_dVarioNormPowerVariance);
        ar.Exchange(m_dVarioGraphMaxX[kVarioGraphNormalScore], m_dVarioGraphMaxY[kVarioGraphNormalScore],
                    m_dVarioGraphMinX[kVarioGraphNormalScore], m_dVarioGraphMinY[kVarioGraphNormalScore]);
    }
}

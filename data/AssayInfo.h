#pragma once
// Everything the project keeps about one assay: its name, missing and default
// values, the data limits and options of each analysis, the statistics and
// histogram tables the analyses compute, and the graph extents per graph kind.

#include "data/NumericConstants.h"
#include "platform/core/CArray.h"
#include "platform/core/CString.h"
#include "platform/core/Types.h"

class CArchive;

// Slots of the per-assay variogram graph extents. Their order is not the order
// of the variogram kind numbers (0 absolute, 1 logarithmic, 2 relative, 3 normal scores).
enum VarioGraphSlot
{
    kVarioGraphAbsolute = 0,
    kVarioGraphRelative = 1,
    kVarioGraphLogarithmic = 2,
    kVarioGraphNormalScore = 3,
    kVarioGraphSlots = 4,
};

// Histogram and cumulative-frequency graph extents: linear and logarithmic scale.
constexpr int kHistGraphScales = 2;

constexpr int kDefaultHistogramClasses = 70;

// The name and scalar fields of an assay record (settings, statistics, counts,
// graph extents): what AssayInfo::CopySettingsData copies.
struct AssayInfoScalars
{
    double m_dMissingValue = kDefaultAssayMissingValue;
    double m_dDefaultValue = 0.0;
    double m_dVarioMaxValue = 100.0;
    double m_dVarioMinValue = 0.0;
    double m_dHistMaxValue = 100.0;
    double m_dHistMinValue = 0.0;
    double m_dScatMaxValue = 100.0;
    double m_dScatMinValue = 0.0;
    double m_dIndicatorCutoff = 0.0;
    int m_bAbsoluteVariogram = 1;
    int m_bLogVariogram = 1;
    int m_bRelativeVariogram = 1;
    int m_bNormalizedVariogram = 0;
    double m_dPower = 2.0;
    int m_bUseIndicator = 0;
    int m_nCalculationMethod = 0;
    CString m_strName;

    int m_nVarioSamples = 0;
    int m_nVarioPowerSamples = 0;
    double m_dVarioMean = 0.0;
    double m_dVarioVariance = 0.0;
    double m_dVarioPowerVariance = 0.0;
    double m_dVarioRelVariance = 0.0;
    int m_nVarioLogSamples = 0;
    int m_nVarioLogPowerSamples = 0;
    double m_dVarioLogMean = 0.0;
    double m_dVarioLogVariance = 0.0;
    double m_dVarioLogPowerVariance = 0.0;
    int m_nVarioNormSamples = 0;
    int m_nVarioNormPowerSamples = 0;
    double m_dVarioNormMean = 0.0;
    double m_dVarioNormVariance = 0.0;
    double m_dVarioNormPowerVariance = 0.0;

    int m_nNbClasses = kDefaultHistogramClasses;
    int m_nHistSamples = 0;
    double m_dHistMean = 0.0;
    double m_dReserved1 = 0.0;
    double m_dHistVariance = 0.0;
    double m_dHistStdDev = 0.0;
    double m_dHistCoefVar = 0.0;
    double m_dHistSkewness = 0.0;
    double m_dHistKurtosis = 0.0;
    int m_nHistLogSamples = 0;
    double m_dHistLogMean = 0.0;
    double m_dHistLogAverage = 0.0;
    double m_dReserved2 = 0.0;
    double m_dHistLogVariance = 0.0;
    double m_dHistLogStdDev = 0.0;
    double m_dHistLogSkewness = 0.0;
    double m_dHistLogKurtosis = 0.0;

    double m_dMinimum = 0.0;
    double m_dLogMinimum = 0.0;
    double m_dPercentile5 = 0.0;
    double m_dLogPercentile5 = 0.0;
    double m_dPercentile16 = 0.0;
    double m_dLogPercentile16 = 0.0;
    double m_dPercentile50 = 0.0;
    double m_dLogPercentile50 = 0.0;
    double m_dPercentile84 = 0.0;
    double m_dLogPercentile84 = 0.0;
    double m_dPercentile95 = 0.0;
    double m_dLogPercentile95 = 0.0;
    double m_dMaximum = 0.0;
    double m_dLogMaximum = 0.0;

    int m_nHistOutsideCoordLimits = 0;
    int m_nHistOutsideDataLimits = 0;
    int m_nHistOutByLog = 0;
    int m_nHistOutByScreening = 0;
    int m_bCalculateHistogram = 1;
    int m_bCalculateCumulative = 1;

    double m_dVarioGraphMaxX[kVarioGraphSlots] = {100.0, 100.0, 100.0, 0.0};
    double m_dVarioGraphMaxY[kVarioGraphSlots] = {100.0, 100.0, 100.0, 0.0};
    double m_dVarioGraphMinX[kVarioGraphSlots] = {};
    double m_dVarioGraphMinY[kVarioGraphSlots] = {};
    double m_dHistGraphMaxX[kHistGraphScales] = {100.0, 100.0};
    double m_dHistGraphMaxY[kHistGraphScales] = {100.0, 100.0};
    double m_dHistGraphMinX[kHistGraphScales] = {};
    double m_dHistGraphMinY[kHistGraphScales] = {};
    double m_dCumGraphMaxX[kHistGraphScales] = {100.0, 100.0};
    double m_dCumGraphMaxY[kHistGraphScales] = {100.0, 100.0};
    double m_dCumGraphMinX[kHistGraphScales] = {};
    double m_dCumGraphMinY[kHistGraphScales] = {};

    bool operator==(const AssayInfoScalars&) const = default;
};

class AssayInfo : public AssayInfoScalars
{
public:
    AssayInfo();
    // Every field and table except m_bInVariogramRun, which starts at 0.
    AssayInfo(const AssayInfo& a);
    // Every field and table except m_bInVariogramRun, which the target keeps.
    AssayInfo& operator=(const AssayInfo& a);
    virtual ~AssayInfo() = default;

    // The name and every scalar field, none of the eight tables.
    void CopySettingsData(const AssayInfo& a);
    // Empties the computed results and turns the normal-score variogram off.
    void ClearSettings();
    // Zeroes the moments, percentiles and extremes of the histogram run, sizes
    // both class tables to m_nNbClasses zeros and empties the six sorted lists;
    // the screening counts stay.
    void ClearHistogramResults();
    // A value equal to the missing value is no grade: a cell the import could
    // not read, or one the file gave as that value.
    bool IsMissing(double dValue) const { return dValue == m_dMissingValue; }
    // Loading reads an item only from the document version that introduced it.
    BOOL Serialize(CArchive& ar, LONG nDocumentVersion);
    // Class tables of the class count, a finite missing value, which every
    // unreadable or unrepresentable value of the assay becomes, and finite
    // value limits of the variograms, histograms and scattergrams.
    bool HoldsTogether() const;

    // Set by every variogram screening; neither copied nor archived.
    int m_bInVariogramRun = 0;

    CArray<double, double> m_aClassFrequencies;
    CArray<double, double> m_aLogClassFrequencies;
    CArray<double, double> m_aSortedLow;
    CArray<double, double> m_aSortedMiddle;
    CArray<double, double> m_aSortedHigh;
    CArray<double, double> m_aLogSortedLow;
    CArray<double, double> m_aLogSortedMiddle;
    CArray<double, double> m_aLogSortedHigh;

private:
    void CopyTables(const AssayInfo& a);
    void SizeClassTables();
    void SerializeStatistics(CArchive& ar);
    void SerializeGraphExtents(CArchive& ar);
    void SerializeTables(CArchive& ar);
    void SerializeVersionedItems(CArchive& ar, LONG nDocumentVersion);
};

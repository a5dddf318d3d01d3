#include "statistics/HistogramRun.h"

#include "data/AssayValueRange.h"
#include "data/CompositeSet.h"
#include "data/NumericHelpers.h"
#include "data/ProjectSettings.h"
#include "statistics/AnalysisLogLevels.h"
#include "statistics/HistogramSettings.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <iterator>

namespace
{
constexpr double kPercentiles[] = {0.05, 0.16, 0.50, 0.84, 0.95};

void ResetScreeningCounts(AssayInfo& assay)
{
    assay.m_nHistOutsideCoordLimits = 0;
    assay.m_nHistOutByScreening = 0;
    assay.m_nHistOutsideDataLimits = 0;
    assay.m_nHistOutByLog = 0;
}

void CountClass(CArray<double, double>& aCounts, const HistogramClassRange& classes, double dValue)
{
    const int nClass = classes.ClassOf(dValue);
    if (nClass >= 0 && nClass < aCounts.GetSize())
        aCounts[nClass] += 1.0;
}

void CountsToPercentages(CArray<double, double>& aCounts, int n)
{
    for (double& dCount : aCounts)
        dCount = n > 0 ? dCount * 100.0 / n : 0.0;
}

void SortAscending(CArray<double, double>& values)
{
    if (values.GetSize() > 1)
        SortDoubles(values, 0, static_cast<LONG>(values.GetUpperBound()), TRUE);
}

// The results of one scale of an assay: its values, or their logarithms.
struct ScaleResults
{
    int& nSamples;
    CArray<double, double>& aFrequencies; // class counts until the scale is finished
    CArray<double, double>& aLow;
    CArray<double, double>& aMiddle;
    CArray<double, double>& aHigh;
    std::array<double*, 7> adOrder; // the minimum, the five percentiles, the maximum
};

ScaleResults RegularResults(AssayInfo& a)
{
    return {a.m_nHistSamples,
            a.m_aClassFrequencies,
            a.m_aSortedLow,
            a.m_aSortedMiddle,
            a.m_aSortedHigh,
            {&a.m_dMinimum, &a.m_dPercentile5, &a.m_dPercentile16, &a.m_dPercentile50, &a.m_dPercentile84,
             &a.m_dPercentile95, &a.m_dMaximum}};
}

ScaleResults LogarithmicResults(AssayInfo& a)
{
    return {a.m_nHistLogSamples,
            a.m_aLogClassFrequencies,
            a.m_aLogSortedLow,
            a.m_aLogSortedMiddle,
            a.m_aLogSortedHigh,
            {&a.m_dLogMinimum, &a.m_dLogPercentile5, &a.m_dLogPercentile16, &a.m_dLogPercentile50,
             &a.m_dLogPercentile84, &a.m_dLogPercentile95, &a.m_dLogMaximum}};
}

void AddToScale(HistogramRun::ScaleWork& work, const ScaleResults& results, bool bKeep, double dValue)
{
    ++results.nSamples;
    work.sums.Add(dValue);
    if (bKeep)
        work.aKept.Add(dValue);
    CountClass(results.aFrequencies, work.classes, dValue);
}

// The cumulative lists and order statistics of the scale's kept values.
void FinishCumulativeScale(CArray<double, double>& aKept, const ScaleResults& results)
{
    SortAscending(aKept);
    BuildCumulativeLists(aKept, results.aLow, results.aMiddle, results.aHigh);
    if (aKept.IsEmpty())
        return;
    *results.adOrder.front() = aKept[0];
    for (size_t k = 0; k < std::size(kPercentiles); ++k)
        *results.adOrder[k + 1] = PercentileOfSorted(aKept, kPercentiles[k]);
    *results.adOrder.back() = aKept[aKept.GetUpperBound()];
}
} // namespace

HistogramRun::HistogramRun(CompositeSet& composites, ProjectSettings& settings,
                           const HistogramSettings& histogramSettings, const ScreeningRecords& records)
    : m_composites(composites), m_settings(settings),
      m_screening(ScreeningCriteria::ForHistograms(histogramSettings, settings.m_nInputDataType), records)
{
}

void HistogramRun::OpenLog()
{
    if (m_log.OpenForRun(m_settings, "Histogram") && m_settings.m_nDataLoggingLevel >= kLogLow)
        m_log.Printf("\n\nASSAY STATISTICS FOR HISTOGRAM CALCULATION");
}

void HistogramRun::ResetAssays()
{
    CArray<AssayInfo>& assays = m_settings.m_aAssays;
    m_aWork.assign(static_cast<size_t>(assays.GetSize()), AssayWork());
    for (INT_PTR a = 0; a < assays.GetSize(); ++a)
    {
        AssayInfo& assay = assays[a];
        assay.ClearHistogramResults();
        ResetScreeningCounts(assay);
        if (assay.m_dHistMaxValue == assay.m_dHistMinValue)
            TakePresentValueRange(assay, static_cast<LONG>(a));
        m_aWork[static_cast<size_t>(a)][0].classes = LinearClassRange(assay);
        m_aWork[static_cast<size_t>(a)][1].classes = LogarithmicClassRange(assay);
    }
}

// Limits left equal give way to the range of the assay's values; a missing cell
// is no value, so these limits, which the user did not set, leave it out. An
// assay without any value keeps its limits.
void HistogramRun::TakePresentValueRange(AssayInfo& assay, LONG nAssay) const
{
    if (const auto range = AssayValueRange(m_composites, nAssay, assay.m_dMissingValue))
    {
        assay.m_dHistMaxValue = range->dMax;
        assay.m_dHistMinValue = range->dMin;
    }
}

void HistogramRun::ScreenComposites()
{
    const INT_PTR nComposites =
        std::clamp<INT_PTR>(m_composites.m_nNbComposites, 0, m_composites.m_aComposites.GetSize());
    for (INT_PTR i = 0; i < nComposites; ++i)
    {
        Composite& composite = m_composites.m_aComposites[i];
        WriteSampleLine(composite, ScreenComposite(composite));
    }
}

bool HistogramRun::ScreenComposite(Composite& composite)
{
    CArray<AssayInfo>& assays = m_settings.m_aAssays;
    // Both tests are made, and each failure is counted for every assay.
    const bool bInside = m_screening.InsideCoordinateLimits(composite);
    const bool bInEnvelope = m_screening.PassesEnvelope(composite);
    for (AssayInfo& assay : assays)
    {
        assay.m_nHistOutsideCoordLimits += bInside ? 0 : 1;
        assay.m_nHistOutByScreening += bInEnvelope ? 0 : 1;
    }
    if (!bInside || !bInEnvelope)
        return false;

    // Selected unless every computed assay refused its value.
    bool bAnyComputed = false;
    bool bAnyAccepted = false;
    const INT_PTR nAssays =
        std::min({assays.GetSize(), composite.m_aValues.GetSize(), composite.m_aLogs.GetSize()});
    for (INT_PTR a = 0; a < nAssays; ++a)
    {
        if (!assays[a].m_bCalculateHistogram)
            continue;
        bAnyComputed = true;
        bAnyAccepted |= AddValue(a, composite.m_aValues[a], composite.m_aLogs[a]);
    }
    return !bAnyComputed || bAnyAccepted;
}

bool HistogramRun::AddValue(INT_PTR a, double dValue, double dLog)
{
    AssayInfo& assay = m_settings.m_aAssays[a];
    AssayWork& work = m_aWork[static_cast<size_t>(a)];
    if (!m_screening.Criteria().WithinAssayLimits(assay, dValue))
    {
        ++assay.m_nHistOutsideDataLimits;
        return false;
    }
    AddToScale(work[0], RegularResults(assay), assay.m_bCalculateCumulative != 0, dValue);
    if (!HasLogarithm(dLog))
        ++assay.m_nHistOutByLog;
    else
        AddToScale(work[1], LogarithmicResults(assay), assay.m_bCalculateCumulative != 0, dLog);
    return true;
}

void HistogramRun::FinishAssay(INT_PTR a)
{
    AssayInfo& assay = m_settings.m_aAssays[a];
    if (!assay.m_bCalculateHistogram)
        return;
    AssayWork& work = m_aWork[static_cast<size_t>(a)];
    const ScaleResults scales[2] = {RegularResults(assay), LogarithmicResults(assay)};
    for (size_t k = 0; k < 2; ++k)
    {
        if (assay.m_bCalculateCumulative)
            FinishCumulativeScale(work[k].aKept, scales[k]);
        CountsToPercentages(scales[k].aFrequencies, scales[k].nSamples);
    }

    const SampleMoments moments = MomentsOf(work[0].sums);
    assay.m_dHistMean = moments.dMean;
    assay.m_dHistVariance = moments.dVariance;
    assay.m_dHistStdDev = moments.dStdDev;
    assay.m_dHistCoefVar = moments.dCoefVar;
    assay.m_dHistSkewness = moments.dSkewness;
    assay.m_dHistKurtosis = moments.dKurtosis;

    const SampleMoments logMoments = MomentsOf(work[1].sums);
    assay.m_dHistLogAverage = logMoments.dMean;
    assay.m_dHistLogVariance = logMoments.dVariance;
    assay.m_dHistLogStdDev = logMoments.dStdDev;
    assay.m_dHistLogSkewness = logMoments.dSkewness;
    assay.m_dHistLogKurtosis = logMoments.dKurtosis;
    // The mean that a lognormal distribution of these logarithms implies.
    assay.m_dHistLogMean =
        work[1].sums.n >= 2 ? std::exp(logMoments.dMean + logMoments.dVariance / 2.0) : 0.0;
    WriteAssayBlock(assay);
}

void HistogramRun::WriteSampleLine(const Composite& composite, bool bSelected)
{
    const int nLevel = m_settings.m_nSamplePrintingLevel;
    if (!m_log.IsOpen() || nLevel < (bSelected ? kPrintSelected : kPrintAllSamples))
        return;
    SampleScreening::WriteSampleCoordinates(m_log, composite, m_settings.m_nInputDataType);
    SampleScreening::WriteSampleValues(m_log, composite, m_composites.m_nNbAssays);
    m_log.Printf("%s", bSelected ? "  SELECTED" : "  NOT SELECTED");
}

void HistogramRun::WriteAssayBlock(const AssayInfo& a)
{
    if (m_settings.m_nDataLoggingLevel < kLogLow)
        return;
    m_log.Printf("\n\n===========================================\nAssay  %s\n"
                 "===========================================",
                 a.m_strName.GetString());
    m_log.Printf("\n\nTotal #Samples  %ld\nOutside Coord Limits  %ld\n Ouside Data Limits   %ld\n"
                 " Out by Log [<=0]     %ld\n",
                 static_cast<long>(m_composites.m_nNbComposites),
                 static_cast<long>(a.m_nHistOutsideCoordLimits),
                 static_cast<long>(a.m_nHistOutsideDataLimits), static_cast<long>(a.m_nHistOutByLog));
    if (a.m_bCalculateCumulative)
    {
        m_log.Printf("\n\n                Regular         Log");
        m_log.Printf("\n Minimum Value  %10.4lf      %10.4lf", a.m_dMinimum, a.m_dLogMinimum);
        m_log.Printf("\n Percentile 5%%  %10.4lf      %10.4lf", a.m_dPercentile5, a.m_dLogPercentile5);
        m_log.Printf("\n 16%%            %10.4lf      %10.4lf", a.m_dPercentile16, a.m_dLogPercentile16);
        m_log.Printf("\n 50%%            %10.4lf      %10.4lf", a.m_dPercentile50, a.m_dLogPercentile50);
        m_log.Printf("\n 84%%            %10.4lf      %10.4lf", a.m_dPercentile84, a.m_dLogPercentile84);
        m_log.Printf("\n 95%%            %10.4lf      %10.4lf", a.m_dPercentile95, a.m_dLogPercentile95);
        m_log.Printf("\n Maximum Value  %10.4lf      %10.4lf", a.m_dMaximum, a.m_dLogMaximum);
    }
    m_log.Printf(
        "\n\n #Samples        %d\n Average         %.4lf\n Variance        %.4lf\n Std. Dev.       %.4lf\n"
        " Coef of Var.    %.4lf\n Skewness        %.4lf\n Kurtosis        %.4lf\n",
        a.m_nHistSamples, a.m_dHistMean, a.m_dHistVariance, a.m_dHistStdDev, a.m_dHistCoefVar,
        a.m_dHistSkewness, a.m_dHistKurtosis);
    m_log.Printf(
        "\n\n #Log Samples    %d\n Log Average     %.4lf\n Log Variance    %.4lf\n Log Std. Dev.   %.4lf\n"
        " Log Mean        %.4lf\n Log Skewness    %.4lf\n Log Kurtosis    %.4lf\n",
        a.m_nHistLogSamples, a.m_dHistLogAverage, a.m_dHistLogVariance, a.m_dHistLogStdDev, a.m_dHistLogMean,
        a.m_dHistLogSkewness, a.m_dHistLogKurtosis);
}

#include "simulation/SimulationStatistics.h"

#include "simulation/SimulationValues.h"
#include "statistics/SampleMoments.h"

namespace
{
// Mean, standard deviation and coefficient of one realization.
struct RealizationSummary
{
    double dMean = 0.0;
    double dStdDev = 0.0;
    double dCoefficient = kOutputMissingValue;
};

// A figure of the text, or "N/A" where there is none: the missing value is
// no figure to show.
CString Figure(double dValue, int nWidth = 6, int nDecimals = 4, const char* pszUnit = "")
{
    if (dValue == kOutputMissingValue)
        return "N/A";
    CString strText;
    strText.Format("%*.*f%s", nWidth, nDecimals, dValue, pszUnit);
    return strText;
}

RealizationSummary Summarise(const RealizationTally& tally, LONG nBlocks)
{
    RealizationSummary summary;
    const LONG nSimulated = nBlocks - tally.nNotSimulated;
    // Without a simulated block the realization has no mean or spread.
    if (nSimulated <= 0)
    {
        summary.dMean = summary.dStdDev = kOutputMissingValue;
        return summary;
    }
    summary.dMean = tally.values.dSum / nSimulated;
    summary.dStdDev = StandardDeviationOfSums(tally.values.dSum, tally.values.dSumOfSquares, nSimulated);
    summary.dCoefficient = CoefficientOfVariation(summary.dStdDev, summary.dMean);
    return summary;
}

// One line "Minimum", "Mean ... ± ... or ...%", "Maximum" group over the
// realizations; values equal to the missing value (a coefficient without a
// mean) are left out, and a group without any value shows the missing value.
void AppendSpread(CString& text, const char* pszName, const std::vector<double>& values,
                  const char* pszLastEnd)
{
    ValueTally tally;
    LONG nCount = 0;
    for (double dValue : values)
    {
        if (dValue == kOutputMissingValue)
            continue;
        tally.Add(dValue);
        ++nCount;
    }
    double dMean = kOutputMissingValue;
    double dStdDev = kOutputMissingValue;
    double dPercent = kOutputMissingValue;
    if (nCount > 0)
    {
        dMean = tally.dSum / nCount;
        dStdDev = StandardDeviationOfSums(tally.dSum, tally.dSumOfSquares, nCount);
        const double dCoefficient = CoefficientOfVariation(dStdDev, dMean);
        dPercent = dCoefficient == kOutputMissingValue ? kOutputMissingValue : 100.0 * dCoefficient;
    }
    else
    {
        tally.dSmallest = tally.dLargest = kOutputMissingValue;
    }
    text.AppendFormat(" Minimum %s \t\t%s \n", pszName, Figure(tally.dSmallest).GetString());
    text.AppendFormat(" Mean %s \t\t%s \xC2\xB1 %s or %s (one std. dev.)\n", pszName,
                      Figure(dMean).GetString(), Figure(dStdDev).GetString(),
                      Figure(dPercent, 4, 2, "%").GetString());
    text.AppendFormat(" Maximum %s \t\t%s \n%s", pszName, Figure(tally.dLargest).GetString(), pszLastEnd);
}
} // namespace

double StandardDeviationOfSums(double dSum, double dSumOfSquares, LONG nCount)
{
    if (nCount < 2)
        return 0.0;
    return StandardDeviationOf(SampleVarianceOfSums(nCount, dSum, dSumOfSquares));
}

double CoefficientOfVariation(double dStdDev, double dMean)
{
    return dMean != 0.0 ? dStdDev / dMean : kOutputMissingValue;
}

void AppendRunStatistics(CString& text, LONG nGridNodes, LONG nBlocks,
                         const std::vector<RealizationTally>& tallies)
{
    const LONG nUnestimated = tallies.empty() ? 0 : tallies.front().nNotSimulated;
    text.AppendFormat(" #Blocks in Grid  \t\t%d \n", static_cast<int>(nGridNodes));
    text.AppendFormat(" #Blocks in Limits \t\t%d \n", static_cast<int>(nBlocks));
    text.AppendFormat(" #Estimated Blocks \t\t%d \n", static_cast<int>(nBlocks - nUnestimated));
    text.AppendFormat(" #Unestimated Blocks \t%d \n\n", static_cast<int>(nUnestimated));

    std::vector<RealizationSummary> summaries;
    std::vector<double> means, stdDevs, coefficients;
    for (const RealizationTally& tally : tallies)
    {
        summaries.push_back(Summarise(tally, nBlocks));
        means.push_back(summaries.back().dMean);
        stdDevs.push_back(summaries.back().dStdDev);
        coefficients.push_back(summaries.back().dCoefficient);
    }
    AppendSpread(text, "Average", means, "\n");
    AppendSpread(text, "Std. Dev.", stdDevs, "\n");
    AppendSpread(text, "Coef. Dev.", coefficients, "");

    for (size_t r = 0; r < tallies.size(); ++r)
    {
        text.AppendFormat("\n===============================================\n STATISTICS FOR SIMULATION "
                          "%d\n===============================================\n\n",
                          static_cast<int>(r + 1));
        // The extremes of a realization without a simulated block are those the tally starts from.
        const bool bSimulated = nBlocks - tallies[r].nNotSimulated > 0;
        const double dSmallest = bSimulated ? tallies[r].values.dSmallest : kOutputMissingValue;
        const double dLargest = bSimulated ? tallies[r].values.dLargest : kOutputMissingValue;
        text.AppendFormat(" Minimum Value \t\t%s \n", Figure(dSmallest).GetString());
        text.AppendFormat(" Maximum Value \t\t%s \n", Figure(dLargest).GetString());
        text.AppendFormat(" Average \t\t\t%s \n", Figure(summaries[r].dMean).GetString());
        text.AppendFormat(" Std. Dev. \t\t\t%s \n", Figure(summaries[r].dStdDev).GetString());
        text.AppendFormat(" Coef. Dev. \t\t\t%s \n", Figure(summaries[r].dCoefficient).GetString());
    }
}

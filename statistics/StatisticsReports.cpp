#include "statistics/StatisticsReports.h"

#include "data/CompositeSet.h"
#include "data/ProjectSettings.h"
#include "data/VariogramFormula.h"
#include "statistics/CorrelationSettings.h"
#include "statistics/ModelledVariogramReport.h"

#include <algorithm>

namespace
{
constexpr const char* kRule = "===============================================";

const char* AssayName(const ProjectSettings& settings, LONG nAssay)
{
    if (nAssay < 0 || nAssay >= settings.m_aAssays.GetSize())
        return "";
    return settings.m_aAssays[nAssay].m_strName.GetString();
}

void AppendPercentiles(CString& strText, const AssayInfo& assay)
{
    const struct
    {
        const char* pszFormat;
        double dValue;
        double dLog;
    } rows[] = {
        {"\n Minimum Value  %10.4lf      %10.4lf", assay.m_dMinimum, assay.m_dLogMinimum},
        {"\n Percentile 5%%  %10.4lf      %10.4lf", assay.m_dPercentile5, assay.m_dLogPercentile5},
        {"\n 16%%            %10.4lf      %10.4lf", assay.m_dPercentile16, assay.m_dLogPercentile16},
        {"\n 50%%            %10.4lf      %10.4lf", assay.m_dPercentile50, assay.m_dLogPercentile50},
        {"\n 84%%            %10.4lf      %10.4lf", assay.m_dPercentile84, assay.m_dLogPercentile84},
        {"\n 95%%            %10.4lf      %10.4lf", assay.m_dPercentile95, assay.m_dLogPercentile95},
        {"\n Maximum Value  %10.4lf      %10.4lf", assay.m_dMaximum, assay.m_dLogMaximum},
    };
    strText += "\n\n                Regular         Log";
    for (const auto& row : rows)
        strText.AppendFormat(row.pszFormat, row.dValue, row.dLog);
}

void AppendCells(CString& strText, const ProjectSettings& settings, int nAssay)
{
    // The cell's m_aVariance holds the standard deviation once the run is done.
    strText.AppendFormat(
        "\n\nRelative Variogram Cell Data for %s\n  IX   IY   IZ   #Samples         Mean     "
        "Std. Dev.",
        AssayName(settings, nAssay));
    const int nx = settings.m_nNbCellsX;
    const int ny = settings.m_nNbCellsY;
    const int nz = settings.m_nNbCellsZ;
    for (int z = 0; z < nz; ++z)
        for (int y = 0; y < ny; ++y)
            for (int x = 0; x < nx; ++x)
            {
                const INT_PTR nCell = x + static_cast<INT_PTR>(nx) * (y + static_cast<INT_PTR>(ny) * z);
                if (nCell >= settings.m_aCells.GetSize())
                    return;
                const RelativeVariogramCell& cell = settings.m_aCells[nCell];
                if (nAssay >= cell.m_aNbSamples.GetSize() || cell.m_aNbSamples[nAssay] == 0)
                    continue;
                strText.AppendFormat("\n%4d %4d %4d %10d %12.6lf  %12.6lf", x + 1, y + 1, z + 1,
                                     static_cast<int>(cell.m_aNbSamples[nAssay]), cell.m_aMean[nAssay],
                                     cell.m_aVariance[nAssay]);
            }
}

void AppendDirection(CString& strText, const Direction& direction, int nIndex, int a)
{
    strText.AppendFormat(
        "\n\nDirection %d [%s]    Azimuth %.2lf  Dip %.2lf  Tolerance %.2lf  Lag %.2lf  Total "
        "Distance %.2lf",
        nIndex + 1, direction.m_strName.GetString(), direction.m_dAzimuth, direction.m_dDip,
        direction.m_dTolerance, direction.m_dLag, direction.m_dTotalDistance);
    strText += "\n\n      FROM       TO        PAIRS     DISTANCE         MEAN ";
    strText +=
        "     ABS VAR    REL PAIRS     REL DIST     REL. VAR    LOG PAIRS     LOG DIST      LOG VAR    NOR "
        "PAIRS     NOR DIST      NOR VAR";
    const Direction& d = direction;
    for (LONG l = 0; l < d.m_nNbLags; ++l)
    {
        strText.AppendFormat("\n  %8.2lf %8.2lf %12d %12.6lf %12.6lf", l * d.m_dLag, (l + 1) * d.m_dLag,
                             static_cast<int>(d.m_aNbPairs[l][a]), d.m_aDistance[l][a], d.m_aMean[l][a]);
        strText.AppendFormat(
            " %12.6lf %12d %12.6lf %12.6lf %12d %12.6lf %12.6lf %12d %12.6lf %12.6lf", d.m_aVariogram[l][a],
            static_cast<int>(d.m_aNbRelPairs[l][a]), d.m_aRelDistance[l][a], d.m_aRelVariogram[l][a],
            static_cast<int>(d.m_aNbLogPairs[l][a]), d.m_aLogDistance[l][a], d.m_aLogVariogram[l][a],
            static_cast<int>(d.m_aNbNormPairs[l][a]), d.m_aNormDistance[l][a], d.m_aNormVariogram[l][a]);
    }
}

void AppendModels(CString& strText, const ProjectSettings& settings, const AssayInfo& assay, int a)
{
    const struct
    {
        int bFlag;
        const char* pszHeader;
    } types[] = {
        {assay.m_bAbsoluteVariogram, "\n\nModelled Curve Absolute Variogram\n=============="},
        {assay.m_bLogVariogram, "\n\nModelled Curve Logarithmic Variogram\n=============="},
        {assay.m_bRelativeVariogram, "\n\nModelled Curve Relative Variogram\n=============="},
    };
    for (int t = 0; t < 3; ++t)
    {
        const Variogram* pModel = FittedModel(settings, t, a);
        if (!types[t].bFlag || !pModel || pModel->m_aComponents.IsEmpty())
            continue;
        strText += types[t].pszHeader;
        for (INT_PTR i = 0; i < pModel->m_aComponents.GetSize(); ++i)
        {
            strText += i == 0 ? "\n    " : "\n  + ";
            strText += VariogramTermText(pModel->m_aComponents[i], VariogramTermNames::Words);
        }
    }
}
} // namespace

CString DatabaseStatusText(const CompositeSet& composites, int nNbAssays)
{
    CString strText;
    strText.Format("%d Composites loaded\n\n", static_cast<int>(composites.m_nNbComposites));
    strText += "Defined Assays\n";
    for (int i = 0; i < nNbAssays; ++i)
    {
        const INT_PTR nColumn = 4 + i;
        const char* pszName = nColumn < composites.m_aColumnNames.GetSize()
                                  ? composites.m_aColumnNames[nColumn].GetString()
                                  : "";
        strText.AppendFormat(" %s\n", pszName);
    }
    strText += "\n\nComposite Extents -         X          Y          Z\n";
    strText.AppendFormat("              Min -   %10.1f %10.1f %10.1f\n", composites.m_dMinX,
                         composites.m_dMinY, composites.m_dMinZ);
    strText.AppendFormat("              Max -   %10.1f %10.1f %10.1f\n", composites.m_dMaxX,
                         composites.m_dMaxY, composites.m_dMaxZ);
    return strText;
}

CString VariogramStatisticsText(const ProjectSettings& settings)
{
    CString strText;
    for (int a = 0; a < settings.m_nNbAssays; ++a)
    {
        const AssayInfo& assay = settings.m_aAssays[a];
        if (!assay.m_bAbsoluteVariogram && !assay.m_bLogVariogram && !assay.m_bRelativeVariogram)
            continue;
        strText.AppendFormat(
            "%s\n STATISTICS FOR  %s\n%s\n  #Samples      %d\n  Mean          %.4lf\n  Variance  "
            "    %.4lf\n  Rel Variance  %.4lf\n  #Log Samples  %d\n  Log Mean      %.4lf\n  Log "
            "Variance  %.4lf\n  #Norm.Samples  %d\n  Norm. Mean   %.6lf\n  Norm.Variance %.6lf",
            kRule, assay.m_strName.GetString(), kRule, assay.m_nVarioSamples, assay.m_dVarioMean,
            assay.m_dVarioVariance, assay.m_dVarioRelVariance, assay.m_nVarioLogSamples,
            assay.m_dVarioLogMean, assay.m_dVarioLogVariance, assay.m_nVarioNormSamples,
            assay.m_dVarioNormMean, assay.m_dVarioNormVariance);
        if (assay.m_bRelativeVariogram)
            AppendCells(strText, settings, a);
        for (int d = 0; d < settings.m_nNbDirections && d < settings.m_aDirections.GetSize(); ++d)
            AppendDirection(strText, settings.m_aDirections[d], d, a);
        AppendModels(strText, settings, assay, a);
        strText += "\n\n";
    }
    return strText;
}

CString HistogramStatisticsText(const ProjectSettings& settings)
{
    CString strText;
    for (int a = 0; a < settings.m_nNbAssays; ++a)
    {
        const AssayInfo& assay = settings.m_aAssays[a];
        if (!assay.m_bCalculateHistogram)
            continue;
        strText.AppendFormat("%s\n STATISTICS FOR  %s\n%s", kRule, assay.m_strName.GetString(), kRule);
        if (assay.m_bCalculateCumulative)
            AppendPercentiles(strText, assay);
        strText.AppendFormat(
            "\n\n #Samples        %d\n Average         %.4lf\n Variance        %.4lf\n Std. Dev.    "
            "   %.4lf\n Coef of Var.    %.4lf\n Skewness        %.4lf\n Kurtosis        %.4lf\n",
            assay.m_nHistSamples, assay.m_dHistMean, assay.m_dHistVariance, assay.m_dHistStdDev,
            assay.m_dHistCoefVar, assay.m_dHistSkewness, assay.m_dHistKurtosis);
        strText.AppendFormat(
            "\n\n #Log Samples    %d\n Log Average     %.4lf\n Log Variance    %.4lf\n Log Std. "
            "Dev.   %.4lf\n Log Mean        %.4lf\n Log Skewness    %.4lf\n Log Kurtosis    %.4lf\n",
            assay.m_nHistLogSamples, assay.m_dHistLogAverage, assay.m_dHistLogVariance,
            assay.m_dHistLogStdDev, assay.m_dHistLogMean, assay.m_dHistLogSkewness, assay.m_dHistLogKurtosis);
        strText += "\n\n";
    }
    return strText;
}

CString ScattergramStatisticsText(const CorrelationSettings& correlations, const ProjectSettings& settings)
{
    CString strText;
    const INT_PTR nCount =
        std::min<INT_PTR>(correlations.m_nNbCorrelations, correlations.m_aCorrelations.GetSize());
    for (INT_PTR c = 0; c < nCount; ++c)
    {
        const Correlation& r = correlations.m_aCorrelations[c];
        const char* x = AssayName(settings, r.m_nAssayX);
        const char* y = AssayName(settings, r.m_nAssayY);
        strText.AppendFormat("%s\n CORRELATION OF  %s  AND  %s\n%s=", kRule, x, y, kRule);
        const auto AppendStats = [&](const char* pszHeading, int nPairs, int nStatsX, int nStatsY)
        {
            strText.AppendFormat("\n\n%-22s%16.16s %16.16s", pszHeading, x, y);
            strText.AppendFormat("\n Number of Samples    %16d %16d", nPairs, nPairs);
            strText.AppendFormat("\n Mean                 %16.6lf %16.6lf", r.m_dStats[nStatsX],
                                 r.m_dStats[nStatsY]);
            strText.AppendFormat("\n Variance             %16.6lf %16.6lf", r.m_dStats[nStatsX + 1],
                                 r.m_dStats[nStatsY + 1]);
            strText.AppendFormat("\n Std Deviation        %16.6lf %16.6lf", r.m_dStats[nStatsX + 2],
                                 r.m_dStats[nStatsY + 2]);
        };
        AppendStats("Statistics", r.m_nNbPairs[0], Correlation::kStatsX, Correlation::kStatsY);
        AppendStats("Log Statistics", r.m_nNbPairs[3], Correlation::kStatsLogX, Correlation::kStatsLogY);

        static constexpr const char* kHeadings[] = {
            "\n\nCorrelation Statistics of %s and %s",
            "\n\nCorrelation Statistics of %s and Log[%s]",
            "\n\nCorrelation Statistics of Log[%s] and %s",
            "\n\nCorrelation Statistics of Log[%s] and Log[%s]",
        };
        for (int v = 0; v < Correlation::kNbVariants; ++v)
        {
            strText.AppendFormat(kHeadings[v], x, y);
            const double* pRegression = r.m_dRegression[v];
            if (v < 3)
                strText.AppendFormat(
                    "\n Number of Pairs           %d\n Covariance                %.6lf\n Correlation "
                    "Coefficient   %.6lf\n Regression                Y = %.6lf X + %.6lf",
                    r.m_nNbPairs[v], pRegression[0], pRegression[1], pRegression[2], pRegression[3]);
            else
                strText.AppendFormat(
                    "\n Number of Pairs [Log]          %d\n Covariance [Log]               "
                    "%.6lf\n Correlation Coefficient [Log]  %.6lf\n Regression [Log]              "
                    " Y = %.6lf X + %.6lf",
                    r.m_nNbPairs[v], pRegression[0], pRegression[1], pRegression[2], pRegression[3]);
        }
        strText += "\n\n";
    }
    return strText;
}

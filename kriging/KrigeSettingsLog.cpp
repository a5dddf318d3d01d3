// The members of KrigeSettings that write the kriging log and the report of
// the last run: the banner, the settings, the per-block errors and sample
// dumps, and the summary.
#include "data/BlockModel.h"
#include "data/KrigeSettings.h"
#include "kriging/Kriging.h"
#include "kriging/KrigingLogFile.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace
{
// The names of the kriging types in the log and in the report.
struct TypeNames
{
    const char* pszSimple;
    const char* pszOrdinary;
    const char* pszSimpleLognormal;
    const char* pszLognormal;
    const char* pszSimpleCokriging;
    const char* pszCokriging;
    const char* pszIndicator;
    const char* pszRegularMedian;
    const char* pszNestedMedian;
};
constexpr TypeNames kLogTypeNames = {"Simple Kriging",
                                     "Ordinary Kriging",
                                     "Simple Lognormal Kriging",
                                     "Lognormal Kriging",
                                     "Simple CoKriging",
                                     "Ordinary CoKriging",
                                     "Indicator Kriging",
                                     "Regular Median Indicator Kriging",
                                     "Nested Median Indicator Kriging"};
constexpr TypeNames kReportTypeNames = {"SIMPLE KRIGING",
                                        "ORDINARY KRIGING",
                                        "SIMPLE LOGNORMAL KRIGING",
                                        "LOGNORMAL KRIGING",
                                        "SIMPLE CO-KRIGING",
                                        "ORDINARY CO-KRIGING",
                                        "INDICATOR KRIGING",
                                        "REGULAR MEDIAN-INDICATOR KRIGING",
                                        "NESTED MEDIAN-INDICATOR KRIGING"};

// The table of a model's structures: a header and one line format per structure type.
struct ModelTable
{
    const char* pszHeader;
    const char* pszNugget;
    const char* pszLinear;
    const char* pszSpherical;
    const char* pszExponential;
    const char* pszGaussian;
    int nFirstIndex;
};
constexpr ModelTable kLogModelTable = {
    "MODEL  ----TYPE----  --SILL--  ----------RANGES-----------  ------DIRECTIONS-------",
    "\n%3d    Nugget         %7.2lf            N/A                      N/A",
    "\n%3d    Linear         %7.7s   %8.2lf/%8.2lf/%8.2lf  %7.2lf/%7.2lf/%7.2lf",
    "\n%3d    Spherical      %7.2lf   %8.2lf/%8.2lf/%8.2lf  %7.2lf/%7.2lf/%7.2lf",
    "\n%3d    Exponential    %7.2lf   %8.2lf/%8.2lf/%8.2lf  %7.2lf/%7.2lf/%7.2lf",
    "\n%3d    Gaussian       %7.2lf   %8.2lf/%8.2lf/%8.2lf  %7.2lf/%7.2lf/%7.2lf",
    0};
constexpr ModelTable kReportModelTable = {
    "MODEL  ----TYPE----  -SILL-  ----------RANGES-----------  -------DIRECTIONS------",
    "\n%3d    Nugget        %6.2lf            N/A                        N/A",
    "\n%3d    Linear        %6.6s   %8.2lf/%8.2lf/%8.2lf  %7.2lf/%7.2lf/%7.2lf",
    "\n%3d    Spherical     %6.2lf   %8.2lf/%8.2lf/%8.2lf  %7.2lf/%7.2lf/%7.2lf",
    "\n%3d    Exponential   %6.2lf   %8.2lf/%8.2lf/%8.2lf  %7.2lf/%7.2lf/%7.2lf",
    "\n%3d    Gaussian      %6.2lf   %8.2lf/%8.2lf/%8.2lf  %7.2lf/%7.2lf/%7.2lf",
    1};

const char* const kWideRule =
    "===============================================================================";
const char* const kTitleRule =
    "=============================================================================";

const char* TypeName(const KrigeSettings& s, const TypeNames& names)
{
    const bool bSimple = s.m_bSimpleKriging != 0;
    switch (s.m_nKrigingType)
    {
    case KrigeSettings::Ordinary:
        return bSimple ? names.pszSimple : names.pszOrdinary;
    case KrigeSettings::Lognormal:
        return bSimple ? names.pszSimpleLognormal : names.pszLognormal;
    case KrigeSettings::Cokriging:
        return bSimple ? names.pszSimpleCokriging : names.pszCokriging;
    case KrigeSettings::Indicator:
        return names.pszIndicator;
    case KrigeSettings::RegularMedianIndicator:
        return names.pszRegularMedian;
    case KrigeSettings::NestedMedianIndicator:
        return names.pszNestedMedian;
    default:
        return "";
    }
}

const char* ScreeningName(int nType)
{
    switch (nType)
    {
    case KrigeSettings::ScreenNone:
        return "None";
    case KrigeSettings::ScreenL3DFile:
        return "Envelope L3D File";
    case KrigeSettings::ScreenDigFile:
        return "Envelope DIG File";
    case KrigeSettings::ScreenBlockFile:
        return "Input Block File";
    default:
        return "";
    }
}

bool IsMedianIndicator(const KrigeSettings& s)
{
    return s.m_nKrigingType == KrigeSettings::RegularMedianIndicator ||
           s.m_nKrigingType == KrigeSettings::NestedMedianIndicator;
}

int CutoffsToList(const KrigeSettings& s)
{
    return std::clamp(s.m_nNumCutoffs, 0, KrigeSettings::kMaxCutoffs);
}

void AppendScreeningFiles(const KrigeSettings& s, CString& text)
{
    switch (s.m_nSampleScreeningType)
    {
    case KrigeSettings::ScreenL3DFile:
        text.AppendFormat("\nSample Screening File: %s", s.m_strL3DFile.GetString());
        break;
    case KrigeSettings::ScreenDigFile:
        text.AppendFormat("\nSample Screening File: %s", s.m_strDIGFile.GetString());
        break;
    case KrigeSettings::ScreenBlockFile:
        text.AppendFormat("\nSample Screening File: %s", s.m_strBlockFile.GetString());
        break;
    default:
        break;
    }
    switch (s.m_nBlockLimitsType)
    {
    case KrigeSettings::ScreenBlockFile:
        text.AppendFormat("\nInput Block File:      %s", s.m_strBlockFile.GetString());
        break;
    case KrigeSettings::ScreenL3DFile:
        text.AppendFormat("\nBlock Screening File:  %s", s.m_strL3DFile.GetString());
        break;
    case KrigeSettings::ScreenDigFile:
        text.AppendFormat("\nBlock Screening File:  %s", s.m_strDIGFile.GetString());
        break;
    default:
        break;
    }
}

void AppendModelTables(const KrigeSettings& s, const ModelTable& table, CString& text)
{
    const int nModels = s.m_nKrigingType == KrigeSettings::Cokriging ? KrigeSettings::kNbModels : 1;
    for (int m = 0; m < nModels && m < s.m_aVariograms.GetSize(); ++m)
    {
        const KrigeSettings::Model& model = s.m_aVariograms[m];
        if (model.IsEmpty())
            continue;
        text.AppendFormat("\n\nVariogram #%d Parameters\n", m + 1);
        text += table.pszHeader;
        for (INT_PTR i = 0; i < model.GetSize(); ++i)
        {
            const VariogramComponent& c = model[i];
            const int nIndex = static_cast<int>(i) + table.nFirstIndex;
            const char* pszFormat = nullptr;
            switch (c.m_nType)
            {
            case VariogramStructure::Nugget:
                text.AppendFormat(table.pszNugget, nIndex, c.m_dSill);
                continue;
            case VariogramStructure::Linear:
                text.AppendFormat(table.pszLinear, nIndex, "N/A", c.m_dRangeMax, c.m_dRangeInt, c.m_dRangeMin,
                                  c.m_dAzimuth, c.m_dDip, c.m_dPlunge);
                continue;
            case VariogramStructure::Spherical:
                pszFormat = table.pszSpherical;
                break;
            case VariogramStructure::Exponential:
                pszFormat = table.pszExponential;
                break;
            case VariogramStructure::Gaussian:
                pszFormat = table.pszGaussian;
                break;
            default:
                continue;
            }
            text.AppendFormat(pszFormat, nIndex, c.m_dSill, c.m_dRangeMax, c.m_dRangeInt, c.m_dRangeMin,
                              c.m_dAzimuth, c.m_dDip, c.m_dPlunge);
        }
    }
}

// A block value figure, or "N/A" for a run without one.
CString BlockValueFigure(bool bHasValues, double dValue)
{
    if (!bHasValues)
        return "N/A";
    CString strFigure;
    strFigure.Format("%.4lf", dValue);
    return strFigure;
}

// The count, value and error lines that the log's summary and the report share.
void AppendSummaryCounts(const KrigeSettings& s, CString& text)
{
    text.AppendFormat("\n    Total Number of Blocks        %d", s.m_nTotalBlocks);
    text.AppendFormat("\n    Number of Kriged Blocks       %d", s.m_nKrigedBlocks);
    text.AppendFormat("\n    Blocks Assigned Default Grade %d", s.m_nDefaultBlocks);
    text.AppendFormat("\n    Number of Samples Read        %d", s.m_nSamplesRead);
    text.AppendFormat("\n    Number of Samples Used        %d", s.m_nSamplesUsed);
    text.AppendFormat("\n    Number of Samples Discarded   %d", s.m_nSamplesRead - s.m_nSamplesUsed);
    // A run that wrote no grade has no block values: a 0 would read as one.
    const bool bHasValues = s.BlocksWithGrade() > 0;
    text.AppendFormat("\n\n    Minimum Block Value           %s",
                      BlockValueFigure(bHasValues, s.m_dMinBlockValue).GetString());
    text.AppendFormat("\n    Maximum Block Value           %s",
                      BlockValueFigure(bHasValues, s.m_dMaxBlockValue).GetString());
    text.AppendFormat("\n    Mean Block Value              %s",
                      BlockValueFigure(bHasValues, s.m_dMeanBlockValue).GetString());
    if (s.m_nKrigedBlocks > 1)
    {
        text.AppendFormat("\n    Block Variance                %.4lf", s.m_dBlockVariance);
        text.AppendFormat("\n    Block Std Deviation           %.4lf", s.m_dBlockStdDev);
        text.AppendFormat("\n    Coefficient of Variation      %.4lf", s.m_dCoefVariation);
    }
    if (s.m_nEquationErrors != 0 || s.m_nNegativeGradeErrors != 0 || s.m_nNegativeVarianceErrors != 0 ||
        s.m_nOutputFieldErrors != 0)
    {
        text += "\n\n  ***** ERROR SUMMARY *****";
        text.AppendFormat("\n  Equation Solving Errors     %d", s.m_nEquationErrors);
        text.AppendFormat("\n  Negative Grade Errors       %d", s.m_nNegativeGradeErrors);
        text.AppendFormat("\n  Negative Variance Errors    %d", s.m_nNegativeVarianceErrors);
        // Only a run that met one shows it: the summary of every other run keeps its lines.
        if (s.m_nOutputFieldErrors != 0)
            text.AppendFormat("\n  Output Field Errors         %d", s.m_nOutputFieldErrors);
        text += "\n=========================================";
    }
    else
        text += "\n\n  No Errors Were Detected\n=========================================";
}

// The 1-based index of the block holding a coordinate: int((c - origin) / size + 0.5) + 1.
LONG OneBasedIndex(double dCentre, double dOrigin, double dSize)
{
    const LONG n = VelBlocksGrid::toIndex(std::trunc((dCentre - dOrigin) / dSize + 0.5));
    return n == std::numeric_limits<LONG>::max() ? n : n + 1;
}
} // namespace

void KrigeSettings::LogHeader() const
{
    CString text;
    text.AppendFormat("\n%s", kWideRule);
    text += "\n-------------------------------------------------------------------------------";
    text.AppendFormat("\n%s", kWideRule);
    text.AppendFormat("\n\n%s", kTitleRule);
    text.AppendFormat("\nTITLE:  %s", m_strTitle.GetString());
    text.AppendFormat("\n%s", kTitleRule);
    AppendToKrigingLog(m_strLogFile, text);
}

void KrigeSettings::LogSettings() const
{
    CString text;
    text.AppendFormat("\n\nKriging Type:          %s", TypeName(*this, kLogTypeNames));
    text.AppendFormat("\nBlock Model Origin:    (X/Y/Z)        %12.2lf / %.2lf / %.2lf", m_dOriginX,
                      m_dOriginY, m_dOriginZ);
    text.AppendFormat("\nKriging Extents:       Minimum(X/Y/Z) %12.2lf / %.2lf / %.2lf", m_dMinX, m_dMinY,
                      m_dMinZ);
    text.AppendFormat("\n                       Maximum(X/Y/Z) %12.2lf / %.2lf / %.2lf", m_dMaxX, m_dMaxY,
                      m_dMaxZ);
    text.AppendFormat("\n        Indices:       Minimum(X/Y/Z) %12ld / %ld / %ld", m_nMinIX + 1L,
                      m_nMinIY + 1L, m_nMinIZ + 1L);
    text.AppendFormat("\n                       Maximum(X/Y/Z) %12ld / %ld / %ld", m_nMaxIX + 1L,
                      m_nMaxIY + 1L, m_nMaxIZ + 1L);
    text.AppendFormat("\nBlock Size:            (X/Y/Z)        %12.2lf / %.2lf / %.2lf", m_dBlockSizeX,
                      m_dBlockSizeY, m_dBlockSizeZ);
    text.AppendFormat("\nBlock Discretization:  (X/Y/Z)        %12ld / %ld / %ld", long(m_nDiscretizationX),
                      long(m_nDiscretizationY), long(m_nDiscretizationZ));
    text.AppendFormat("\nSample Screening:      %s", ScreeningName(m_nSampleScreeningType));
    text.AppendFormat("\nBlock Screening:       %s", ScreeningName(m_nBlockLimitsType));
    text.AppendFormat("\n\nSample Printing Level: %d", m_nSamplePrintingLevel);
    text.AppendFormat("\nBlock Printing:        %d", m_nBlockPrinting);
    text.AppendFormat("\nDebug Message Level:   %d", m_nDebugLevel);
    text.AppendFormat("\n\nVariable #1:           %s", m_strVariable1.GetString());
    text.AppendFormat("\nMin/Max Cutoffs:     %8.4lf / %8.4lf", m_dMinCutoff1, m_dMaxCutoff1);
    text.AppendFormat("\nDefault Value:       %8.4lf", m_dDefaultValue1);
    if (m_nKrigingType == Indicator)
        text.AppendFormat("\nIndicator Value:     %8.4lf", m_dIndicatorValue);
    if (m_nKrigingType == Cokriging)
    {
        text.AppendFormat("\n\nVariable #2 (cokrig):  %s", m_strVariable2.GetString());
        text.AppendFormat("\nMin/Max Cutoffs:     %8.4lf / %8.4lf", m_dMinCutoff2, m_dMaxCutoff2);
        text.AppendFormat("\nDefault Value:       %8.4lf", m_dDefaultValue2);
    }
    if (IsMedianIndicator(*this))
    {
        text += "\n\nFull Indicator Cutoffs";
        for (int j = 0; j < CutoffsToList(*this); ++j)
            text.AppendFormat("\n  Cutoff %d = %12.4lf", j + 1, m_adCutoffs[j]);
    }
    text.AppendFormat("\n\nSearch Type:             %s", m_bOctantSearch ? "Octant" : "Distance");
    text.AppendFormat("\nGlobal Min/Max Samples:  %d / %d", m_nMinSamples, m_nMaxSamples);
    if (m_bOctantSearch == 1)
        text.AppendFormat("\nMinimum Octants:  %d", m_nMinOctants);
    const Ellipsoid& e = m_searchEllipsoid;
    text.AppendFormat("\nEllipsoid Radii:         %8.2lf / %8.2lf / %8.2lf", e.m_dMajorRange,
                      e.m_dIntermediateRange, e.m_dMinorRange);
    text.AppendFormat("\n          Angles:        %8.2lf / %8.2lf / %8.2lf", e.m_dAzimuth, e.m_dDip,
                      e.m_dSpin);
    AppendScreeningFiles(*this, text);
    text.AppendFormat("\nOutput Block File:     %s", m_strOutputBlockFile.GetString());
    text.AppendFormat("\nVeltrix+ Log File:      %s", m_strLogFile.GetString());
    AppendModelTables(*this, kLogModelTable, text);
    text += "\n\n";
    AppendToKrigingLog(m_strLogFile, text);
}

void KrigeSettings::LogError(LONG nErrorCode, LONG nInfoValue, const Kriging& krige)
{
    switch (nErrorCode)
    {
    case ErrorSingularSystem:
        ++m_nEquationErrors;
        break;
    case ErrorNegativeVariance:
    case ErrorNegativeLogVariance:
        ++m_nNegativeVarianceErrors;
        break;
    case ErrorNegativeGrade:
        ++m_nNegativeGradeErrors;
        break;
    default:
        break;
    }
    if (m_nDebugLevel <= 0)
        return;

    const BlockModel& grid = krige.BlockGrid();
    const DPoint3D& centre = krige.m_blockCentre;
    const LONG ix = OneBasedIndex(centre.m_dX, grid.m_dOriginX, grid.m_dBlockSizeX);
    const LONG iy = OneBasedIndex(centre.m_dY, grid.m_dOriginY, grid.m_dBlockSizeY);
    const LONG iz = OneBasedIndex(centre.m_dZ, grid.m_dOriginZ, grid.m_dBlockSizeZ);
    CString text;
    switch (nErrorCode)
    {
    case ErrorSingularSystem:
        text.Format("\nBlock %d/%d/%d - Singular Kriging Matrix at Line %d", ix, iy, iz, nInfoValue);
        break;
    case ErrorNegativeVariance:
        text.Format("\nBlock %d/%d/%d - Negative Variance Encountered (%.4lf)", ix, iy, iz,
                    krige.m_dStdError);
        break;
    case ErrorNegativeLogVariance:
        text.Format("\nBlock %d/%d/%d - Negative Log Variance Encountered (%.4lf)", ix, iy, iz,
                    krige.m_dSecondError);
        break;
    case ErrorNegativeGrade:
        text.Format("\nBlock %d/%d/%d - Negative Grade Encountered for Variable %d", ix, iy, iz, nInfoValue);
        break;
    default:
        break;
    }
    AppendToKrigingLog(m_strLogFile, text);
    if (m_nDebugLevel == 2)
        LogDumpData(krige);
}

void KrigeSettings::LogOutputFieldError(LONG ix, LONG iy, LONG iz, int nFirstRow, int nFields)
{
    m_nOutputFieldErrors += nFields;
    if (m_nDebugLevel <= 0)
        return;
    CString text;
    if (nFields == 1)
        text.Format("\nBlock %d/%d/%d - Number Too Wide for Output Field %d", ix, iy, iz, nFirstRow + 1);
    else
        text.Format("\nBlock %d/%d/%d - Numbers Too Wide for %d Output Fields, the First Field %d", ix, iy,
                    iz, nFields, nFirstRow + 1);
    AppendToKrigingLog(m_strLogFile, text);
}

void KrigeSettings::LogDumpData(const Kriging& krige) const
{
    if (m_strLogFile.IsEmpty())
        return;
    LONG ix = 0;
    LONG iy = 0;
    LONG iz = 0;
    const DPoint3D& centre = krige.m_blockCentre;
    krige.BlockGrid().GetClampedBlockIndices(centre.m_dX, centre.m_dY, centre.m_dZ, ix, iy, iz);
    CString text;
    text.Format("\nBlock %d/%d/%d =>", ix + 1, iy + 1, iz + 1);
    const bool bCokriging = m_nKrigingType == Cokriging;
    for (int i = 0; i < krige.m_nSamples; ++i)
    {
        const Composite& sample = krige.m_samples.m_aComposites[krige.m_anSelected[i]];
        const DPoint3D& pos = sample.m_pos;
        const double dWeight = krige.m_adRhs[i];
        if (bCokriging)
            text.AppendFormat("\n  Name: %s  X=%.2lf  Y=%.2lf  Z=%.2lf   Grade %s= %.6lf   Grade %s= %.6lf   "
                              "Weight=%.6lf",
                              sample.m_strName.GetString(), pos.m_dX, pos.m_dY, pos.m_dZ,
                              m_strVariable1.GetString(), sample.m_aValues[m_nVariable1],
                              m_strVariable2.GetString(), sample.m_aValues[m_nVariable2], dWeight);
        else
            text.AppendFormat("\n  Name: %s  X=%.2lf  Y=%.2lf  Z=%.2lf   Grade %s= %.6lf   Weight=%.6lf",
                              sample.m_strName.GetString(), pos.m_dX, pos.m_dY, pos.m_dZ,
                              m_strVariable1.GetString(), sample.m_aValues[m_nVariable1], dWeight);
    }
    AppendToKrigingLog(m_strLogFile, text);
}

void KrigeSettings::LogSummary() const
{
    CString text = "\n\n=========================================\n  ***** Veltrix - KRIGING SUMMARY *****\n"
                   "=========================================";
    AppendSummaryCounts(*this, text);
    AppendToKrigingLog(m_strLogFile, text);
}

void KrigeSettings::LogSummaryToString(CString& szString) const
{
    CString& text = szString;
    text = kTitleRule;
    text.AppendFormat("\nTITLE:  %s", m_strTitle.GetString());
    text.AppendFormat("\n%s", kTitleRule);
    text += "\n\n=========================================\n  ***** Veltrix+ - KRIGING SUMMARY *****\n"
            "=========================================";
    AppendSummaryCounts(*this, text);

    text.AppendFormat("\n\nKriging Type:          %s", TypeName(*this, kReportTypeNames));
    text.AppendFormat("\nBlock Model Origin:    (X/Y/Z)      %8.2lf / %8.2lf / %8.2lf", m_dOriginX,
                      m_dOriginY, m_dOriginZ);
    text.AppendFormat("\nKriging Extents:       Min(X/Y/Z)   %.2lf / %.2lf / %.2lf", m_dMinX, m_dMinY,
                      m_dMinZ);
    text.AppendFormat("\n                       Max(X/Y/Z)   %.2lf / %.2lf / %.2lf", m_dMaxX, m_dMaxY,
                      m_dMaxZ);
    text.AppendFormat("\n        Indices:       Min(X/Y/Z)   %ld / %ld / %ld", m_nMinIX + 1L, m_nMinIY + 1L,
                      m_nMinIZ + 1L);
    text.AppendFormat("\n                       Max(X/Y/Z)   %ld / %ld / %ld", m_nMaxIX + 1L, m_nMaxIY + 1L,
                      m_nMaxIZ + 1L);
    text.AppendFormat("\nBlock Size:            (X/Y/Z)      %.2lf / %.2lf / %.2lf", m_dBlockSizeX,
                      m_dBlockSizeY, m_dBlockSizeZ);
    text.AppendFormat("\nBlock Discretization:  (X/Y/Z)      %d / %d / %d", m_nDiscretizationX,
                      m_nDiscretizationY, m_nDiscretizationZ);

    text.AppendFormat("\n\nSample Screening:      %s", ScreeningName(m_nSampleScreeningType));
    text.AppendFormat("\nBlock Screening:       %s", ScreeningName(m_nBlockLimitsType));
    AppendScreeningFiles(*this, text);
    text.AppendFormat("\nOutput Block File:     %s", m_strOutputBlockFile.GetString());
    text.AppendFormat("\nVelt Log File:      %s", m_strLogFile.GetString());

    text.AppendFormat("\n\nSample Printing Level: %d", m_nSamplePrintingLevel);
    text.AppendFormat("\nBlock Printing Level:  %d", m_nBlockPrinting);
    text.AppendFormat("\nDebug Message Level:   %d", m_nDebugLevel);

    text.AppendFormat("\n\nVariable #1:           %s", m_strVariable1.GetString());
    text.AppendFormat("\nMin/Max Cutoffs:       %.4lf / %.4lf", m_dMinCutoff1, m_dMaxCutoff1);
    text.AppendFormat("\nDefault Value:         %.4lf", m_dDefaultValue1);
    if (m_nKrigingType == Indicator)
        text.AppendFormat("\nIndicator Value:       %.4lf", m_dIndicatorValue);
    if (m_nKrigingType == Cokriging)
    {
        text.AppendFormat("\n\nVariable #2 (cokrig):%s", m_strVariable2.GetString());
        text.AppendFormat("\nMin/Max Cutoffs:     %.4lf / %.4lf", m_dMinCutoff2, m_dMaxCutoff2);
        text.AppendFormat("\nDefault Value:       %.4lf", m_dDefaultValue2);
    }
    if (IsMedianIndicator(*this))
    {
        text += "\n\nFull Indicator Cutoffs";
        for (int j = 0; j < CutoffsToList(*this); ++j)
            text.AppendFormat("\n  Cutoff %d = %.4lf", j + 1, m_adCutoffs[j]);
    }

    text.AppendFormat("\n\nSearch Type:             %s", m_bOctantSearch ? "Octant" : "Distance");
    text.AppendFormat("\nGlobal Min/Max Samples:  %d / %d", m_nMinSamples, m_nMaxSamples);
    if (m_bOctantSearch == 1)
        text.AppendFormat("\nMinimum Octants:  %d", m_nMinOctants);
    const Ellipsoid& e = m_searchEllipsoid;
    text.AppendFormat("\nEllipsoid Radii:         %.2lf / %.2lf / %.2lf", e.m_dMajorRange,
                      e.m_dIntermediateRange, e.m_dMinorRange);
    text.AppendFormat("\n          Angles:        %.2lf / %.2lf / %.2lf", e.m_dAzimuth, e.m_dDip, e.m_dSpin);
    text.AppendFormat("\n\nVariance of a Point in a Block   %.6lf", m_dPointBlockVariance);
    AppendModelTables(*this, kReportModelTable, text);
}

void KrigeSettings::KeepRunReport()
{
    LogSummaryToString(m_strRunReport);
}

CString KrigeSettings::RunReport() const
{
    if (!m_strRunReport.IsEmpty())
        return m_strRunReport;
    CString strReport;
    LogSummaryToString(strReport);
    return strReport;
}

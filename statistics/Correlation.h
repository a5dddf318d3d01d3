#pragma once
// One scattergram: two assays, the statistics of their pairs in the four
// variants (0 X-Y, 1 X-LogY, 2 LogX-Y, 3 LogX-LogY) and its graph window.

#include "platform/core/Types.h"

class CArchive;

class Correlation
{
public:
    static constexpr int kNbVariants = 4;
    static constexpr int kNbRegressionValues = 4; // covariance, coefficient, slope, intercept
    static constexpr int kNbStats = 12;           // mean, variance, deviation of X, ln X, Y, ln Y
    static constexpr int kNbExtents = 8; // linear max X, max Y, min X, min Y, then the logarithmic four
    // Where each statistic lies: in m_dRegression[variant], and the first of the
    // mean, variance and deviation of each quantity in m_dStats.
    static constexpr int kCovariance = 0;
    static constexpr int kCorrelation = 1;
    static constexpr int kSlope = 2;
    static constexpr int kIntercept = 3;
    static constexpr int kStatsX = 0;
    static constexpr int kStatsLogX = 3;
    static constexpr int kStatsY = 6;
    static constexpr int kStatsLogY = 9;
    // Bytes of one record in the project document.
    static constexpr size_t kArchiveSize =
        2 * 4 + (kNbStats + kNbVariants * kNbRegressionValues) * 8 + kNbVariants * 4 + kNbExtents * 8;

    Correlation() = default;
    Correlation(const Correlation&) = default;
    Correlation& operator=(const Correlation&) = default;
    virtual ~Correlation() = default;

    // Zeroes the results of the last run; the assays and the graph window stay.
    void ClearStatistics();

    // The statistics come before the regression values in the archive, unlike the fields.
    BOOL Serialize(CArchive& ar);

    LONG m_nAssayX = -1;
    LONG m_nAssayY = -1;
    double m_dRegression[kNbVariants][kNbRegressionValues] = {};
    int m_nNbPairs[kNbVariants] = {};
    double m_dStats[kNbStats] = {};
    double m_dExtents[kNbExtents] = {100.0, 100.0, 0.0, 0.0, 100.0, 100.0, 0.0, 0.0};
};

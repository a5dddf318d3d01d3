#include "statistics/StatisticsReports.h"

#include "data/CompositeSet.h"
#include "statistics/CorrelationSettings.h"
#include "support/core/ReportProject.h"

#include <gtest/gtest.h>

TEST(StatisticsReports, DatabaseStatusListsTheAssayColumnsAndTheExtents)
{
    CompositeSet composites;
    composites.m_nNbComposites = 12;
    composites.m_aColumnNames.RemoveAll();
    for (const char* pszName : {"Name", "X", "Y", "Z", "Cu", "Au"})
        composites.m_aColumnNames.Add(pszName);
    composites.m_dMinX = 1.25;
    composites.m_dMinY = -2.0;
    composites.m_dMinZ = 0.0;
    composites.m_dMaxX = 1000.05;
    composites.m_dMaxY = 20.0;
    composites.m_dMaxZ = 3.0;
    EXPECT_EQ(DatabaseStatusText(composites, 2).str(),
              "12 Composites loaded\n\nDefined Assays\n Cu\n Au\n"
              "\n\nComposite Extents -         X          Y          Z\n"
              "              Min -          1.2       -2.0        0.0\n"
              "              Max -       1000.0       20.0        3.0\n");
}

TEST(StatisticsReports, VariogramPageShowsEveryStructureOfTheModel)
{
    ProjectSettings settings;
    ReportProject::Fill(settings);
    settings.m_aAssays[1].m_bAbsoluteVariogram = settings.m_aAssays[1].m_bLogVariogram =
        settings.m_aAssays[1].m_bRelativeVariogram = 0;
    settings.m_aAssays[0].m_bRelativeVariogram = 0;
    settings.m_aAssays[0].m_nVarioSamples = 40;
    settings.m_aAssays[0].m_dVarioMean = 1.5;
    const std::string text = VariogramStatisticsText(settings).str();
    EXPECT_EQ(
        text.rfind("===============================================\n STATISTICS FOR  Copper\n"
                   "===============================================\n  #Samples      40\n  Mean          "
                   "1.5000\n",
                   0),
        0u);
    // The assay with every variogram switched off is left out.
    EXPECT_EQ(text.find("Au"), std::string::npos);
    const std::string curve = ReportProject::Fixture("eight-component-curve.txt");
    EXPECT_NE(text.find(curve + "\n\n"), std::string::npos);
    EXPECT_EQ(text.find("Relative Variogram Cell Data"), std::string::npos);
    // Lag 1 of N45 (direction 2) for Copper: from 25 to 50, every kind's pairs,
    // distance and value by the project's formulas.
    const std::string lag = "\n     25.00    50.00         1013    50.125000     2.500000     1.031250 "
                            "        3013  2050.125000    21.031250         2013  1050.125000    11.031250 "
                            "        4013  3050.125000    31.031250";
    EXPECT_NE(
        text.find("\n\nDirection 2 [N45]    Azimuth 45.00  Dip -10.00  Tolerance 30.00  Lag 25.00  Total "
                  "Distance 250.00"),
        std::string::npos);
    EXPECT_NE(text.find(lag), std::string::npos);
}

TEST(StatisticsReports, RelativeCellsWithSamplesAreListedZOutermostWithTheirStandardDeviation)
{
    ProjectSettings settings;
    ReportProject::Fill(settings);
    settings.m_nNbDirections = 0;
    settings.m_nNbCellsX = 2;
    settings.m_nNbCellsY = 1;
    settings.m_nNbCellsZ = 2;
    settings.m_aCells.SetSize(4);
    for (RelativeVariogramCell& cell : settings.m_aCells)
    {
        cell.m_aNbSamples.SetSize(2);
        cell.m_aMean.SetSize(2);
        cell.m_aVariance.SetSize(2);
    }
    settings.m_aCells[1].m_aNbSamples[0] = 3; // x 2, z 1
    settings.m_aCells[1].m_aMean[0] = 0.5;
    settings.m_aCells[1].m_aVariance[0] = 0.25; // the run leaves the standard deviation here
    settings.m_aCells[2].m_aNbSamples[0] = 7;   // x 1, z 2
    settings.m_aCells[2].m_aMean[0] = 2.0;
    const std::string text = VariogramStatisticsText(settings).str();
    EXPECT_NE(
        text.find(
            "\n\nRelative Variogram Cell Data for Copper\n  IX   IY   IZ   #Samples         Mean     "
            "Std. Dev.\n   2    1    1          3     0.500000      0.250000\n   1    1    2          7  "
            "   2.000000      0.000000\n\nModelled"),
        std::string::npos);
}

TEST(StatisticsReports, HistogramPageLeavesOutSwitchedOffAssaysAndTablesNotCalculated)
{
    ProjectSettings settings;
    ReportProject::Fill(settings);
    settings.m_aAssays[0].m_bCalculateHistogram = 0;
    AssayInfo& au = settings.m_aAssays[1];
    au.m_bCalculateCumulative = 0;
    au.m_nHistSamples = 9;
    au.m_dHistMean = 0.5;
    au.m_dHistLogMean = -0.25;
    EXPECT_EQ(
        HistogramStatisticsText(settings).str(),
        "===============================================\n STATISTICS FOR  Au\n"
        "==============================================="
        "\n\n #Samples        9\n Average         0.5000\n Variance        0.0000\n Std. Dev.       0.0000\n"
        " Coef of Var.    0.0000\n Skewness        0.0000\n Kurtosis        0.0000\n"
        "\n\n #Log Samples    0\n Log Average     0.0000\n Log Variance    0.0000\n Log Std. Dev.   0.0000\n"
        " Log Mean        -0.2500\n Log Skewness    0.0000\n Log Kurtosis    0.0000\n\n\n");
    au.m_bCalculateCumulative = 1;
    au.m_dPercentile5 = 0.125;
    au.m_dLogPercentile5 = -3.0;
    EXPECT_NE(
        HistogramStatisticsText(settings).Find("\n\n                Regular         Log\n Minimum Value      "
                                               "0.0000          0.0000\n Percentile 5%      0.1250         "
                                               "-3.0000\n 16%   "),
        -1);
}

TEST(StatisticsReports, ScattergramPageGivesBothAssaysAndTheFourVariants)
{
    ProjectSettings settings;
    ReportProject::Fill(settings);
    CorrelationSettings correlations;
    Correlation correlation;
    correlation.m_nAssayX = 1;
    correlation.m_nAssayY = 0;
    correlation.m_nNbPairs[0] = 11;
    correlation.m_nNbPairs[3] = 8;
    correlation.m_dStats[Correlation::kStatsX] = 1.5;
    correlation.m_dStats[Correlation::kStatsLogY + 2] = 0.25;
    correlation.m_dRegression[3][Correlation::kSlope] = 2.0;
    correlation.m_dRegression[3][Correlation::kIntercept] = -1.0;
    correlations.m_aCorrelations.Add(correlation);
    correlations.m_aCorrelations.Add(correlation); // not counted
    correlations.m_nNbCorrelations = 1;
    const std::string text = ScattergramStatisticsText(correlations, settings).str();
    const std::string expected =
        "===============================================\n CORRELATION OF  Au  AND  Copper\n"
        "================================================"
        "\n\nStatistics                          Au           Copper"
        "\n Number of Samples                  11               11"
        "\n Mean                         1.500000         0.000000"
        "\n Variance                     0.000000         0.000000"
        "\n Std Deviation                0.000000         0.000000"
        "\n\nLog Statistics                      Au           Copper"
        "\n Number of Samples                   8                8"
        "\n Mean                         0.000000         0.000000"
        "\n Variance                     0.000000         0.000000"
        "\n Std Deviation                0.000000         0.250000"
        "\n\nCorrelation Statistics of Au and Copper"
        "\n Number of Pairs           11\n Covariance                0.000000"
        "\n Correlation Coefficient   0.000000\n Regression                Y = 0.000000 X + 0.000000"
        "\n\nCorrelation Statistics of Au and Log[Copper]"
        "\n Number of Pairs           0\n Covariance                0.000000"
        "\n Correlation Coefficient   0.000000\n Regression                Y = 0.000000 X + 0.000000"
        "\n\nCorrelation Statistics of Log[Au] and Copper"
        "\n Number of Pairs           0\n Covariance                0.000000"
        "\n Correlation Coefficient   0.000000\n Regression                Y = 0.000000 X + 0.000000"
        "\n\nCorrelation Statistics of Log[Au] and Log[Copper]"
        "\n Number of Pairs [Log]          8\n Covariance [Log]               0.000000"
        "\n Correlation Coefficient [Log]  0.000000\n Regression [Log]               Y = 2.000000 X + "
        "-1.000000"
        "\n\n";
    EXPECT_EQ(text, expected);
}

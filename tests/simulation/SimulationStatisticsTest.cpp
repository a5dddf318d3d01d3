#include "simulation/SimulationStatistics.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

TEST(SimulationStatistics, DeviationOfEqualValuesIsExactlyZeroAndOneValueDividesByOne)
{
    // 1, 2, 3, 6: mean 3, squares of the deviations 4 + 1 + 0 + 9 = 14, divisor 3.
    EXPECT_NEAR(StandardDeviationOfSums(12.0, 50.0, 4), std::sqrt(14.0 / 3.0), 1e-12);
    EXPECT_EQ(StandardDeviationOfSums(2.5, 6.25, 1), 0.0);
    // Equal values summed in turn: rounding takes the spread of five 0.7 just
    // below 0 and that of five 0.9 just above it; both are no spread at all.
    for (const double dValue : {0.7, 0.9})
    {
        double dSum = 0.0, dSquares = 0.0;
        for (int i = 0; i < 5; ++i)
        {
            dSum += dValue;
            dSquares += dValue * dValue;
        }
        ASSERT_NE(dSquares - dSum * dSum / 5, 0.0) << dValue;
        EXPECT_EQ(StandardDeviationOfSums(dSum, dSquares, 5), 0.0) << dValue;
    }
    EXPECT_EQ(CoefficientOfVariation(2.0, 4.0), 0.5);
    EXPECT_EQ(CoefficientOfVariation(2.0, 0.0), -999999999.0);
}

TEST(SimulationStatistics, RealizationMeansDivideByTheirSimulatedBlocks)
{
    // Four blocks; realization 1 simulated three of them (2, 4, 6), realization 2
    // all four, centred on 0 (-1, 1, -3, 3), realization 3 none.
    std::vector<RealizationTally> tallies(3);
    for (double v : {2.0, 4.0, 6.0})
        tallies[0].values.Add(v);
    tallies[0].nNotSimulated = 1;
    for (double v : {-1.0, 1.0, -3.0, 3.0})
        tallies[1].values.Add(v);
    tallies[2].nNotSimulated = 4;
    CString text;
    AppendRunStatistics(text, 9, 4, tallies);
    const std::string s = text.str();

    EXPECT_EQ(s.substr(0, s.find(" Minimum Average")),
              " #Blocks in Grid  \t\t9 \n #Blocks in Limits \t\t4 \n"
              " #Estimated Blocks \t\t3 \n #Unestimated Blocks \t1 \n\n");
    // Means 4 and 0, standard deviations 2 and sqrt(20 / 3); realization 3,
    // with nothing simulated, has neither and stays out of their spread.
    const double sd2 = std::sqrt(20.0 / 3.0);
    char expected[512];
    std::snprintf(
        expected, sizeof expected,
        " Minimum Average \t\t%6.4f \n Mean Average \t\t%6.4f \xC2\xB1 %6.4f or %4.2f%% (one std. dev.)\n"
        " Maximum Average \t\t%6.4f \n\n",
        0.0, 2.0, std::sqrt(8.0), 100.0 * std::sqrt(8.0) / 2.0, 4.0);
    EXPECT_NE(s.find(expected), std::string::npos) << s;
    const double meanSd = (2.0 + sd2) / 2.0;
    std::snprintf(expected, sizeof expected, " Mean Std. Dev. \t\t%6.4f \xC2\xB1", meanSd);
    EXPECT_NE(s.find(expected), std::string::npos) << s;
    // Only realization 1 has a coefficient: realizations of mean 0 have none.
    std::snprintf(expected, sizeof expected,
                  " Minimum Coef. Dev. \t\t%6.4f \n Mean Coef. Dev. \t\t%6.4f \xC2\xB1 %6.4f or %4.2f%% (one "
                  "std. dev.)\n"
                  " Maximum Coef. Dev. \t\t%6.4f \n",
                  0.5, 0.5, 0.0, 0.0, 0.5);
    EXPECT_NE(s.find(expected), std::string::npos) << s;
    std::snprintf(expected, sizeof expected,
                  " STATISTICS FOR SIMULATION 2\n===============================================\n\n"
                  " Minimum Value \t\t%6.4f \n Maximum Value \t\t%6.4f \n Average \t\t\t%6.4f \n"
                  " Std. Dev. \t\t\t%6.4f \n Coef. Dev. \t\t\tN/A \n",
                  -3.0, 3.0, 0.0, sd2);
    EXPECT_NE(s.find(expected), std::string::npos) << s;
    // No figure stands for a value that does not exist.
    EXPECT_NE(s.find(" STATISTICS FOR SIMULATION 3\n===============================================\n\n"
                     " Minimum Value \t\tN/A \n Maximum Value \t\tN/A \n Average \t\t\tN/A \n"
                     " Std. Dev. \t\t\tN/A \n Coef. Dev. \t\t\tN/A \n"),
              std::string::npos)
        << s;
    EXPECT_EQ(s.find("999999999"), std::string::npos) << s;
}

// A run in which no block was simulated: every figure of the page is missing.
TEST(SimulationStatistics, ARunWithoutASimulatedBlockShowsNoPlaceholderAsAFigure)
{
    std::vector<RealizationTally> tallies(2);
    for (RealizationTally& tally : tallies)
        tally.nNotSimulated = 5;
    CString text;
    AppendRunStatistics(text, 20, 5, tallies);
    const std::string s = text.str();
    EXPECT_EQ(s.find("999999999"), std::string::npos) << s;
    EXPECT_NE(s.find(" #Estimated Blocks \t\t0 \n #Unestimated Blocks \t5 \n\n"
                     " Minimum Average \t\tN/A \n Mean Average \t\tN/A \xC2\xB1 N/A or N/A (one std. dev.)\n"
                     " Maximum Average \t\tN/A \n\n"),
              std::string::npos)
        << s;
    EXPECT_NE(s.find(" STATISTICS FOR SIMULATION 2\n===============================================\n\n"
                     " Minimum Value \t\tN/A \n Maximum Value \t\tN/A \n Average \t\t\tN/A \n"),
              std::string::npos)
        << s;
}

#include "statistics/VariogramSampleStatistics.h"

#include "data/ProjectSettings.h"
#include "support/core/ScreeningTestProject.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>
#include <vector>

namespace
{
// A 4 x 3 x 2 grid of 10 x 20 x 5 cells from (100, 200, 0).
void SetCellGrid(ProjectSettings& settings)
{
    settings.m_dVarioMinX = 100.0;
    settings.m_dVarioMinY = 200.0;
    settings.m_dVarioMinZ = 0.0;
    settings.m_dCellSizeX = 10.0;
    settings.m_dCellSizeY = 20.0;
    settings.m_dCellSizeZ = 5.0;
    settings.m_nNbCellsX = 4;
    settings.m_nNbCellsY = 3;
    settings.m_nNbCellsZ = 2;
}

Composite At(double x, double y, double z)
{
    Composite composite(1);
    composite.m_pos = DPoint3D(x, y, z);
    return composite;
}

struct Moments
{
    double dMean = 0.0;
    double dVariance = 0.0;
};

// Two passes: the mean, then the mean squared deviation with divisor n - 1.
Moments TwoPassMoments(const std::vector<double>& values)
{
    Moments m;
    if (values.size() < 3)
        return m;
    for (double v : values)
        m.dMean += v;
    m.dMean /= static_cast<double>(values.size());
    for (double v : values)
        m.dVariance += (v - m.dMean) * (v - m.dMean);
    m.dVariance /= static_cast<double>(values.size() - 1);
    return m;
}
} // namespace

TEST(VariogramStatisticsReset, SelectsAssaysWithAnyKindAndZeroesTheirStatistics)
{
    CArray<AssayInfo> assays;
    assays.SetSize(5);
    for (AssayInfo& assay : assays)
    {
        assay.m_bAbsoluteVariogram = assay.m_bLogVariogram = assay.m_bRelativeVariogram = 0;
        assay.m_bNormalizedVariogram = 0;
        assay.m_nVarioSamples = assay.m_nVarioLogPowerSamples = 9;
        assay.m_dVarioMean = assay.m_dVarioNormVariance = assay.m_dVarioLogPowerVariance = 4.5;
        assay.m_bInVariogramRun = 1;
    }
    assays[1].m_bAbsoluteVariogram = 1;
    assays[2].m_bLogVariogram = 1;
    assays[3].m_bRelativeVariogram = 2;
    assays[4].m_bNormalizedVariogram = 1;
    ResetVariogramStatistics(assays);
    const int expected[] = {0, 1, 1, 1, 1};
    for (INT_PTR j = 0; j < assays.GetSize(); ++j)
    {
        EXPECT_EQ(assays[j].m_bInVariogramRun, expected[j]) << j;
        EXPECT_EQ(assays[j].m_nVarioSamples, 0);
        EXPECT_EQ(assays[j].m_nVarioLogPowerSamples, 0);
        EXPECT_EQ(assays[j].m_dVarioMean, 0.0);
        EXPECT_EQ(assays[j].m_dVarioNormVariance, 0.0);
        EXPECT_EQ(assays[j].m_dVarioLogPowerVariance, 0.0);
    }
}

TEST(RelativeVariogramCells, IndexOnlyInsideTheGridOnEveryAxis)
{
    ProjectSettings settings;
    SetCellGrid(settings);
    settings.m_aCells.SetSize(24);
    struct Case
    {
        DPoint3D position;
        LONG ix, iy, iz;
        LONG nCell;
    };
    const LONG none = kNoRelativeVariogramCell;
    const Case cases[] = {
        {{100.0, 200.0, 0.0}, 0, 0, 0, 0},
        {{139.99, 259.99, 9.99}, 3, 2, 1, 23},
        {{125.0, 221.0, 5.0}, 2, 1, 1, 2 + 4 * 1 + 12 * 1},
        {{140.0, 210.0, 1.0}, none, none, none, none}, // one past the last cell in X
        {{99.99, 210.0, 1.0}, none, none, none, none}, // just below the first
        {{110.0, 260.0, 1.0}, none, none, none, none},
        {{110.0, 210.0, -0.5}, none, none, none, none},
        {{1e38, 210.0, 1.0}, none, none, none, none},
        {{-1e38, 210.0, 1.0}, none, none, none, none},
    };
    for (const Case& c : cases)
    {
        Composite composite = At(c.position.m_dX, c.position.m_dY, c.position.m_dZ);
        AssignRelativeVariogramCell(composite, settings);
        EXPECT_EQ(composite.m_nCellX, c.ix)
            << c.position.m_dX << " " << c.position.m_dY << " " << c.position.m_dZ;
        EXPECT_EQ(composite.m_nCellY, c.iy);
        EXPECT_EQ(composite.m_nCellZ, c.iz);
        EXPECT_EQ(RelativeVariogramCellNumber(composite, settings), c.nCell);
    }
}

TEST(RelativeVariogramCells, UnsetLimitsZeroSizesAndEmptyCountsGiveNoCell)
{
    struct Case
    {
        const char* pszWhat;
        double dMin;
        double dSize;
        int nCount;
        double dCoordinate;
    };
    const Case cases[] = {
        {"default limits", kUnsetLow, 1000.0, 101, 0.0},
        {"zero size at the minimum", 5.0, 0.0, 3, 5.0},
        {"zero size beyond it", 5.0, 0.0, 3, 6.0},
        {"zero size below it", 5.0, 0.0, 3, 4.0},
        {"no cells", 0.0, 1.0, 0, 0.5},
        {"negative count", 0.0, 1.0, -4, 0.5},
        {"NaN coordinate", 0.0, 1.0, 3, std::numeric_limits<double>::quiet_NaN()},
    };
    for (const Case& c : cases)
    {
        ProjectSettings settings;
        SetCellGrid(settings);
        settings.m_dVarioMinY = c.dMin;
        settings.m_dCellSizeY = c.dSize;
        settings.m_nNbCellsY = c.nCount;
        Composite composite = At(105.0, c.dCoordinate, 1.0);
        AssignRelativeVariogramCell(composite, settings);
        EXPECT_EQ(composite.m_nCellX, kNoRelativeVariogramCell) << c.pszWhat;
        EXPECT_EQ(composite.m_nCellY, kNoRelativeVariogramCell) << c.pszWhat;
        EXPECT_EQ(composite.m_nCellZ, kNoRelativeVariogramCell) << c.pszWhat;
        EXPECT_EQ(RelativeVariogramCellNumber(composite, settings), kNoRelativeVariogramCell) << c.pszWhat;
    }
}

TEST(RelativeVariogramCells, APairSharesItsHeadsCellOrTheOnlyCell)
{
    ProjectSettings settings;
    SetCellGrid(settings);
    settings.m_aCells.SetSize(24);
    Composite head = At(125.0, 221.0, 5.0);
    Composite sameCell = At(129.0, 239.0, 9.0);
    Composite nextCell = At(131.0, 221.0, 5.0);
    Composite outside = At(99.0, 221.0, 5.0);
    Composite alsoOutside = At(99.0, 180.0, 5.0);
    for (Composite* composite : {&head, &sameCell, &nextCell, &outside, &alsoOutside})
        AssignRelativeVariogramCell(*composite, settings);
    EXPECT_EQ(RelativeVariogramCellOfPair(head, sameCell, settings), 18);
    EXPECT_EQ(RelativeVariogramCellOfPair(head, nextCell, settings), kNoRelativeVariogramCell);
    EXPECT_EQ(RelativeVariogramCellOfPair(head, outside, settings), kNoRelativeVariogramCell);
    // Two composites outside the grid share no cell.
    EXPECT_EQ(RelativeVariogramCellOfPair(outside, alsoOutside, settings), kNoRelativeVariogramCell);

    settings.m_nNbCellsX = settings.m_nNbCellsY = settings.m_nNbCellsZ = 1;
    settings.m_aCells.SetSize(1);
    EXPECT_EQ(RelativeVariogramCellOfPair(head, outside, settings), 0);
    settings.m_aCells.RemoveAll();
    EXPECT_EQ(RelativeVariogramCellOfPair(head, outside, settings), kNoRelativeVariogramCell);
}

TEST(RelativeVariogramCells, DistanceLimitIsTheDiagonalUpToTheLargestTotalDistance)
{
    ProjectSettings settings;
    SetCellGrid(settings);
    settings.m_dCellSizeX = 3.0;
    settings.m_dCellSizeY = 4.0;
    settings.m_dCellSizeZ = 12.0;
    EXPECT_DOUBLE_EQ(RelativeVariogramCellDistanceLimit(settings, 100.0), 13.0);
    EXPECT_DOUBLE_EQ(RelativeVariogramCellDistanceLimit(settings, 10.0), 10.0);
    settings.m_nNbCellsX = settings.m_nNbCellsY = settings.m_nNbCellsZ = 1;
    EXPECT_EQ(RelativeVariogramCellDistanceLimit(settings, 10.0), 1e38);
}

TEST(RelativeVariogramCells, PreparedOnlyForARelativeVariogram)
{
    ProjectSettings settings;
    AddTestAssays(settings, 2);
    SetCellGrid(settings);
    settings.m_aCells.SetSize(3);
    settings.m_aCells[0].SizeArrays(2);
    settings.m_aCells[0].m_aMean[1] = 7.0;
    PrepareRelativeVariogramCells(settings);
    ASSERT_EQ(settings.m_aCells.GetSize(), 3);
    EXPECT_EQ(settings.m_aCells[0].m_aMean[1], 7.0);

    settings.m_aAssays[1].m_bRelativeVariogram = 1;
    PrepareRelativeVariogramCells(settings);
    ASSERT_EQ(settings.m_aCells.GetSize(), 24);
    for (const RelativeVariogramCell& cell : settings.m_aCells)
    {
        ASSERT_EQ(cell.m_aNbSamples.GetSize(), 2);
        ASSERT_EQ(cell.m_aVariance.GetSize(), 2);
        EXPECT_EQ(cell.m_aMean[1], 0.0);
    }
}

// The statistics of randomly drawn accepted samples against a two-pass
// computation over the values that should have entered.
TEST(VariogramSampleStatistics, MatchTwoPassMomentsOfTheValuesTakingPart)
{
    std::mt19937 random(20240611);
    std::uniform_real_distribution<double> value(-1.0, 12.0);
    for (int round = 0; round < 20; ++round)
    {
        ProjectSettings settings;
        AddTestAssays(settings, 2);
        SetCellGrid(settings);
        settings.m_aAssays[0].m_dVarioMinValue = 0.0;
        settings.m_aAssays[0].m_dVarioMaxValue = 10.0;
        settings.m_aAssays[0].m_bRelativeVariogram = 1;
        settings.m_aAssays[1].m_bUseIndicator = 1;
        settings.m_aAssays[1].m_dIndicatorCutoff = 5.0;
        settings.m_aAssays[1].m_dVarioMinValue = -10.0;
        ResetVariogramStatistics(settings.m_aAssays);
        PrepareRelativeVariogramCells(settings);

        std::vector<double> values, logs, scores, indicators, cellValues;
        const int n = 1 + round * 3;
        for (int i = 0; i < n; ++i)
        {
            Composite composite(2);
            // Half of the samples in cell 5 (ix 1, iy 1, iz 0), the others in cell 0.
            composite.m_pos = i % 2 ? DPoint3D(115.0, 225.0, 1.0) : DPoint3D(101.0, 201.0, 1.0);
            composite.m_aValues[0] = value(random);
            composite.m_aValues[1] = value(random);
            composite.m_aLogs[0] = LogarithmOfValue(composite.m_aValues[0]);
            composite.m_aLogs[1] = LogarithmOfValue(composite.m_aValues[1]);
            composite.m_aNormalScores[0] = value(random) - 5.0;
            AssignRelativeVariogramCell(composite, settings);
            AddSampleStatistics(composite, settings);

            const double v = composite.m_aValues[0];
            if (v >= 0.0 && v <= 10.0)
            {
                values.push_back(v);
                scores.push_back(composite.m_aNormalScores[0]);
                if (v > 0.0)
                    logs.push_back(std::log(v));
                if (i % 2)
                    cellValues.push_back(v);
            }
            indicators.push_back(composite.m_aValues[1] >= 5.0 ? 1.0 : 0.0);
        }
        FinishSampleStatistics(settings);

        const AssayInfo& a = settings.m_aAssays[0];
        const Moments m = TwoPassMoments(values);
        EXPECT_EQ(a.m_nVarioSamples, static_cast<int>(values.size()));
        EXPECT_NEAR(a.m_dVarioMean, m.dMean, 1e-12);
        EXPECT_NEAR(a.m_dVarioVariance, m.dVariance, 1e-10);
        EXPECT_NEAR(a.m_dVarioRelVariance, m.dMean > 0.0001 ? m.dVariance / (m.dMean * m.dMean) : 0.0, 1e-10);
        const Moments ml = TwoPassMoments(logs);
        EXPECT_EQ(a.m_nVarioLogSamples, static_cast<int>(logs.size()));
        EXPECT_NEAR(a.m_dVarioLogMean, ml.dMean, 1e-12);
        EXPECT_NEAR(a.m_dVarioLogVariance, ml.dVariance, 1e-10);
        const Moments ms = TwoPassMoments(scores);
        EXPECT_EQ(a.m_nVarioNormSamples, static_cast<int>(scores.size()));
        EXPECT_NEAR(a.m_dVarioNormMean, ms.dMean, 1e-12);
        EXPECT_NEAR(a.m_dVarioNormVariance, ms.dVariance, 1e-10);

        const RelativeVariogramCell& cell = settings.m_aCells[5];
        ASSERT_EQ(cell.m_aNbSamples[0], static_cast<LONG>(cellValues.size()));
        if (!cellValues.empty())
        {
            double dMean = 0.0;
            for (double v : cellValues)
                dMean += v;
            dMean /= static_cast<double>(cellValues.size());
            double dSquares = 0.0;
            for (double v : cellValues)
                dSquares += (v - dMean) * (v - dMean);
            const double dDeviation = cellValues.size() > 1
                                          ? std::sqrt(dSquares / static_cast<double>(cellValues.size() - 1))
                                          : 0.0;
            EXPECT_NEAR(cell.m_aMean[0], dMean, 1e-12);
            EXPECT_NEAR(cell.m_aVariance[0], dDeviation, 1e-9);
        }

        // Indicators: their own moments, no relative variance, no logarithms, no cells.
        const AssayInfo& b = settings.m_aAssays[1];
        const Moments mi = TwoPassMoments(indicators);
        EXPECT_EQ(b.m_nVarioSamples, n);
        EXPECT_NEAR(b.m_dVarioMean, mi.dMean, 1e-12);
        EXPECT_NEAR(b.m_dVarioVariance, mi.dVariance, 1e-10);
        EXPECT_EQ(b.m_dVarioRelVariance, 0.0);
        EXPECT_EQ(b.m_dVarioLogMean, 0.0);
        EXPECT_EQ(b.m_dVarioLogVariance, 0.0);
        for (const RelativeVariogramCell& c : settings.m_aCells)
            EXPECT_EQ(c.m_aNbSamples[1], 0);
    }
}

TEST(VariogramSampleStatistics, CellDeviationsAreNeverNaN)
{
    ProjectSettings settings;
    AddTestAssays(settings, 1);
    SetCellGrid(settings);
    settings.m_aAssays[0].m_bRelativeVariogram = 1;
    ResetVariogramStatistics(settings.m_aAssays);
    PrepareRelativeVariogramCells(settings);
    // Three equal values of 0.1 round to a slightly negative variance.
    const struct
    {
        DPoint3D position;
        double dValue;
    } samples[] = {
        {{101.0, 201.0, 1.0}, 0.1},   {{102.0, 202.0, 1.0}, 0.1}, {{103.0, 203.0, 1.0}, 0.1}, // cell 0
        {{111.0, 201.0, 1.0}, 4.0},                                                           // cell 1 alone
        {{111.0, 201.0, 100.0}, 9.0},                                                         // no cell
    };
    for (const auto& sample : samples)
    {
        Composite composite = At(sample.position.m_dX, sample.position.m_dY, sample.position.m_dZ);
        composite.m_aValues[0] = sample.dValue;
        composite.m_aLogs[0] = std::log(sample.dValue);
        AssignRelativeVariogramCell(composite, settings);
        AddSampleStatistics(composite, settings);
    }
    FinishSampleStatistics(settings);
    EXPECT_EQ(settings.m_aAssays[0].m_nVarioSamples, 5);
    const CArray<RelativeVariogramCell>& cells = settings.m_aCells;
    EXPECT_EQ(cells[0].m_aNbSamples[0], 3);
    EXPECT_NEAR(cells[0].m_aMean[0], 0.1, 1e-15);
    EXPECT_EQ(cells[0].m_aVariance[0], 0.0);
    EXPECT_EQ(cells[1].m_aNbSamples[0], 1);
    EXPECT_EQ(cells[1].m_aMean[0], 4.0);
    EXPECT_EQ(cells[1].m_aVariance[0], 0.0);
    for (INT_PTR i = 2; i < cells.GetSize(); ++i)
    {
        EXPECT_EQ(cells[i].m_aNbSamples[0], 0);
        EXPECT_EQ(cells[i].m_aMean[0], 0.0);
        EXPECT_EQ(cells[i].m_aVariance[0], 0.0);
    }
}

TEST(VariogramSampleStatistics, FewerThanThreeSamplesGiveZeros)
{
    ProjectSettings settings;
    AddTestAssays(settings, 1);
    ResetVariogramStatistics(settings.m_aAssays);
    for (double v : {2.0, 4.0})
    {
        Composite composite = At(0.0, 0.0, 0.0);
        composite.m_aValues[0] = v;
        composite.m_aLogs[0] = std::log(v);
        composite.m_aNormalScores[0] = v;
        AddSampleStatistics(composite, settings);
    }
    FinishSampleStatistics(settings);
    const AssayInfo& a = settings.m_aAssays[0];
    EXPECT_EQ(a.m_nVarioSamples, 2);
    for (double d : {a.m_dVarioMean, a.m_dVarioVariance, a.m_dVarioRelVariance, a.m_dVarioLogMean,
                     a.m_dVarioLogVariance, a.m_dVarioNormMean, a.m_dVarioNormVariance})
        EXPECT_EQ(d, 0.0);
}

TEST(VariogramPowerSills, SumsOfAbsoluteDeviationsToThePowerOverNMinusOne)
{
    struct Head
    {
        double x, v, l, s;
    };
    const Head heads[] = {
        {1.0, 1.0, 0.0, -1.0}, {4.0, 4.0, 1.5, 0.5}, {-2.0, -2.0, 9.0, 2.0}, {3.0, 3.0, 1.0, 0.25}};
    const double p = 0.5;
    AssayInfo assay;
    assay.m_dPower = p;
    assay.m_dVarioMean = 1.5;
    assay.m_dVarioLogMean = 0.5;
    for (const Head& h : heads)
        AddPowerSillTerms(assay, h.x, h.v, h.l, h.s);
    CArray<AssayInfo> assays;
    assays.Add(assay);
    FinishPowerSills(assays);

    // By hand: |x - 1.5| = 0.5, 2.5, 3.5, 1.5; |l - 0.5| for v > 0 = 0.5, 1.0, 0.5; |s| = 1, 0.5, 2, 0.25.
    const double dValues = (std::sqrt(0.5) + std::sqrt(2.5) + std::sqrt(3.5) + std::sqrt(1.5)) / 3.0;
    const double dLogs = (std::sqrt(0.5) + std::sqrt(1.0) + std::sqrt(0.5)) / 2.0;
    const double dScores = (1.0 + std::sqrt(0.5) + std::sqrt(2.0) + 0.5) / 3.0;
    EXPECT_EQ(assays[0].m_nVarioPowerSamples, 4);
    EXPECT_EQ(assays[0].m_nVarioLogPowerSamples, 3);
    EXPECT_EQ(assays[0].m_nVarioNormPowerSamples, 4);
    EXPECT_NEAR(assays[0].m_dVarioPowerVariance, dValues, 1e-14);
    EXPECT_NEAR(assays[0].m_dVarioLogPowerVariance, dLogs, 1e-14);
    EXPECT_NEAR(assays[0].m_dVarioNormPowerVariance, dScores, 1e-14);
}

TEST(VariogramPowerSills, NoSillOutsideTheOpenPowerRangeOrForFewHeadsOrIndicators)
{
    for (double p : {0.0, 2.0, 2.5, -1.0})
    {
        AssayInfo assay;
        assay.m_dPower = p;
        for (int i = 0; i < 5; ++i)
            AddPowerSillTerms(assay, i, i + 1.0, 0.5 * i, 0.1 * i);
        EXPECT_EQ(assay.m_nVarioPowerSamples, 0) << p;
        EXPECT_EQ(assay.m_dVarioPowerVariance, 0.0) << p;
    }

    CArray<AssayInfo> assays;
    assays.SetSize(2);
    assays[0].m_dPower = 1.0;
    AddPowerSillTerms(assays[0], 1.0, 1.0, 1.0, 1.0);
    AddPowerSillTerms(assays[0], 3.0, 3.0, 2.0, 2.0);
    assays[1].m_dPower = 1.0;
    assays[1].m_bUseIndicator = 1;
    for (int i = 0; i < 4; ++i)
        AddPowerSillTerms(assays[1], i % 2, 2.0, 1.0, 1.0);
    FinishPowerSills(assays);
    EXPECT_EQ(assays[0].m_dVarioPowerVariance, 0.0);
    EXPECT_EQ(assays[0].m_dVarioLogPowerVariance, 0.0);
    EXPECT_EQ(assays[0].m_dVarioNormPowerVariance, 0.0);
    // Indicators 0, 1, 0, 1 about a mean of 0 (left at its reset value).
    EXPECT_DOUBLE_EQ(assays[1].m_dVarioPowerVariance, 2.0 / 3.0);
    EXPECT_EQ(assays[1].m_dVarioLogPowerVariance, 0.0);
    EXPECT_EQ(assays[1].m_dVarioNormPowerVariance, 0.0);
}

TEST(VariogramScreenedValue, IndicatorAtOrAboveTheCutoffIsOne)
{
    AssayInfo assay;
    EXPECT_EQ(ScreenedVariogramValue(assay, 3.25), 3.25);
    assay.m_bUseIndicator = 1;
    assay.m_dIndicatorCutoff = 2.0;
    EXPECT_EQ(ScreenedVariogramValue(assay, 2.0), 1.0);
    EXPECT_EQ(ScreenedVariogramValue(assay, 1.999), 0.0);
    assay.m_bInVariogramRun = 1;
    EXPECT_TRUE(TakesPartInVariograms(assay, assay.m_dVarioMinValue));
    EXPECT_TRUE(TakesPartInVariograms(assay, assay.m_dVarioMaxValue));
    EXPECT_FALSE(TakesPartInVariograms(assay, assay.m_dVarioMaxValue + 1e-9));
    assay.m_bInVariogramRun = 0;
    EXPECT_FALSE(TakesPartInVariograms(assay, 1.0));
}

#include "data/KrigeSettings.h"

#include "support/TempDir.h"
#include "support/core/KrigingTestSetup.h"

#include <gtest/gtest.h>

namespace
{
const std::string kRule79(79, '=');
const std::string kRule77(77, '=');
const std::string kRule41(41, '=');

// A change to the settings and lines its text must then hold.
struct LinesCase
{
    const char* what;
    std::function<void(KrigeSettings&)> change;
    std::vector<std::string> lines;
};

void ExpectLinesOfEachCase(const KrigeSettings& base, const std::vector<LinesCase>& cases,
                           const std::function<std::string(KrigeSettings&)>& write)
{
    for (const LinesCase& c : cases)
    {
        KrigeSettings s = base;
        c.change(s);
        const std::string text = write(s);
        for (const std::string& line : c.lines)
            EXPECT_NE(text.find(line), std::string::npos) << c.what << ": " << line << "\nin\n" << text;
    }
}

// Every log line expected here is written out from the log's formats by hand.
class KrigingLog : public testing::Test
{
protected:
    void SetUp() override
    {
        KrigeSettings& s = m_settings;
        s.m_strTitle = "Main Zone";
        s.m_strLogFile = m_dir.File("kriging.log");
        s.m_dOriginX = 100.0;
        s.m_dOriginY = 200.0;
        s.m_dOriginZ = 300.5;
        s.m_dMinX = 1.0;
        s.m_dMinY = 2.0;
        s.m_dMinZ = 3.0;
        s.m_dMaxX = 10.0;
        s.m_dMaxY = 20.0;
        s.m_dMaxZ = 30.0;
        s.m_nMinIX = s.m_nMinIY = s.m_nMinIZ = 0;
        s.m_nMaxIX = 9;
        s.m_nMaxIY = 19;
        s.m_nMaxIZ = 29;
        s.m_dBlockSizeX = s.m_dBlockSizeY = 10.0;
        s.m_dBlockSizeZ = 5.0;
        s.m_nDiscretizationX = s.m_nDiscretizationY = 2;
        s.m_nSampleScreeningType = KrigeSettings::ScreenL3DFile;
        s.m_strL3DFile = "env.L3D";
        s.m_nSamplePrintingLevel = 1;
        s.m_nDebugLevel = 2;
        s.m_strVariable1 = "Au";
        s.m_dDefaultValue1 = 0.5;
        s.m_nMinSamples = 2;
        s.m_nMaxSamples = 16;
        Ellipsoid& e = s.m_searchEllipsoid;
        e.m_dMajorRange = 100.0;
        e.m_dIntermediateRange = 50.0;
        e.m_dMinorRange = 25.0;
        e.m_dAzimuth = 45.0;
        e.m_dDip = 10.0;
        e.m_dSpin = 5.0;
        s.m_strOutputBlockFile = "out.blk";
        KrigeSettings::Model& model = s.m_aVariograms[0];
        model.Add(KrigingStructure(0, 0.1, 0.0));
        model.Add(KrigingStructure(2, 0.9, 120.0, 60.0, 30.0, 45.0, 0.0, 0.0));
        model.Add(KrigingStructure(1, 0.0, 0.01));
    }

    std::string Log() const { return ReadLog(m_settings.m_strLogFile, m_dir); }

    TempDir m_dir;
    KrigeSettings m_settings;
    BlockModel m_grid;
};
} // namespace

TEST_F(KrigingLog, HeaderAndSettings)
{
    m_settings.LogHeader();
    m_settings.LogSettings();
    EXPECT_EQ(Log(),
              "\n" + kRule79 +
                  "\n-------------------------------------------------------------------------------"
                  "\n" +
                  kRule79 + "\n\n" + kRule77 + "\nTITLE:  Main Zone\n" + kRule77 +
                  "\n\nKriging Type:          Ordinary Kriging"
                  "\nBlock Model Origin:    (X/Y/Z)              100.00 / 200.00 / 300.50"
                  "\nKriging Extents:       Minimum(X/Y/Z)         1.00 / 2.00 / 3.00"
                  "\n                       Maximum(X/Y/Z)        10.00 / 20.00 / 30.00"
                  "\n        Indices:       Minimum(X/Y/Z)            1 / 1 / 1"
                  "\n                       Maximum(X/Y/Z)           10 / 20 / 30"
                  "\nBlock Size:            (X/Y/Z)               10.00 / 10.00 / 5.00"
                  "\nBlock Discretization:  (X/Y/Z)                   2 / 2 / 1"
                  "\nSample Screening:      Envelope L3D File"
                  "\nBlock Screening:       None"
                  "\n\nSample Printing Level: 1"
                  "\nBlock Printing:        0"
                  "\nDebug Message Level:   2"
                  "\n\nVariable #1:           Au"
                  "\nMin/Max Cutoffs:       0.0000 / 100.0000"
                  "\nDefault Value:         0.5000"
                  "\n\nSearch Type:             Distance"
                  "\nGlobal Min/Max Samples:  2 / 16"
                  "\nEllipsoid Radii:           100.00 /    50.00 /    25.00"
                  "\n          Angles:           45.00 /    10.00 /     5.00"
                  "\nSample Screening File: env.L3D"
                  "\nOutput Block File:     out.blk"
                  "\nVeltrix+ Log File:      TMP/kriging.log"
                  "\n\nVariogram #1 Parameters\n"
                  "MODEL  ----TYPE----  --SILL--  ----------RANGES-----------  ------DIRECTIONS-------"
                  "\n  0    Nugget            0.10            N/A                      N/A"
                  "\n  1    Spherical         0.90     120.00/   60.00/   30.00    45.00/   0.00/   0.00"
                  "\n  2    Linear             N/A       0.01/    0.01/    0.01    90.00/   0.00/   0.00"
                  "\n\n");
}

TEST_F(KrigingLog, SettingsLinesOfEachKind)
{
    const std::vector<LinesCase> cases = {
        {"simple kriging",
         [](KrigeSettings& s) { s.m_bSimpleKriging = 1; },
         {"\n\nKriging Type:          Simple Kriging"}},
        {"lognormal",
         [](KrigeSettings& s) { s.m_nKrigingType = 1; },
         {"\n\nKriging Type:          Lognormal Kriging"}},
        {"simple lognormal",
         [](KrigeSettings& s)
         {
             s.m_nKrigingType = 1;
             s.m_bSimpleKriging = 1;
         },
         {"\n\nKriging Type:          Simple Lognormal Kriging"}},
        {"indicator",
         [](KrigeSettings& s)
         {
             s.m_nKrigingType = 3;
             s.m_dIndicatorValue = 1.25;
         },
         {"\n\nKriging Type:          Indicator Kriging",
          "\nDefault Value:         0.5000\nIndicator Value:       1.2500"}},
        {"nested median indicator with two cut-offs",
         [](KrigeSettings& s)
         {
             s.m_nKrigingType = 6;
             s.m_nNumCutoffs = 2;
             s.m_adCutoffs[0] = 0.5;
             s.m_adCutoffs[1] = 1234.5;
         },
         {"\n\nKriging Type:          Nested Median Indicator Kriging",
          "\n\nFull Indicator Cutoffs\n  Cutoff 1 =       0.5000\n  Cutoff 2 =    1234.5000\n\nSearch "
          "Type:"}},
        {"regular median indicator",
         [](KrigeSettings& s) { s.m_nKrigingType = 5; },
         {"\n\nKriging Type:          Regular Median Indicator Kriging"}},
        {"octant search",
         [](KrigeSettings& s)
         {
             s.m_bOctantSearch = 1;
             s.m_nMinOctants = 3;
         },
         {"\n\nSearch Type:             Octant\nGlobal Min/Max Samples:  2 / 16\nMinimum Octants:  3\n"}},
        {"dig screening and input block file",
         [](KrigeSettings& s)
         {
             s.m_nSampleScreeningType = 2;
             s.m_strDIGFile = "zone.dig";
             s.m_nBlockLimitsType = 3;
             s.m_strBlockFile = "blocks.blk";
         },
         {"\nSample Screening:      Envelope DIG File\nBlock Screening:       Input Block File",
          "\nSample Screening File: zone.dig\nInput Block File:      blocks.blk\nOutput Block File:"}},
        {"block file screening and dig limits",
         [](KrigeSettings& s)
         {
             s.m_nSampleScreeningType = 3;
             s.m_strBlockFile = "screen.blk";
             s.m_nBlockLimitsType = 2;
             s.m_strDIGFile = "zone.dig";
         },
         {"\nSample Screening File: screen.blk\nBlock Screening File:  zone.dig\n"}},
        {"cokriging",
         [](KrigeSettings& s)
         {
             s.m_nKrigingType = 2;
             s.m_strVariable2 = "Ag";
             s.m_dMinCutoff2 = 1.0;
             s.m_dMaxCutoff2 = 2.0;
             s.m_dDefaultValue2 = 3.0;
             s.m_aVariograms[2].Add(KrigingStructure(3, 2.5, 40.0, 20.0, 10.0, 0.0, 5.0, 0.0));
             s.m_aVariograms[2].Add(KrigingStructure(4, 0.5, 8.0));
         },
         {"\n\nKriging Type:          Ordinary CoKriging",
          "\n\nVariable #2 (cokrig):  Ag\nMin/Max Cutoffs:       1.0000 /   2.0000\nDefault Value:         "
          "3.0000",
          "\n  2    Linear             N/A       0.01/    0.01/    0.01    90.00/   0.00/   0.00"
          "\n\nVariogram #3 Parameters\n"
          "MODEL  ----TYPE----  --SILL--  ----------RANGES-----------  ------DIRECTIONS-------"
          "\n  0    Exponential       2.50      40.00/   20.00/   10.00     0.00/   5.00/   0.00"
          "\n  1    Gaussian          0.50       8.00/    8.00/    8.00    90.00/   0.00/   0.00\n\n"}},
    };
    ExpectLinesOfEachCase(m_settings, cases,
                          [](KrigeSettings& s)
                          {
                              std::filesystem::remove(s.m_strLogFile.str());
                              s.LogSettings();
                              return TempDir::Read(s.m_strLogFile);
                          });
}

TEST_F(KrigingLog, ErrorsAreCountedAndWrittenFromDebugLevelOne)
{
    m_grid.setGridA(10.0, 10.0, 5.0, 100.0, 200.0, 300.0, 1, 1, 1, 20, 20, 20);
    Kriging krige(m_settings, m_grid);
    SetKrigingSamples(krige, 1, {{DPoint3D(131.0, 219.0, 311.0), {2.5}}});
    krige.m_anSelected.SetSize(1);
    krige.m_adRhs.SetSize(2);
    krige.m_adRhs[0] = 1.0;
    krige.m_nSamples = 1;
    // Block centre 130, 220, 310: 1-based indices 4, 3, 3.
    krige.m_blockCentre = DPoint3D(130.0, 220.0, 310.0);
    krige.m_dStdError = -0.25;
    krige.m_dSecondError = -1.5;
    const std::string dump =
        "\nBlock 4/3/3 =>\n  Name: DH  X=131.00  Y=219.00  Z=311.00   Grade Au= 2.500000   Weight=1.000000";

    m_settings.m_nDebugLevel = 1;
    m_settings.LogError(KrigeSettings::ErrorSingularSystem, 7, krige);
    m_settings.LogError(KrigeSettings::ErrorNegativeVariance, 0, krige);
    m_settings.LogError(KrigeSettings::ErrorNegativeLogVariance, 0, krige);
    m_settings.LogError(KrigeSettings::ErrorNegativeGrade, 0, krige);
    m_settings.m_nDebugLevel = 2;
    m_settings.LogError(KrigeSettings::ErrorSingularSystem, 2, krige);
    m_settings.m_nDebugLevel = 0;
    m_settings.LogError(KrigeSettings::ErrorNegativeGrade, 0, krige);
    EXPECT_EQ(Log(), "\nBlock 4/3/3 - Singular Kriging Matrix at Line 7"
                     "\nBlock 4/3/3 - Negative Variance Encountered (-0.2500)"
                     "\nBlock 4/3/3 - Negative Log Variance Encountered (-1.5000)"
                     "\nBlock 4/3/3 - Negative Grade Encountered for Variable 0"
                     "\nBlock 4/3/3 - Singular Kriging Matrix at Line 2" +
                         dump);
    EXPECT_EQ(m_settings.m_nEquationErrors, 2);
    EXPECT_EQ(m_settings.m_nNegativeVarianceErrors, 2);
    EXPECT_EQ(m_settings.m_nNegativeGradeErrors, 2);

    // Without a log file nothing is written, yet every error counts.
    m_settings.m_strLogFile.Empty();
    m_settings.m_nDebugLevel = 3;
    m_settings.LogError(KrigeSettings::ErrorSingularSystem, 1, krige);
    EXPECT_EQ(m_settings.m_nEquationErrors, 3);
}

TEST_F(KrigingLog, ASingularBlockAtEachDebugLevel)
{
    m_grid.setGridA(10.0, 10.0, 5.0, 100.0, 200.0, 300.0, 1, 1, 1, 20, 20, 20);
    m_settings.m_nKrigingType = KrigeSettings::Cokriging;
    m_settings.m_strVariable2 = "Ag";
    m_settings.m_nVariable2 = 1;
    m_settings.m_aVariograms[1].Add(KrigingStructure(2, 1.0, 50.0));
    SetWideSearch(m_settings);
    Kriging krige(m_settings, m_grid);
    krige.SetRunValues(true);
    SetKrigingSamples(
        krige, 2, {{DPoint3D(131.0, 219.0, 311.0), {2.5, 7.0}}, {DPoint3D(131.0, 219.0, 311.0), {3.5, 8.0}}},
        "Hole 1");
    const std::string error = "\nBlock 4/3/3 - Singular Kriging Matrix at Line 2";
    const std::string dumpStart = "\nBlock 4/3/3 =>\n  Name: Hole 1  X=131.00  Y=219.00  Z=311.00   Grade "
                                  "Au= 3.500000   Grade Ag= 8.000000   "
                                  "Weight=";
    for (const int nLevel : {1, 2, 3})
    {
        std::filesystem::remove(m_settings.m_strLogFile.str());
        m_settings.m_nDebugLevel = nLevel;
        SearchAndStart(krige, DPoint3D(130.0, 220.0, 310.0));
        EXPECT_EQ(krige.SolveKrigingSystem(), 0);
        const std::string text = Log();
        if (nLevel == 1)
            EXPECT_EQ(text, error);
        else if (nLevel == 2)
            EXPECT_EQ(text.rfind(error + dumpStart, 0), 0u) << text;
        else
        {
            EXPECT_EQ(text.rfind(dumpStart, 0), 0u) << text;
            EXPECT_EQ(text.substr(text.size() - error.size()), error);
        }
    }
}

TEST_F(KrigingLog, SummaryInTheLogAndTheReport)
{
    KrigeSettings& s = m_settings;
    s.m_nTotalBlocks = 12;
    s.m_nKrigedBlocks = 1;
    s.m_nDefaultBlocks = 3;
    s.m_nSamplesRead = 40;
    s.m_nSamplesUsed = 31;
    s.m_dMinBlockValue = 0.5;
    s.m_dMaxBlockValue = 2.25;
    s.m_dMeanBlockValue = 1.125;
    s.m_dBlockVariance = 9.0;
    s.m_dPointBlockVariance = 0.1234567;
    const std::string counts = "\n    Total Number of Blocks        12"
                               "\n    Number of Kriged Blocks       1"
                               "\n    Blocks Assigned Default Grade 3"
                               "\n    Number of Samples Read        40"
                               "\n    Number of Samples Used        31"
                               "\n    Number of Samples Discarded   9"
                               "\n\n    Minimum Block Value           0.5000"
                               "\n    Maximum Block Value           2.2500"
                               "\n    Mean Block Value              1.1250";
    const std::string noErrors = "\n\n  No Errors Were Detected\n" + kRule41;
    s.LogSummary();
    // One kriged block: no variance lines.
    EXPECT_EQ(Log(),
              "\n\n" + kRule41 + "\n  ***** Veltrix - KRIGING SUMMARY *****\n" + kRule41 + counts + noErrors);

    s.m_nKrigedBlocks = 2;
    s.m_dBlockStdDev = 3.0;
    s.m_dCoefVariation = 2.6666666;
    s.m_nEquationErrors = 4;
    s.m_nNegativeVarianceErrors = 1;
    const std::string twoBlocks = "\n    Total Number of Blocks        12"
                                  "\n    Number of Kriged Blocks       2"
                                  "\n    Blocks Assigned Default Grade 3"
                                  "\n    Number of Samples Read        40"
                                  "\n    Number of Samples Used        31"
                                  "\n    Number of Samples Discarded   9"
                                  "\n\n    Minimum Block Value           0.5000"
                                  "\n    Maximum Block Value           2.2500"
                                  "\n    Mean Block Value              1.1250"
                                  "\n    Block Variance                9.0000"
                                  "\n    Block Std Deviation           3.0000"
                                  "\n    Coefficient of Variation      2.6667"
                                  "\n\n  ***** ERROR SUMMARY *****"
                                  "\n  Equation Solving Errors     4"
                                  "\n  Negative Grade Errors       0"
                                  "\n  Negative Variance Errors    1\n" +
                                  kRule41;
    s.m_strLogFile.Empty();
    s.LogSummary();
    CString report = "left from before";
    s.LogSummaryToString(report);
    EXPECT_EQ(report.str(),
              kRule77 + "\nTITLE:  Main Zone\n" + kRule77 + "\n\n" + kRule41 +
                  "\n  ***** Veltrix+ - KRIGING SUMMARY *****\n" + kRule41 + twoBlocks +
                  "\n\nKriging Type:          ORDINARY KRIGING"
                  "\nBlock Model Origin:    (X/Y/Z)        100.00 /   200.00 /   300.50"
                  "\nKriging Extents:       Min(X/Y/Z)   1.00 / 2.00 / 3.00"
                  "\n                       Max(X/Y/Z)   10.00 / 20.00 / 30.00"
                  "\n        Indices:       Min(X/Y/Z)   1 / 1 / 1"
                  "\n                       Max(X/Y/Z)   10 / 20 / 30"
                  "\nBlock Size:            (X/Y/Z)      10.00 / 10.00 / 5.00"
                  "\nBlock Discretization:  (X/Y/Z)      2 / 2 / 1"
                  "\n\nSample Screening:      Envelope L3D File"
                  "\nBlock Screening:       None"
                  "\nSample Screening File: env.L3D"
                  "\nOutput Block File:     out.blk"
                  "\nVelt Log File:      "
                  "\n\nSample Printing Level: 1"
                  "\nBlock Printing Level:  0"
                  "\nDebug Message Level:   2"
                  "\n\nVariable #1:           Au"
                  "\nMin/Max Cutoffs:       0.0000 / 100.0000"
                  "\nDefault Value:         0.5000"
                  "\n\nSearch Type:             Distance"
                  "\nGlobal Min/Max Samples:  2 / 16"
                  "\nEllipsoid Radii:         100.00 / 50.00 / 25.00"
                  "\n          Angles:        45.00 / 10.00 / 5.00"
                  "\n\nVariance of a Point in a Block   0.123457"
                  "\n\nVariogram #1 Parameters\n"
                  "MODEL  ----TYPE----  -SILL-  ----------RANGES-----------  -------DIRECTIONS------"
                  "\n  1    Nugget          0.10            N/A                        N/A"
                  "\n  2    Spherical       0.90     120.00/   60.00/   30.00    45.00/   0.00/   0.00"
                  "\n  3    Linear           N/A       0.01/    0.01/    0.01    90.00/   0.00/   0.00");
}

TEST_F(KrigingLog, ReportOfTheOtherKinds)
{
    const std::vector<LinesCase> cases = {
        {"simple cokriging",
         [](KrigeSettings& s)
         {
             s.m_nKrigingType = 2;
             s.m_bSimpleKriging = 1;
             s.m_strVariable2 = "Ag";
         },
         {"\n\nKriging Type:          SIMPLE CO-KRIGING",
          "\nDefault Value:         0.5000\n\nVariable #2 (cokrig):Ag\nMin/Max Cutoffs:     0.0000 / 100.0000"
          "\nDefault Value:       0.0000\n\nSearch Type:"}},
        {"simple lognormal",
         [](KrigeSettings& s)
         {
             s.m_nKrigingType = 1;
             s.m_bSimpleKriging = 1;
         },
         {"\n\nKriging Type:          SIMPLE LOGNORMAL KRIGING"}},
        {"indicator with octants",
         [](KrigeSettings& s)
         {
             s.m_nKrigingType = 3;
             s.m_dIndicatorValue = 2.0;
             s.m_bOctantSearch = 1;
             s.m_nMinOctants = 4;
         },
         {"\n\nKriging Type:          INDICATOR KRIGING", "\nIndicator Value:       2.0000\n\nSearch Type:",
          "Octant\nGlobal Min/Max Samples:  2 / 16\nMinimum Octants:  4\nEllipsoid Radii:"}},
        {"regular median indicator",
         [](KrigeSettings& s)
         {
             s.m_nKrigingType = 5;
             s.m_nNumCutoffs = 1;
             s.m_adCutoffs[0] = 1.5;
         },
         {"\n\nKriging Type:          REGULAR MEDIAN-INDICATOR KRIGING",
          "\n\nFull Indicator Cutoffs\n  Cutoff 1 = 1.5000\n\nSearch Type:"}},
        {"nested median indicator",
         [](KrigeSettings& s) { s.m_nKrigingType = 6; },
         {"\n\nKriging Type:          NESTED MEDIAN-INDICATOR KRIGING"}},
    };
    ExpectLinesOfEachCase(m_settings, cases,
                          [](KrigeSettings& s)
                          {
                              CString report;
                              s.LogSummaryToString(report);
                              return report.str();
                          });
}

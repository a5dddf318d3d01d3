#pragma once
// The parameters of a block-kriging run: variables, block grid and kriging
// extents, screening and block-limit files, search, variogram models and the
// layouts of the block files it reads and writes; with the record of what the
// last run produced (KrigeRunRecord), which copies of the settings leave alone.

#include "data/ColumnLayout.h"
#include "data/Ellipsoid.h"
#include "data/KrigeRunRecord.h"
#include "data/VariogramComponent.h"
#include "platform/core/CArray.h"
#include "platform/core/CString.h"
#include "platform/core/Types.h"

#include <array>

class CArchive;
class Kriging;

class KrigeSettings : public KrigeRunRecord
{
public:
    using Model = CArray<VariogramComponent>;

    // Kriging types (m_nKrigingType); 4 is not used.
    enum KrigingType
    {
        Ordinary = 0,
        Lognormal = 1,
        Cokriging = 2,
        Indicator = 3,
        RegularMedianIndicator = 5,
        NestedMedianIndicator = 6,
    };
    // Screening and block-limit kinds (m_nSampleScreeningType, m_nBlockLimitsType).
    enum ScreeningType
    {
        ScreenNone = 0,
        ScreenL3DFile = 1,
        ScreenDigFile = 2,
        ScreenBlockFile = 3,
    };

    // Per-block problems of a kriging run, counted and logged by LogError.
    enum KrigingError
    {
        ErrorSingularSystem = 1,
        ErrorNegativeVariance = 2,
        ErrorNegativeLogVariance = 3,
        ErrorNegativeGrade = 4,
    };

    static constexpr int kMaxCutoffs = 24;
    // Model 1 (variable 1), model 2 (variable 2) and model 1+2 (their sum).
    static constexpr int kNbModels = 3;

    KrigeSettings();
    KrigeSettings(const KrigeSettings&) = default;
    KrigeSettings& operator=(const KrigeSettings&) = default;
    virtual ~KrigeSettings() = default;

    // The variable part, for when the project's assays change.
    void ResetVariables();
    // A new project: every run parameter and the three state flags back to their
    // defaults; the file layouts, m_bAutomaticCutoffs and the run record stay.
    void ResetToDefaults();

    // Stores every setting; loads settings written at nDocumentVersion into a record
    // reset to its defaults, so that what an older document lacks is at its default.
    // Loading clears m_bKrigingDone and leaves the run record alone.
    BOOL Serialize(CArchive& ar, LONG nDocumentVersion);

    // A usable grid (data/GridLimits.h) whose 0-based index ranges lie within
    // what the block-grid page accepts, finite origin, extents and value
    // limits, a number of cut-offs within the table, the three models, and no
    // more block-file variables than a block-file line has characters.
    bool HoldsTogether() const;

    // Empties szErrorText and appends one line for each check that fails; TRUE when none did.
    BOOL CheckSettingsForValidity(CString& szErrorText) const;

    // Simple kriging applies to ordinary and lognormal kriging only; the flag
    // means nothing with the other types, which the validity check refuses.
    bool SimpleKrigingApplies() const
    {
        return m_bSimpleKriging != 0 && (m_nKrigingType == Ordinary || m_nKrigingType == Lognormal);
    }

    // The kriging log (kriging/KrigeSettingsLog.cpp). Each writer appends to
    // m_strLogFile and closes it again; an empty name or a file that does not
    // open writes nothing.
    void LogHeader() const;
    void LogSettings() const;
    // Counts the block's error in the run record, whether or not the log is
    // written; from debug level 1 writes its line (at level 2 with the block's samples).
    void LogError(LONG nErrorCode, LONG nInfoValue, const Kriging& krige);
    // The block's samples with their values and weights.
    void LogDumpData(const Kriging& krige) const;
    // Counts the nFields fields of a block line whose number did not fit its
    // width (the field holds '*' instead), the first in output row nFirstRow;
    // from debug level 1 writes its line. The indices are those written, counted from 1.
    void LogOutputFieldError(LONG ix, LONG iy, LONG iz, int nFirstRow, int nFields);
    void LogSummary() const;
    // The report of the last run for the statistics dialog.
    void LogSummaryToString(CString& szString) const;
    // Keeps the report of the run just finished, with the settings it ran on.
    void KeepRunReport();
    // The report kept by the last finished run; without one (a record whose
    // run flag was set otherwise), the report of these settings.
    CString RunReport() const;

    // State flags.
    BOOL m_bSettingsDefined = 0; // the settings sheet was closed with OK
    BOOL m_bKrigingDone = 0;

    // Output block file layout. Its names follow the kriging type and variables,
    // while the start columns, widths and decimals belong to the row index: the
    // output page may leave it with fewer names than rows of numbers.
    ColumnLayout m_outputLayout;
    // Input block file layout: IX, IY, IZ, then one row per block-file variable.
    ColumnLayout m_inputLayout;
    // ".dig" contour file layout: X, Y, Z.
    ColumnLayout m_digLayout;

    // Run parameters.
    CString m_strTitle;
    CString m_strLogFile; // empty: no log
    int m_nSamplePrintingLevel = 0;
    int m_nBlockPrinting = 0;
    int m_nDebugLevel = 0;
    int m_nVariable1 = 0;  // index of the kriged variable among the assays
    int m_nVariable2 = -1; // the cokriging variable, -1 for none
    CString m_strVariable1 = "Variable #1";
    double m_dDefaultValue1 = 0.0; // grade of a block with too few samples
    double m_dMinCutoff1 = 0.0;
    double m_dMinCutoff2 = 0.0;
    double m_dMaxCutoff1 = 100.0;
    double m_dMaxCutoff2 = 100.0;
    CString m_strVariable2 = "Cokriging Variable";
    double m_dDefaultValue2 = 0.0;
    double m_dOriginX = 0.0;
    double m_dOriginY = 0.0;
    double m_dOriginZ = 0.0;
    double m_dBlockSizeX = 1.0;
    double m_dBlockSizeY = 1.0;
    double m_dBlockSizeZ = 1.0; // negative: benches numbered downwards
    std::array<double, 6> m_adReservedFactors = {1.0, 1.0, 1.0, 1.0, 1.0, 1.0};
    std::array<int, 3> m_anGrownMaxIndex = {1, 1, 1};
    std::array<int, 3> m_anGrownMinIndex = {1, 1, 1};
    int m_nDiscretizationX = 1;
    int m_nDiscretizationY = 1;
    int m_nDiscretizationZ = 1;
    BOOL m_bBlockModelDefined = 0;
    CString m_strOutputBlockFile;
    int m_nBlockFileVariables = 0; // variable columns read from the input block file
    int m_nSampleScreeningType = ScreenNone;
    int m_nNumVariables = 1; // the project's assay count
    CString m_strL3DFile;
    CString m_strDIGFile;
    CString m_strBlockFile; // screening or input block file
    int m_nBlockLimitsType = ScreenNone;
    BOOL m_bWriteDefaultValues = 0;
    int m_nReservedFlag = 1;
    double m_dMaxX = 1.0;
    double m_dMaxY = 1.0;
    double m_dMaxZ = 1.0;
    double m_dMinX = 1.0;
    double m_dMinY = 1.0;
    double m_dMinZ = 1.0;
    int m_nMaxIX = 1; // 0-based block indices of the kriging area
    int m_nMaxIY = 1;
    int m_nMaxIZ = 1;
    int m_nMinIX = 1;
    int m_nMinIY = 1;
    int m_nMinIZ = 1;
    int m_nKrigingType = Ordinary;
    BOOL m_bAutomaticCutoffs = 0; // median-indicator cut-offs computed from the data at each run
    BOOL m_bRemoveNegativeWeights = 1;
    BOOL m_bZeroKrigingBypass = 0;
    BOOL m_bSimpleKriging = 0;
    BOOL m_bConstantMean =
        0; // simple kriging with m_dSimpleKrigingMean, else a local mean from the block file
    double m_dSimpleKrigingMean = 0.0;
    int m_nLocalMeanVariable = -1; // block-file variable holding the local mean
    double m_dIndicatorValue = 0.0;
    std::array<int, 3> m_anReservedIndex = {-1, 0, 0};
    int m_nNumCutoffs = 1;
    std::array<double, kMaxCutoffs> m_adCutoffs = {}; // ascending
    CArray<Model> m_aVariograms;
    Ellipsoid m_searchEllipsoid;
    int m_nMaxSamples = 25;
    int m_nMinSamples = 1;
    int m_nMaxSamplesPerOctant = 25;
    int m_nMinOctants = 0;
    BOOL m_bOctantSearch = 0;
    int m_nMaxSamplesPerHole = 1;
    BOOL m_bLimitSamplesPerHole = 0;

private:
    void AppendScreeningFileCheck(int nScreeningType, CString& szErrorText) const;
    void AppendOutputFileCheck(CString& szErrorText) const;
    bool ModelIsEmpty(INT_PTR nModel) const;
    void SerializeFields(CArchive& ar, LONG nDocumentVersion);
    void SerializeLayouts(CArchive& ar);
    void SerializeGrid(CArchive& ar);
    void SerializeSearchAndModels(CArchive& ar);
};

extern KrigeSettings g_krigeSettings;

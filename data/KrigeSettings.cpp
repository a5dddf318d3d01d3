#include "data/KrigeSettings.h"

#include "data/FiniteValues.h"
#include "data/FixedColumnText.h"
#include "data/GridLimits.h"
#include "platform/core/CArchive.h"
#include "platform/core/FileOpen.h"

#include <filesystem>
#include <initializer_list>
#include <system_error>

namespace
{
// Document versions that added fields to the kriging settings.
constexpr LONG kVersionBlockModelDefined = 1005;
constexpr LONG kVersionConstantMean = 1012;

// 0-based block indices of the kriging area: the block-grid page takes 1 to 1,000,000.
constexpr int kMaxKrigingIndex = 999999;

const char* const kMessageOutputFile = "You must enter a valid Output Block Filename\n";
const char* const kMessageOutputFolder =
    "The Output Block File %s could not be created in the folder %s: %s\n";
const char* const kMessageBlockFile = "You must enter a valid Block filename to screen with a Block File\n";
const char* const kMessageSimpleKrigingType =
    "Simple Kriging can only be used with Ordinary or Lognormal Kriging\n";
const char* const kMessageCutoffs = "You must define cutoffs for Full Indicator Kriging\n";
const char* const kMessageModel1 = "You must define components for Variogram #1\n";
const char* const kMessageCokrigingModels =
    "You must define components for Variograms 2 and 1+2 for Cokriging\n";

template <class T> void ExchangeEach(CArchive& ar, std::initializer_list<T*> values)
{
    for (T* value : values)
        ar.Exchange(*value);
}

template <class T, size_t N> void ExchangeEach(CArchive& ar, std::array<T, N>& values)
{
    for (T& value : values)
        ar.Exchange(value);
}

constexpr ColumnLayoutEntry kOutputLayout[] = {
    {"IX (Column)", 1, 3, 0}, {"IY (Row)", 4, 3, 0}, {"IZ (Bench)", 7, 3, 0}, {"Number of Samples", 10, 3, 0},
    {"Grade", 13, 10, 4},     {"Error", 23, 10, 4},  {"", 33, 10, 4},         {"", 43, 10, 4},
    {"", 53, 10, 4},          {"", 63, 10, 4},       {"", 73, 10, 4},         {"", 83, 10, 4},
    {"", 93, 10, 4},          {"", 103, 10, 4},      {"", 113, 10, 4},
};

constexpr ColumnLayoutEntry kInputLayout[] = {
    {"IX (Column)", 0, 0, 0},
    {"IY (Row)", 0, 0, 0},
    {"IZ (Bench)", 0, 0, 0},
};

CString FolderOf(const CString& strPath)
{
    const std::filesystem::path folder = std::filesystem::path(strPath.str()).parent_path();
    return CString(folder.empty() ? "." : folder.string().c_str());
}

bool CanOpenForReading(const CString& strPath)
{
    return !strPath.IsEmpty() && OpenFile(strPath, "r") != nullptr;
}
} // namespace

KrigeSettings::KrigeSettings()
    : m_outputLayout(kOutputLayout), m_inputLayout(kInputLayout), m_digLayout(ColumnLayout::DefaultDigFile())
{
    m_aVariograms.SetSize(kNbModels);
}

void KrigeSettings::ResetVariables()
{
    m_nVariable1 = 0;
    m_nVariable2 = -1;
    m_bKrigingDone = 0;
    m_dDefaultValue1 = 0.0;
    m_dMinCutoff1 = 0.0;
    m_dMinCutoff2 = 0.0;
    m_dMaxCutoff1 = 100.0;
    m_dMaxCutoff2 = 100.0;
    m_dIndicatorValue = 0.0;
    m_dDefaultValue2 = 0.0;
    m_nKrigingType = Ordinary;
    m_bConstantMean = 0;
    m_dSimpleKrigingMean = 0.0;
    m_anReservedIndex[0] = -1;
}

void KrigeSettings::ResetToDefaults()
{
    // The layouts describe the user's block files, and the cut-off mode is kept,
    // whatever the project.
    const KrigeSettings kept(*this);
    *this = KrigeSettings();
    m_outputLayout = kept.m_outputLayout;
    m_inputLayout = kept.m_inputLayout;
    m_digLayout = kept.m_digLayout;
    m_bAutomaticCutoffs = kept.m_bAutomaticCutoffs;
}

BOOL KrigeSettings::Serialize(CArchive& ar, LONG nDocumentVersion)
{
    SerializeThroughNewRecord(
        ar, *this, [&](KrigeSettings& settings) { settings.SerializeFields(ar, nDocumentVersion); });
    return TRUE;
}

bool KrigeSettings::HoldsTogether() const
{
    const GridLimitAxis x{m_dBlockSizeX, m_nDiscretizationX, m_nMinIX, m_nMaxIX};
    const GridLimitAxis y{m_dBlockSizeY, m_nDiscretizationY, m_nMinIY, m_nMaxIY};
    const GridLimitAxis z{m_dBlockSizeZ, m_nDiscretizationZ, m_nMinIZ, m_nMaxIZ};
    if (!IsUsableGrid(x, y, z))
        return false;
    for (const GridLimitAxis* axis : {&x, &y, &z})
        if (axis->nMinIndex < 0 || axis->nMinIndex > kMaxKrigingIndex || axis->nMaxIndex < 0 ||
            axis->nMaxIndex > kMaxKrigingIndex)
            return false;
    // The grid's origin, the kriged area and the value limits of the two variables.
    if (!AreAllFinite({m_dOriginX, m_dOriginY, m_dOriginZ, m_dMinX, m_dMinY, m_dMinZ, m_dMaxX, m_dMaxY,
                       m_dMaxZ, m_dMinCutoff1, m_dMaxCutoff1, m_dMinCutoff2, m_dMaxCutoff2}))
        return false;
    // The runs index the fixed table of cut-offs by this number, and size a
    // block's values by the variables, each a field of a block-file line.
    return m_nNumCutoffs >= 0 && m_nNumCutoffs <= kMaxCutoffs && m_aVariograms.GetSize() == kNbModels &&
           m_nBlockFileVariables >= 0 && m_nBlockFileVariables < FIXED_LINE_WIDTH;
}

void KrigeSettings::SerializeFields(CArchive& ar, LONG nDocumentVersion)
{
    // Storing always writes the current version, which holds every field.
    const auto holds = [&](LONG nVersion) { return ar.IsStoring() || nDocumentVersion >= nVersion; };

    ExchangeEach<int>(ar, {&m_nVariable1, &m_nVariable2, &m_bKrigingDone, &m_bSettingsDefined});
    if (ar.IsLoading())
        m_bKrigingDone = 0;
    SerializeLayouts(ar);
    ExchangeEach<CString>(ar, {&m_strTitle, &m_strLogFile, &m_strL3DFile, &m_strDIGFile, &m_strBlockFile,
                               &m_strOutputBlockFile, &m_strVariable1, &m_strVariable2});

    int nUnused = 0;
    ExchangeEach<int>(ar, {&m_bWriteDefaultValues, &m_bRemoveNegativeWeights, &m_bLimitSamplesPerHole,
                           &m_bZeroKrigingBypass, &nUnused, &m_bSimpleKriging});
    ExchangeEach<int>(ar,
                      {&m_nSamplePrintingLevel, &m_nBlockPrinting, &m_nDebugLevel, &m_nMaxSamplesPerHole});
    ExchangeEach<int>(ar, {&m_nSampleScreeningType, &m_nBlockLimitsType, &m_nKrigingType});
    if (holds(kVersionConstantMean))
    {
        ar.Exchange(m_bConstantMean);
        ar.Exchange(m_dSimpleKrigingMean);
    }
    ar.Exchange(m_nLocalMeanVariable);
    ExchangeEach(ar, m_anReservedIndex);
    ar.Exchange(m_nNumCutoffs);
    ExchangeEach<int>(ar, {&m_bAutomaticCutoffs, &m_nBlockFileVariables, &m_nNumVariables});
    ExchangeEach<double>(ar, {&m_dIndicatorValue, &m_dDefaultValue2});
    ExchangeEach<double>(ar,
                         {&m_dDefaultValue1, &m_dMinCutoff1, &m_dMinCutoff2, &m_dMaxCutoff1, &m_dMaxCutoff2});

    SerializeGrid(ar);
    SerializeSearchAndModels(ar);
    if (holds(kVersionBlockModelDefined))
        ar.Exchange(m_bBlockModelDefined);
}

void KrigeSettings::SerializeLayouts(CArchive& ar)
{
    m_outputLayout.SerializeSeparateLists(ar);
    m_inputLayout.Serialize(ar);
    m_digLayout.Serialize(ar);
}

void KrigeSettings::SerializeGrid(CArchive& ar)
{
    ExchangeEach<double>(
        ar, {&m_dOriginX, &m_dOriginY, &m_dOriginZ, &m_dBlockSizeX, &m_dBlockSizeY, &m_dBlockSizeZ});
    ExchangeEach(ar, m_adReservedFactors);
    ExchangeEach(ar, m_anGrownMaxIndex);
    ExchangeEach(ar, m_anGrownMinIndex);
    ExchangeEach<double>(ar, {&m_dMaxX, &m_dMaxY, &m_dMaxZ, &m_dMinX, &m_dMinY, &m_dMinZ});
    ExchangeEach<int>(ar, {&m_nMaxIX, &m_nMaxIY, &m_nMaxIZ, &m_nMinIX, &m_nMinIY, &m_nMinIZ});
    ExchangeEach<int>(ar, {&m_nDiscretizationX, &m_nDiscretizationY, &m_nDiscretizationZ});
}

void KrigeSettings::SerializeSearchAndModels(CArchive& ar)
{
    m_searchEllipsoid.Serialize(ar);
    ExchangeEach<int>(ar, {&m_nMaxSamples, &m_nMinSamples, &m_nMaxSamplesPerOctant, &m_nMinOctants,
                           &m_bOctantSearch, &m_nReservedFlag});
    ExchangeEach(ar, m_adCutoffs);

    if (ar.IsLoading())
        m_aVariograms.SetSize(kNbModels);
    for (INT_PTR model = 0; model < kNbModels; ++model)
        SerializeComponentList(ar, m_aVariograms[model]);
}

void KrigeSettings::AppendScreeningFileCheck(int nScreeningType, CString& szErrorText) const
{
    switch (nScreeningType)
    {
    case ScreenL3DFile:
        if (!CanOpenForReading(m_strL3DFile))
            szErrorText += "You must enter a valid L3D filename to screen with an L3D\n";
        break;
    case ScreenDigFile:
        if (!CanOpenForReading(m_strDIGFile))
            szErrorText += "You must enter a valid DIG filename to screen with an Envelope\n";
        break;
    case ScreenBlockFile:
        if (!CanOpenForReading(m_strBlockFile))
            szErrorText += kMessageBlockFile;
        break;
    default:
        break;
    }
}

void KrigeSettings::AppendOutputFileCheck(CString& szErrorText) const
{
    if (m_strOutputBlockFile.IsEmpty())
    {
        szErrorText += kMessageOutputFile;
        return;
    }
    // A file that stands at the path is the run's to open: it tells why it
    // cannot, the same for every user, root too.
    std::error_code error;
    if (std::filesystem::symlink_status(std::filesystem::path(m_strOutputBlockFile.str()), error).type() !=
        std::filesystem::file_type::not_found)
        return;
    // Only tried: a run that is refused, cancelled or fails leaves no output file it would have made.
    CString strReason;
    if (!CanWriteFile(m_strOutputBlockFile, strReason))
        szErrorText.AppendFormat(kMessageOutputFolder, m_strOutputBlockFile.GetString(),
                                 FolderOf(m_strOutputBlockFile).GetString(), strReason.GetString());
}

bool KrigeSettings::ModelIsEmpty(INT_PTR nModel) const
{
    // A list holding fewer models than expected is read as empty models, so that the check never fails.
    return nModel >= m_aVariograms.GetSize() || m_aVariograms[nModel].IsEmpty();
}

BOOL KrigeSettings::CheckSettingsForValidity(CString& szErrorText) const
{
    szErrorText.Empty();
    AppendScreeningFileCheck(m_nSampleScreeningType, szErrorText);
    AppendScreeningFileCheck(m_nBlockLimitsType, szErrorText);
    AppendOutputFileCheck(szErrorText);
    if (m_bSimpleKriging && m_strBlockFile.IsEmpty())
        szErrorText += kMessageBlockFile;
    if (m_bSimpleKriging && !SimpleKrigingApplies())
        szErrorText += kMessageSimpleKrigingType;
    if ((m_nKrigingType == RegularMedianIndicator || m_nKrigingType == NestedMedianIndicator) &&
        m_nNumCutoffs < 1)
        szErrorText += kMessageCutoffs;
    if (ModelIsEmpty(0))
        szErrorText += kMessageModel1;
    if (m_nKrigingType == Cokriging && ModelIsEmpty(1) && ModelIsEmpty(2))
        szErrorText += kMessageCokrigingModels;
    return szErrorText.IsEmpty();
}

#include "data/ProjectSettings.h"

#include "platform/core/TraceScope.h"

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <system_error>

namespace
{
constexpr LONG kAxisFontHeight = 100;
constexpr LONG kTitleFontHeight = 200;
const char* const kTextFace = "Courier New";
// The marker font's face: a record that was never reset keeps it for its title.
const char* const kMarkerFace = "Veltrix";

CString CurrentDirectory()
{
    std::error_code error;
    const std::filesystem::path path = std::filesystem::current_path(error);
    return error ? CString() : CString(path.string());
}

// A copy of the screen's font with the graph's own height, width, weight and
// face. Only the face and its terminating zero are written: the bytes after it
// stay those of the screen's font, which the archive keeps.
LOGFONT GraphFont(LONG nHeight, const char* pszFace)
{
    LOGFONT font = g_defaultLogFont;
    font.lfHeight = nHeight;
    font.lfWidth = 0;
    font.lfWeight = FW_NORMAL;
    const size_t nLength = std::min(std::strlen(pszFace), static_cast<size_t>(LF_FACESIZE - 1));
    std::memcpy(font.lfFaceName, pszFace, nLength);
    font.lfFaceName[nLength] = '\0';
    return font;
}
} // namespace

ProjectSettings::ProjectSettings()
{
    TraceScope trace("ProjectSettings::ProjectSettings()");
    m_strWorkingDirectory = CurrentDirectory();
    SetDefaultFonts(kMarkerFace);
}

ProjectSettings::ProjectSettings(const ProjectSettings& p)
{
    TraceScope trace("ProjectSettings::ProjectSettings(ProjectSettings &p)");
    CopyStateFields(p);
    m_aAssays = p.m_aAssays;
    CopyStoredResults(p);
}

ProjectSettings& ProjectSettings::operator=(const ProjectSettings& p)
{
    TraceScope trace("ProjectSettings::operator=(ProjectSettings &p)");
    if (this != &p)
    {
        CopyStateFields(p);
        // Emptied first, so that every assay is a fresh copy of the source's.
        m_aAssays.RemoveAll();
        m_aAssays = p.m_aAssays;
        CopyStoredResults(p);
    }
    return *this;
}

ProjectSettings::~ProjectSettings() = default;

void ProjectSettings::CopySettingsData(const ProjectSettings& p)
{
    TraceScope trace("ProjectSettings::CopySettingsData(ProjectSettings &p)");
    if (this == &p)
        return;
    CopyStateFields(p);
    m_aAssays.SetSize(p.m_aAssays.GetSize());
    for (INT_PTR i = 0; i < p.m_aAssays.GetSize(); ++i)
        m_aAssays[i] = p.m_aAssays[i];
}

void ProjectSettings::ResetToDefaults()
{
    TraceScope trace("ProjectSettings::ResetToDefaults()");
    // A new record's values, except where a reset differs from construction.
    ProjectSettings defaults;
    defaults.m_dExportMinX = defaults.m_dExportMinY = defaults.m_dExportMinZ = kUnsetLow;
    defaults.m_dExportMaxX = defaults.m_dExportMaxY = defaults.m_dExportMaxZ = kUnsetHigh;
    defaults.SetDefaultFonts(kTextFace);
    // The layouts describe the user's files and outlive the project.
    defaults.CopyLayouts(*this);
    *this = defaults;

    // The fields a copy leaves out and a reset does not keep.
    ResetDialogFlags();
    m_bZoomExtentsValid = 0;
    std::copy(std::begin(defaults.m_acrDirectionColours), std::end(defaults.m_acrDirectionColours),
              std::begin(m_acrDirectionColours));
}

void ProjectSettings::ClearSettings()
{
    TraceScope trace("ProjectSettings::ClearSettings()");
    // One cleared entry per assay: the archive writes a flag for every assay.
    m_aUseExternalDistribution.RemoveAll();
    m_aUseExternalDistribution.SetSize(m_nNbAssays);
    m_aDistributionComposites.RemoveAll();
    m_aDistributionComposites.SetSize(m_nNbAssays);

    ResetDialogFlags();
    m_bZoomExtentsValid = 0;
    m_bCompositesLoaded = 0;
    m_bVariogramsCalculated = 0;
    m_bHistogramsCalculated = 0;
    m_bScattergramsCalculated = 0;

    const INT_PTR nInUse = std::min<INT_PTR>(m_nNbDirections, m_aDirections.GetSize());
    for (INT_PTR i = 0; i < nInUse; ++i)
        m_aDirections[i].ClearSettings();

    m_aSavedDirections.RemoveAll();
    m_aModelVariograms.RemoveAll();
    m_aSavedVariograms.RemoveAll();
    m_aCells.RemoveAll();
}

void ProjectSettings::CopyStateFields(const ProjectSettings& p)
{
    m_bDirectionsDialogOpen = p.m_bDirectionsDialogOpen;
    m_bVariogramDisplayDialogOpen = p.m_bVariogramDisplayDialogOpen;
    m_bModellingDialogOpen = p.m_bModellingDialogOpen;
    m_bGraphPropertiesDialogOpen = p.m_bGraphPropertiesDialogOpen;
    m_bScattergramPropertiesDialogOpen = p.m_bScattergramPropertiesDialogOpen;
    m_bHistogramPropertiesDialogOpen = p.m_bHistogramPropertiesDialogOpen;
    m_bGraphToolbarVisible = p.m_bGraphToolbarVisible;
    m_bViewToolbarVisible = p.m_bViewToolbarVisible;
    m_bExtentsDialogOpen = p.m_bExtentsDialogOpen;
    m_strReserved = p.m_strReserved;

    m_bProjectOpen = p.m_bProjectOpen;
    m_bSettingsDefined = p.m_bSettingsDefined;
    m_bCompositesLoaded = p.m_bCompositesLoaded;
    m_bVariogramsCalculated = p.m_bVariogramsCalculated;
    m_bHistogramsCalculated = p.m_bHistogramsCalculated;
    m_bScattergramsCalculated = p.m_bScattergramsCalculated;
    m_bUseMaxDx = p.m_bUseMaxDx;
    m_bUseMaxDy = p.m_bUseMaxDy;
    m_bUseMaxDz = p.m_bUseMaxDz;
    m_aUseExternalDistribution = p.m_aUseExternalDistribution;
    CopyDistributionComposites(p);
    m_nInputDataType = p.m_nInputDataType;
    m_nNbAssays = p.m_nNbAssays;
    m_nNbDirections = p.m_nNbDirections;

    m_dCellSizeX = p.m_dCellSizeX;
    m_dCellSizeY = p.m_dCellSizeY;
    m_dCellSizeZ = p.m_dCellSizeZ;
    m_nNbCellsX = p.m_nNbCellsX;
    m_nNbCellsY = p.m_nNbCellsY;
    m_nNbCellsZ = p.m_nNbCellsZ;
    m_dMaxDx = p.m_dMaxDx;
    m_dMaxDy = p.m_dMaxDy;
    m_dMaxDz = p.m_dMaxDz;
    m_strLogFile = p.m_strLogFile;
    m_nDataLoggingLevel = p.m_nDataLoggingLevel;
    m_nSamplePrintingLevel = p.m_nSamplePrintingLevel;
    m_dVarioMinX = p.m_dVarioMinX;
    m_dVarioMinY = p.m_dVarioMinY;
    m_dVarioMinZ = p.m_dVarioMinZ;
    m_dVarioMaxX = p.m_dVarioMaxX;
    m_dVarioMaxY = p.m_dVarioMaxY;
    m_dVarioMaxZ = p.m_dVarioMaxZ;

    m_aDirections.RemoveAll();
    m_aDirections = p.m_aDirections;

    m_strGraphTitle = p.m_strGraphTitle;
    m_strXAxisTitle = p.m_strXAxisTitle;
    m_strYAxisTitle = p.m_strYAxisTitle;
    m_crTitle = p.m_crTitle;
    m_crAxisText = p.m_crAxisText;
    m_crPointLabels = p.m_crPointLabels;
    m_crLegend = p.m_crLegend;
    m_crBackground = p.m_crBackground;
    m_crAxes = p.m_crAxes;
    m_lfAxis = p.m_lfAxis;
    m_lfTitle = p.m_lfTitle;
    m_lfLegend = p.m_lfLegend;
    m_lfPointLabels = p.m_lfPointLabels;
    m_bGridLines = p.m_bGridLines;
    m_bLegend = p.m_bLegend;

    m_nVariogramType = p.m_nVariogramType;
    m_nHistogramScale = p.m_nHistogramScale;
    m_nScattergramType = p.m_nScattergramType;
    m_nModellingComponent = p.m_nModellingComponent;
    m_nActiveItem = p.m_nActiveItem;
    m_nPointLabels = p.m_nPointLabels;
    m_nGraphKind = p.m_nGraphKind;
    m_dReserved = p.m_dReserved;
    m_dZoomMinX = p.m_dZoomMinX;
    m_dZoomMaxX = p.m_dZoomMaxX;
    m_dZoomMinY = p.m_dZoomMinY;
    m_dZoomMaxY = p.m_dZoomMaxY;
    m_nLastScattergram = p.m_nLastScattergram;
    m_nLastScattergramType = p.m_nLastScattergramType;
    m_nLastHistogram = p.m_nLastHistogram;
    m_nLastHistogramScale = p.m_nLastHistogramScale;
    m_nLastVariogram = p.m_nLastVariogram;
    m_nLastVariogramType = p.m_nLastVariogramType;

    m_nScreeningMethod = p.m_nScreeningMethod;
    m_strScreeningBlockFile = p.m_strScreeningBlockFile;
    m_strScreeningDigFile = p.m_strScreeningDigFile;
    m_strScreeningL3DFile = p.m_strScreeningL3DFile;

    m_nExportScreeningMethod = p.m_nExportScreeningMethod;
    m_strExportFile = p.m_strExportFile;
    m_strExportBlockFile = p.m_strExportBlockFile;
    m_strEnvelopeFile = p.m_strEnvelopeFile;
    m_strExportL3DFile = p.m_strExportL3DFile;
    m_dExportMinX = p.m_dExportMinX;
    m_dExportMinY = p.m_dExportMinY;
    m_dExportMinZ = p.m_dExportMinZ;
    m_dExportMaxX = p.m_dExportMaxX;
    m_dExportMaxY = p.m_dExportMaxY;
    m_dExportMaxZ = p.m_dExportMaxZ;
    m_aAssayMinLimits = p.m_aAssayMinLimits;
    m_aAssayMaxLimits = p.m_aAssayMaxLimits;
    CopyLayouts(p);
}

// The external sets whole: assigning a set leaves its file description behind,
// and a working copy written back would lose the file chosen for it.
void ProjectSettings::CopyDistributionComposites(const ProjectSettings& p)
{
    m_aDistributionComposites.RemoveAll();
    m_aDistributionComposites = p.m_aDistributionComposites;
    for (INT_PTR i = 0; i < m_aDistributionComposites.GetSize(); ++i)
    {
        const CompositeSet& source = p.m_aDistributionComposites[i];
        CompositeSet& copy = m_aDistributionComposites[i];
        if (source.m_pFlatFile && copy.m_pFlatFile)
            *copy.m_pFlatFile = *source.m_pFlatFile;
    }
}

// The five fixed-column layouts.
void ProjectSettings::CopyLayouts(const ProjectSettings& p)
{
    m_screeningBlockLayout = p.m_screeningBlockLayout;
    m_screeningDigLayout = p.m_screeningDigLayout;
    m_exportBlockLayout = p.m_exportBlockLayout;
    m_exportDigLayout = p.m_exportDigLayout;
    m_exportColumnLayout = p.m_exportColumnLayout;
}

// The stored experimental variograms, the cells, the fitted models and the model library.
void ProjectSettings::CopyStoredResults(const ProjectSettings& p)
{
    m_aSavedDirections.RemoveAll();
    m_aSavedDirections = p.m_aSavedDirections;
    m_aCells.RemoveAll();
    m_aCells = p.m_aCells;
    m_aSavedVariograms.RemoveAll();
    m_aSavedVariograms = p.m_aSavedVariograms;
    m_aModelVariograms = p.m_aModelVariograms;
}

void ProjectSettings::SetDefaultFonts(const char* pszTitleFace)
{
    m_lfAxis = GraphFont(kAxisFontHeight, kTextFace);
    m_lfTitle = GraphFont(kTitleFontHeight, pszTitleFace);
    m_lfLegend = GraphFont(kAxisFontHeight, kTextFace);
    m_lfPointLabels = GraphFont(kAxisFontHeight, kTextFace);
}

// The six dialog flags, the two tool bars, the extents dialog and the three refill flags.
void ProjectSettings::ResetDialogFlags()
{
    m_bDirectionsDialogOpen = 0;
    m_bVariogramDisplayDialogOpen = 0;
    m_bModellingDialogOpen = 0;
    m_bGraphPropertiesDialogOpen = 0;
    m_bScattergramPropertiesDialogOpen = 0;
    m_bHistogramPropertiesDialogOpen = 0;
    m_bGraphToolbarVisible = 1;
    m_bViewToolbarVisible = 1;
    m_bExtentsDialogOpen = 0;
    m_bRefillGraphTypeCombo = 1;
    m_bRefillAssayCombo = 1;
    m_bRefillVarioCombo = 1;
}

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
    : ProjectSettingsState(p), ProjectStoredResults(p), m_aAssays(p.m_aAssays)
{
    TraceScope trace("ProjectSettings::ProjectSettings(ProjectSettings &p)");
    CopyDistributionComposites(p);
}

ProjectSettings& ProjectSettings::operator=(const ProjectSettings& p)
{
    TraceScope trace("ProjectSettings::operator=(ProjectSettings &p)");
    if (this != &p)
    {
        ProjectSettingsState::operator=(p);
        ProjectStoredResults::operator=(p);
        // Emptied first, so that every assay is a fresh copy of the source's.
        m_aAssays.RemoveAll();
        m_aAssays = p.m_aAssays;
        CopyDistributionComposites(p);
    }
    return *this;
}

ProjectSettings::~ProjectSettings() = default;

void ProjectSettings::CopySettingsData(const ProjectSettings& p)
{
    TraceScope trace("ProjectSettings::CopySettingsData(ProjectSettings &p)");
    if (this == &p)
        return;
    ProjectSettingsState::operator=(p);
    m_aAssays.SetSize(p.m_aAssays.GetSize());
    for (INT_PTR i = 0; i < p.m_aAssays.GetSize(); ++i)
        m_aAssays[i] = p.m_aAssays[i];
    CopyDistributionComposites(p);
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

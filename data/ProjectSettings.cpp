#include "data/ProjectSettings.h"

#include "platform/core/TraceScope.h"

#include <filesystem>
#include <system_error>

namespace
{
CString CurrentDirectory()
{
    std::error_code error;
    const std::filesystem::path path = std::filesystem::current_path(error);
    return error ? CString() : CString(path.string());
}
} // namespace

ProjectSettings::ProjectSettings()
{
    TraceScope trace("ProjectSettings::ProjectSettings()");
    m_strWorkingDirectory = CurrentDirectory();
}

ProjectSettings::ProjectSettings(const ProjectSettings& p)
{
    TraceScope trace("ProjectSettings::ProjectSettings(ProjectSettings &p)");
    CopyStateFields(p);
}

ProjectSettings& ProjectSettings::operator=(const ProjectSettings& p)
{
    TraceScope trace("ProjectSettings::operator=(ProjectSettings &p)");
    if (this != &p)
        CopyStateFields(p);
    return *this;
}

ProjectSettings::~ProjectSettings() = default;

void ProjectSettings::CopySettingsData(const ProjectSettings& p)
{
    TraceScope trace("ProjectSettings::CopySettingsData(ProjectSettings &p)");
    if (this != &p)
        CopyStateFields(p);
}

void ProjectSettings::ResetToDefaults()
{
    TraceScope trace("ProjectSettings::ResetToDefaults()");
    ResetDialogFlags();
    m_strReserved.Empty();
    ResetProjectState();
}

void ProjectSettings::ClearSettings()
{
    TraceScope trace("ProjectSettings::ClearSettings()");
    ResetDialogFlags();
    m_bZoomExtentsValid = 0;
    m_bCompositesLoaded = 0;
    m_bVariogramsCalculated = 0;
    m_bHistogramsCalculated = 0;
    m_bScattergramsCalculated = 0;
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
    m_nInputDataType = p.m_nInputDataType;
    m_nNbAssays = p.m_nNbAssays;
    m_nNbDirections = p.m_nNbDirections;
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

void ProjectSettings::ResetProjectState()
{
    m_bProjectOpen = 0;
    m_bSettingsDefined = 0;
    m_bCompositesLoaded = 0;
    m_bVariogramsCalculated = 0;
    m_bHistogramsCalculated = 0;
    m_bScattergramsCalculated = 0;
    m_bUseMaxDx = 0;
    m_bUseMaxDy = 0;
    m_bUseMaxDz = 0;
    m_bZoomExtentsValid = 0;
    m_nInputDataType = 0;
    m_nNbAssays = 0;
    m_nNbDirections = 0;
}

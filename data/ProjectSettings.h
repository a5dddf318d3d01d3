#pragma once
// The project's settings and state record. One instance, g_projectSettings,
// is read and written field by field by every part of the program; the
// document version it carries is what every record's archive tests on loading.

#include "platform/core/CString.h"

class CVeltrixView;

// Document version written by every save; a record's item introduced with
// version N is read only from documents of version N or later.
constexpr int kCurrentDocumentVersion = 1014;

class ProjectSettings
{
public:
    ProjectSettings();
    // Copies what operator= copies; the rest keeps the constructor's defaults,
    // except the working directory, which stays empty.
    ProjectSettings(const ProjectSettings& p);
    ProjectSettings& operator=(const ProjectSettings& p);
    virtual ~ProjectSettings();

    // The settings without the stored results, for the settings sheets' working copies.
    void CopySettingsData(const ProjectSettings& p);
    // A new project: every field to its reset value; the environment stays.
    void ResetToDefaults();
    // Empties the results and closes the view's dialogs; the settings stay.
    void ClearSettings();

    // Environment
    CString m_strWorkingDirectory;
    CVeltrixView* m_pView = nullptr;
    int m_nDocumentVersion = 0;

    // View and dialog state
    int m_bUpdateZoomLevel = 0;
    int m_bDirectionsDialogOpen = 0;
    int m_bVariogramDisplayDialogOpen = 0;
    int m_bModellingDialogOpen = 0;
    int m_bGraphPropertiesDialogOpen = 0;
    int m_bScattergramPropertiesDialogOpen = 0;
    int m_bHistogramPropertiesDialogOpen = 0;
    int m_bGraphToolbarVisible = 1;
    int m_bViewToolbarVisible = 1;
    int m_bExtentsDialogOpen = 0;
    int m_bRefillGraphTypeCombo = 1;
    int m_bRefillAssayCombo = 1;
    int m_bRefillVarioCombo = 1;
    CString m_strReserved;

    // Project state
    int m_bProjectOpen = 0;
    int m_bSettingsDefined = 0;
    int m_bCompositesLoaded = 0;
    int m_bVariogramsCalculated = 0;
    int m_bHistogramsCalculated = 0;
    int m_bScattergramsCalculated = 0;
    int m_bUseMaxDx = 0;
    int m_bUseMaxDy = 0;
    int m_bUseMaxDz = 0;
    int m_bZoomExtentsValid = 0;
    int m_nInputDataType = 0;
    int m_nNbAssays = 0;
    int m_nNbDirections = 0;

private:
    // The fields of the groups above that copies carry: neither the
    // environment nor the view's own refresh flags.
    void CopyStateFields(const ProjectSettings& p);
    void ResetDialogFlags();
    void ResetProjectState();
};

extern ProjectSettings g_projectSettings;

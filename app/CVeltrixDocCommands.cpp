// The project commands of the document: composites, analyses and settings.
#include "app/CVeltrixDoc.h"
#include "app/Resource.h"
#include "app/SettingsSheets.h"
#include "data/CompositeSet.h"
#include "data/FileOpenMessage.h"
#include "data/ProjectSettings.h"
#include "platform/core/CWaitCursor.h"
#include "platform/core/MessageBox.h"
#include "platform/core/ShellExecute.h"
#include "platform/core/UserAction.h"
#include "simulation/CSimulationWrapper.h"
#include "statistics/CorrelationSettings.h"
#include "statistics/HistogramSettings.h"
#include "statistics/ResultsDisplay.h"

namespace
{
// The import mode of the Composites > Import command.
constexpr int kImportFromMenu = 3;

// The desktop's answer to Open Log File: a file it did not show is named.
void TellLogFileNotOpened(ShellOpenResult result, const CString& strLogFile)
{
    CString strMessage;
    switch (result)
    {
    case ShellOpenResult::Started:
    case ShellOpenResult::StillRunning:
        return;
    case ShellOpenResult::Failed:
        // Nothing has been logged to it yet, or it was removed since.
        ShowErrorOpeningFile(strLogFile, MB_ICONEXCLAMATION);
        return;
    case ShellOpenResult::NoAssociation:
        strMessage.Format("There is no applications associated with the file %s", strLogFile.GetString());
        break;
    case ShellOpenResult::ProgramFailed:
        strMessage.Format("The program associated with the file %s could not open it.",
                          strLogFile.GetString());
        break;
    }
    AfxMessageBox(strMessage, MB_OK | MB_ICONEXCLAMATION);
}
} // namespace

void CVeltrixDoc::MapProjectCommands()
{
    MapCommand(ID_IMPORT_COMPOSITES, [this] { OnImportComposites(); });
    MapCommand(ID_EXPORT_COMPOSITES, [this] { OnExportComposites(); });
    MapCommand(ID_VIEW_EDIT_COMPOSITES, [this] { OnViewEditComposites(); });
    MapCommand(ID_SETTINGS_PROJECT, [this] { OnSettingsProject(); });
    MapCommand(ID_VARIOGRAMS_CREATEPAIRS, [this] { OnVariogramsCreatepairs(); });
    MapCommand(ID_VARIOGRAMS_IMPORTMOD, [] {});
    MapCommand(ID_SETTINGS_HISTOGRAM, [this] { OnSettingsHistogram(); });
    MapCommand(ID_HISTOGRAMS_CALCULATE, [this] { OnHistogramsCalculate(); });
    MapCommand(ID_SETTINGS_CORRELOGRAM, [this] { OnSettingsCorrelogram(); });
    MapCommand(ID_CORRELOGRAMS_CALCULATE, [this] { OnCorrelogramsCalculate(); });
    MapCommand(ID_KRIGE_SETTINGS, [this] { OnKrigeSettings(); });
    MapCommand(ID_KRIGE_RUN, [this] { OnKrigeRun(); });
    MapCommand(ID_SIMULATION_SETTINGS, [this] { OnSimulationSettings(); });
    MapCommand(ID_SIMULATION_RUN, [this] { OnSimulationRun(); });
    MapCommand(ID_VIEW_OPENLOG, [this] { OnViewOpenlog(); });
    MapCommand(ID_VARIOGRAMS_EXPORTMOD, [this] { OnVariogramsExportmod(); });
    MapCommand(ID_VARIOGRAMS_REPORT_MODELLED, [this] { OnVariogramsReportModelled(); });
    MapCommand(ID_INFORMATION_DIALOG, [this] { OnInformationDialog(); });
    MapCommand(ID_VARIOGRAMS_SAVE_EXPERIMENTAL, [this] { OnVariogramsSaveExperimental(); });
    MapCommand(ID_VARIOGRAMS_LOAD_EXPERIMENTAL, [this] { OnVariogramsLoadExperimental(); });
    MapCommand(ID_OPTIONS_EDITVARIABLES, [this] { OnOptionsEditvariables(); });
    MapCommand(ID_OPTIONS_DEBUGLOGGING, [this] { OnOptionsDatalogging(); });
}

void CVeltrixDoc::OnImportComposites()
{
    RunUserAction(
        "CVeltrixDoc::OnImportComposites()", "called by COMPOSITES / IMPORT",
        [this]
        {
            CompositeSet& composites = g_compositeSet;
            if (composites.m_nNbComposites > 0 &&
                AfxMessageBox("This will remove all existing Composites and Statistical Data. Continue?",
                              MB_YESNO | MB_ICONQUESTION) == IDNO)
                return;
            if (composites.AnalyzeCompositeDatasetText(kImportFromMenu, g_projectSettings) != 1)
                return;
            CompositesLoaded();
        });
}

void CVeltrixDoc::OnViewEditComposites()
{
    RunUserAction("CVeltrixDoc::OnViewEditComposites()", "called by COMPOSITES / VIEW",
                  [this]
                  {
                      if (g_compositeSet.ViewComposites(g_projectSettings))
                          CompositesLoaded();
                  });
}

void CVeltrixDoc::CompositesLoaded()
{
    CWaitCursor wait;
    CompositeSet& composites = g_compositeSet;
    composites.clearStatisticalData(g_projectSettings, g_histogramSettings, g_correlationSettings);
    CString strMessage;
    strMessage.Format("%d Composites Loaded", static_cast<int>(composites.m_nNbComposites));
    AfxMessageBox(strMessage, MB_OK | MB_ICONINFORMATION);
    SetModifiedFlag(TRUE);
    UpdateAllViews(nullptr);
}

void CVeltrixDoc::CalculateAnalysis(int (CompositeSet::*pScreening)(), int nGraphKind)
{
    // A stopped or refused run leaves the graph, its extents and the document as they were.
    if ((g_compositeSet.*pScreening)() != kRunFinished)
        return;
    ProjectSettings& settings = g_projectSettings;
    settings.m_nActiveItem = 0;
    SetGraphDefaults(nGraphKind);
    if (settings.m_bViewToolbarVisible == 0)
        settings.m_bViewToolbarVisible = 1;
    UpdateAllViews(nullptr);
    SetModifiedFlag(TRUE);
}

void CVeltrixDoc::OnVariogramsCreatepairs()
{
    RunUserAction("CVeltrixDoc::OnVariogramsCreatepairs()", "called by VARIOGRAMS / CALCULATE VARIOGRAMS",
                  [this] { CalculateAnalysis(&CompositeSet::ScreenCompositesForVariograms, 0); });
}

void CVeltrixDoc::OnHistogramsCalculate()
{
    RunUserAction("CVeltrixDoc::OnHistogramsCalculate()", "called by HISTOGRAMS / CALCULATE HISTOGRAMS",
                  [this] { CalculateAnalysis(&CompositeSet::ScreenCompositesForHistograms, 1); });
}

void CVeltrixDoc::OnCorrelogramsCalculate()
{
    RunUserAction("CVeltrixDoc::OnCorrelogramsCalculate()", "called by SCATTERGRAMS / CALCULATE SCATTERGRAMS",
                  [this] { CalculateAnalysis(&CompositeSet::ScreenCompositesForCorrelograms, 2); });
}

void CVeltrixDoc::RunSettingsSheet(bool (*pSheet)())
{
    if (pSheet())
    {
        SetModifiedFlag(TRUE);
        UpdateAllViews(nullptr);
    }
}

void CVeltrixDoc::OnSettingsProject()
{
    RunUserAction("CVeltrixDoc::OnSettingsProject()", "called by VARIOGRAMS / VARIOGRAM SETTINGS",
                  [this] { RunSettingsSheet(&RunVariogramSettingsSheet); });
}

void CVeltrixDoc::OnSettingsHistogram()
{
    RunUserAction("CVeltrixDoc::OnSettingsHistogram()", "called by HISTOGRAMS / HISTOGRAM SETTINGS",
                  [this] { RunSettingsSheet(&RunHistogramSettingsSheet); });
}

void CVeltrixDoc::OnSettingsCorrelogram()
{
    RunUserAction("CVeltrixDoc::OnSettingsCorrelogram()", "called by SCATTERGRAMS / SCATTERGRAM SETTINGS",
                  [this] { RunSettingsSheet(&RunScattergramSettingsSheet); });
}

void CVeltrixDoc::OnKrigeSettings()
{
    // OK changes the project but no result, so the view stays as it is.
    RunUserAction("CVeltrixDoc::OnKrigeSettings()", "called by KRIGING / KRIGING SETTINGS",
                  [this]
                  {
                      if (RunKrigingSettingsSheet())
                          SetModifiedFlag(TRUE);
                  });
}

void CVeltrixDoc::OnSimulationSettings()
{
    RunUserAction("CVeltrixDoc::OnSimulationSettings()", "called by SIMULATION / SETTINGS",
                  [this] { RunSettingsSheet(&RunSimulationSettingsSheet); });
}

void CVeltrixDoc::OnSimulationRun()
{
    RunUserAction("CVeltrixDoc::OnSimulationRun()", "called by SIMULATION / SIMULATE",
                  [] { g_simulationWrapper.startSimulation(); });
}

void CVeltrixDoc::OnViewOpenlog()
{
    RunUserAction("CVeltrixDoc::OnViewOpenlog()", "called by OPTIONS / OPEN LOG FILE",
                  []
                  {
                      const CString strLogFile = g_projectSettings.m_strLogFile;
                      TellLogFileNotOpened(ShellExecuteOpen(strLogFile), strLogFile);
                  });
}

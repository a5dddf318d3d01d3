#pragma once
// The document of the program. It holds no project data of its own: the
// project lives in the program's global records, and the document drives its
// life: a new project through the project wizard, an opened project in the
// place of the current one, saving, Clear Project and the graph defaults.
// Every change it makes ends with its notifier's signal, which the windows follow.

#include "app/ProjectNotifier.h"
#include "platform/core/CArray.h"
#include "platform/core/CString.h"
#include "platform/qt/CDocument.h"

class CompositeSet;
class CVeltrixView;
class ProjectSnapshot;

class CVeltrixDoc : public CDocument
{
public:
    CVeltrixDoc();

    // File > New: asks before a defined project is replaced, resets every
    // global record and runs the project wizard. The framework's first call at
    // start-up leaves the records as they were built.
    BOOL OnNewDocument() override;
    // Replaces the project by the file's; a file that fails to load, or an
    // empty one, leaves the project as it was.
    BOOL OnOpenDocument(const char* pszPathName) override;
    void Serialize(CArchive& ar) override;
    // Puts the former project back before the failure is shown.
    void OnLoadFailed() override;
    // Also redraws the graph, whose header names the file.
    void SetPathName(const char* pszPathName, BOOL bAddToMRU = TRUE) override;

    // File > Clear Project: after the user's Yes the composites and every result go,
    // the settings stay.
    void OnFileClearproject();
    // The project commands of the main menu (app/CVeltrixDocCommands.cpp).
    void OnImportComposites();
    void OnExportComposites();
    void OnViewEditComposites();
    void OnSettingsProject();
    void OnVariogramsCreatepairs();
    void OnSettingsHistogram();
    void OnHistogramsCalculate();
    void OnSettingsCorrelogram();
    void OnCorrelogramsCalculate();
    void OnKrigeSettings();
    void OnKrigeRun();
    void OnSimulationSettings();
    void OnSimulationRun();
    void OnViewOpenlog();
    // The report commands (app/CVeltrixDocReports.cpp).
    void OnVariogramsExportmod();
    void OnVariogramsReportModelled();
    void OnInformationDialog();
    // The results the statistics sheet has a page for beside the Database
    // Status: the sheet offers itself while one of them exists.
    struct StatisticsResults
    {
        bool bVariograms = false;
        bool bKriging = false;
        bool bHistograms = false;
        bool bScattergrams = false;
        bool bSimulation = false;

        bool Any() const { return bVariograms || bKriging || bHistograms || bScattergrams || bSimulation; }
    };
    static StatisticsResults CurrentStatisticsResults();
    // The stored experimental variograms (app/CVeltrixDocStoredVariograms.cpp).
    void OnVariogramsSaveExperimental();
    void OnVariogramsLoadExperimental();
    // Options > Edit Variables and Options > Data Logging (app/CVeltrixDocOptions.cpp).
    void OnOptionsEditvariables();
    void OnOptionsDatalogging();

    // The stored graph windows after a calculation of the kind (0 variograms,
    // 1 histograms, 2 scattergrams).
    void SetGraphDefaults(int nGraphKind);

    // The view tool bar's choices (app/CVeltrixDocGraphChoice.cpp), each with
    // the graph window stored for what it shows. The kind: its last item and
    // variant come back. An item or variant counts only while the kind shown
    // is listed; a variant of -1 is none.
    void ChooseGraphKind(int nKind);
    void ChooseGraphItem(int nItem);
    void ChooseGraphVariant(int nVariant);
    // After a command or a load: where a run, a load or a new list of assays
    // asked for it, the graph shown is chosen again as the lists now give it;
    // then the windows are told.
    void EndProjectChange();
    void NotifyProjectChanged() { m_notifier.Notify(); }
    ProjectNotifier& Notifier() { return m_notifier; }

    int m_bFirstNewDocument = 1;

private:
    void MapProjectCommands();
    // The former project back, once, when an open is under way.
    void RestoreLoadSnapshot();
    // Screening run, then the graph of its kind shown from its first item.
    void CalculateAnalysis(int (CompositeSet::*pScreening)(), int nGraphKind);
    // After composites were loaded: the results go and the count is shown.
    void CompositesLoaded();
    void RunSettingsSheet(bool (*pSheet)());
    BOOL NewProject();
    void RunProjectWizard();
    void DefineProject(const CArray<CString>& astrAssayNames, int nInputType);
    void ClearProject();
    void SetHistogramDefaults();
    void SetScattergramDefaults();
    CVeltrixView* GraphView() const;
    void ChooseShownGraphAgain();
    // The graph window kept at least a millionth wide and high, worked out
    // again by the view on its next drawing.
    void FixWindowAndRedraw();

    ProjectNotifier m_notifier;

    // The project an open under way replaces; null outside OnOpenDocument.
    const ProjectSnapshot* m_pLoadSnapshot = nullptr;
};

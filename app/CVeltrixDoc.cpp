#include "app/CVeltrixDoc.h"

#include "app/ProjectArchive.h"
#include "app/ProjectReset.h"
#include "app/ProjectSnapshot.h"
#include "app/Resource.h"
#include "data/CompositeSet.h"
#include "data/InputDataType.h"
#include "data/ProjectSettings.h"
#include "dialogs/project/CNewProjectPropertySheet.h"
#include "dialogs/project/CSettingsAssayNamesPage.h"
#include "dialogs/project/CSettingsInputPage.h"
#include "platform/core/CWaitCursor.h"
#include "platform/core/MessageBox.h"
#include "platform/core/UserAction.h"
#include "statistics/CorrelationSettings.h"
#include "view/CVeltrixView.h"

#include <algorithm>
#include <optional>
#include <utility>

namespace
{
// Column of the composites that holds Z, or the thickness of a grade-times-thickness project.
constexpr int kThirdCoordinateColumn = 3;
constexpr LONG kAssayColumnDecimals = 2;
// Everything that ClearProject empties, so that the user knows what cannot be had back.
constexpr const char* kClearProjectQuestion =
    "Clearing the project removes its composites, the external distribution composites, the variogram, "
    "histogram and scattergram results, the saved experimental variograms and the fitted and stored "
    "variogram models; the assays, the directions and every settings record stay. Continue?";
} // namespace

CVeltrixDoc::CVeltrixDoc()
{
    MapCommand(ID_FILE_CLEARPROJECT, [this] { OnFileClearproject(); });
    MapProjectCommands();
}

BOOL CVeltrixDoc::OnNewDocument()
{
    BOOL bResult = FALSE;
    RunUserAction("CVeltrixDoc::OnNewDocument()", "called by FILE / NEW", [&] { bResult = NewProject(); });
    EndProjectChange();
    return bResult;
}

BOOL CVeltrixDoc::NewProject()
{
    if (g_projectSettings.m_bProjectOpen == 1 &&
        AfxMessageBox("Starting a new project will clear the current one. Continue?",
                      MB_YESNO | MB_ICONQUESTION) == IDNO)
        return TRUE;
    if (!CDocument::OnNewDocument())
        return FALSE;
    if (m_bFirstNewDocument == 1)
    {
        m_bFirstNewDocument = 0;
        return TRUE;
    }
    ResetProjectGlobals();
    // The former project's graph windows go with it.
    if (CVeltrixView* pView = GraphView())
        pView->ShowProjectGraphDialogs();
    RunProjectWizard();
    return TRUE;
}

void CVeltrixDoc::RunProjectWizard()
{
    CNewProjectPropertySheet sheet("Project Setup");
    CSettingsAssayNamesPage namesPage;
    CSettingsInputPage inputPage;
    namesPage.m_pSheet = &sheet;
    inputPage.m_pSheet = &sheet;
    sheet.AddPage(&namesPage);
    sheet.AddPage(&inputPage);
    sheet.SetWizardMode();
    sheet.m_nInputType = g_projectSettings.m_nInputDataType;
    sheet.m_astrAssayNames.RemoveAll();
    if (sheet.DoModal() == ID_WIZFINISH)
        DefineProject(sheet.m_astrAssayNames, sheet.m_nInputType);
    else
        g_projectSettings.m_bProjectOpen = 0;
}

void CVeltrixDoc::DefineProject(const CArray<CString>& astrAssayNames, int nInputType)
{
    const INT_PTR n = astrAssayNames.GetSize();
    ProjectSettings& settings = g_projectSettings;
    CompositeSet& composites = g_compositeSet;
    settings.m_nNbAssays = static_cast<int>(n);
    settings.m_nInputDataType = nInputType;
    settings.m_aUseExternalDistribution.SetSize(n);
    settings.m_aDistributionComposites.SetSize(n);
    composites.m_nNbAssays = static_cast<LONG>(n);
    composites.m_aAssayMax.SetSize(n);
    composites.m_aAssayMin.SetSize(n);
    settings.m_aAssayMaxLimits.SetSize(n);
    settings.m_aAssayMinLimits.SetSize(n);
    settings.m_aAssays.SetSize(n);

    const INT_PTR nColumns = n + CompositeSet::kFixedColumns;
    composites.m_aColumnNames.SetSize(nColumns);
    composites.m_aColumnDisplayNames.SetSize(nColumns);
    composites.m_aColumnPositions.SetSize(nColumns);
    composites.m_aColumnLengths.SetSize(nColumns);
    composites.m_aColumnDecimals.SetSize(nColumns);
    // The reset keeps the column names, so a former grade-times-thickness
    // project would leave its "Thickness" behind.
    const char* pszThird = nInputType == kInputDataGradeThickness ? "Thickness" : "Z Coordinate";
    composites.m_aColumnNames[kThirdCoordinateColumn] = pszThird;
    composites.m_aColumnDisplayNames[kThirdCoordinateColumn] = pszThird;

    for (INT_PTR i = 0; i < n; ++i)
    {
        const INT_PTR column = i + CompositeSet::kFixedColumns;
        settings.m_aAssays[i].m_strName = astrAssayNames[i];
        composites.m_aColumnNames[column] = astrAssayNames[i];
        composites.m_aColumnDisplayNames[column] = astrAssayNames[i];
        composites.m_aColumnLengths[column] = 0;
        composites.m_aColumnPositions[column] = 0;
        composites.m_aColumnDecimals[column] = kAssayColumnDecimals;
    }
    settings.m_bProjectOpen = 1;
    SetModifiedFlag(TRUE);
}

BOOL CVeltrixDoc::OnOpenDocument(const char* pszPathName)
{
    BOOL bResult = FALSE;
    std::optional<ProjectSnapshot> snapshot;
    const bool bRan =
        RunUserAction("CVeltrixDoc::OnOpenDocument(LPCTSTR lpszPathName)", "called by FILE / OPEN",
                      [&]
                      {
                          // A later File > New asks, resets and runs the wizard.
                          m_bFirstNewDocument = 0;
                          snapshot.emplace();
                          m_pLoadSnapshot = &*snapshot;
                          bResult = CDocument::OnOpenDocument(pszPathName);
                          if (bResult)
                              SetModifiedFlag(FALSE);
                      });
    if (!bRan && m_pLoadSnapshot)
    {
        // The error was reported; the project goes back to what it was.
        RunUserAction("CVeltrixDoc::OnOpenDocument(LPCTSTR lpszPathName)", "called by FILE / OPEN",
                      [&] { RestoreLoadSnapshot(); });
    }
    m_pLoadSnapshot = nullptr;
    EndProjectChange();
    return bResult;
}

void CVeltrixDoc::OnLoadFailed()
{
    RestoreLoadSnapshot();
}

void CVeltrixDoc::RestoreLoadSnapshot()
{
    // Taken first, so that a restore that throws is not tried again.
    const ProjectSnapshot* pSnapshot = std::exchange(m_pLoadSnapshot, nullptr);
    if (pSnapshot)
        pSnapshot->Restore();
}

void CVeltrixDoc::Serialize(CArchive& ar)
{
    CWaitCursor wait;
    // Nothing of the former project survives in what the file lacks.
    if (ar.IsLoading())
        ResetProjectGlobalsForLoading();
    SerializeProject(ar);
    if (ar.IsLoading())
        if (CVeltrixView* pView = GraphView())
            pView->ShowProjectGraphDialogs();
}

void CVeltrixDoc::SetPathName(const char* pszPathName, BOOL bAddToMRU)
{
    CDocument::SetPathName(pszPathName, bAddToMRU);
    // The variogram graph's header names the file.
    UpdateAllViews(nullptr);
}

void CVeltrixDoc::OnFileClearproject()
{
    RunUserAction("CVeltrixDoc::OnFileClearproject()", "called by FILE / CLEAR PROJECT",
                  [this] { ClearProject(); });
}

void CVeltrixDoc::ClearProject()
{
    // The composites and the results cannot be had back but by computing them again.
    if (AfxMessageBox(kClearProjectQuestion, MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2) != IDYES)
        return;
    CompositeSet& composites = g_compositeSet;
    composites.m_aComposites.RemoveAll();
    composites.m_nNbComposites = 0;
    composites.m_dMaxX = composites.m_dMaxY = composites.m_dMaxZ = kUnsetLow;
    composites.m_dMinX = composites.m_dMinY = composites.m_dMinZ = kUnsetHigh;

    CArray<Correlation>& correlations = g_correlationSettings.m_aCorrelations;
    const INT_PTR nCorrelations =
        std::min<INT_PTR>(g_correlationSettings.m_nNbCorrelations, correlations.GetSize());
    for (INT_PTR i = 0; i < nCorrelations; ++i)
        correlations[i].ClearStatistics();
    CArray<AssayInfo>& assays = g_projectSettings.m_aAssays;
    const INT_PTR nAssays = std::min<INT_PTR>(g_projectSettings.m_nNbAssays, assays.GetSize());
    for (INT_PTR i = 0; i < nAssays; ++i)
        assays[i].ClearSettings();
    g_projectSettings.ClearSettings();
    // Clearing closes the graph windows in the records: the windows on screen follow.
    if (CVeltrixView* pView = GraphView())
        pView->ShowProjectGraphDialogs();
    // The cleared project differs from its file.
    SetModifiedFlag(TRUE);
    UpdateAllViews(nullptr);
}

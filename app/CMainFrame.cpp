#include "app/CMainFrame.h"

#include "app/CVeltrixView.h"
#include "app/Resource.h"
#include "data/CompositeSet.h"
#include "data/KrigeSettings.h"
#include "data/ProjectSettings.h"
#include "data/base_classes/CFileVersionInfo.h"
#include "platform/core/Globals.h"
#include "platform/core/TraceScope.h"
#include "platform/core/UserAction.h"
#include "platform/qt/DialogControls.h"
#include "platform/qt/FrameworkIds.h"
#include "statistics/CorrelationSettings.h"
#include "statistics/HistogramSettings.h"

#include <QAction>
#include <QComboBox>
#include <QFontMetrics>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QSettings>
#include <QStatusBar>
#include <QTimer>
#include <QToolBar>

namespace
{
// How often the idle update brings the commands up to date.
constexpr int kIdleUpdateMilliseconds = 200;

const char* const kSettingsSection = "Settings";

// The status-bar prompt and the tool tip of the program's own commands.
struct CommandText
{
    UINT nID;
    const char* pszText;
    const char* pszPrompt;
    const char* pszToolTip;
};

QAction* AddCommand(CMainFrame& frame, QMenu& menu, const CommandText& command,
                    const QKeySequence& shortcut = QKeySequence())
{
    QAction* pAction = frame.CommandAction(command.nID, QString::fromUtf8(command.pszText), shortcut);
    pAction->setStatusTip(QString::fromUtf8(command.pszPrompt));
    if (command.pszToolTip)
        pAction->setToolTip(QString::fromUtf8(command.pszToolTip));
    menu.addAction(pAction);
    return pAction;
}

bool ZoomValid()
{
    return g_projectSettings.m_bZoomExtentsValid != 0;
}

bool ProjectOpen()
{
    return g_projectSettings.m_bProjectOpen != 0;
}
} // namespace

CMainFrame::CMainFrame()
{
    setObjectName(QStringLiteral("CMainFrame"));
    MapCommand(ID_VIEW_GRAPH_TOOLBAR, [this] { OnViewGraphToolbar(); });
    MapCommand(ID_VIEW_VIEW_TOOLBAR, [this] { OnViewViewToolbar(); });
    MapEnabling();
}

CMainFrame::~CMainFrame()
{
    OnDestroy();
}

int CMainFrame::OnCreate()
{
    TraceScope trace("CMainFrame::OnCreate(LPCREATESTRUCT lpCreateStruct)");
    ReadProgramVersion();
    BuildMenu();
    BuildToolBars();
    if (!CreateGraphToolBar() || !CreateViewToolBar())
        return -1;
    BuildStatusBar();
    const QSettings store;
    restoreState(
        store.value(QString::fromUtf8(kSettingsSection) + QStringLiteral("/BarState")).toByteArray());
    m_pIdleTimer = new QTimer(this);
    connect(m_pIdleTimer, &QTimer::timeout, this, [this] { OnIdleUpdate(); });
    m_pIdleTimer->start(kIdleUpdateMilliseconds);
    return 0;
}

void CMainFrame::OnDestroy()
{
    QSettings store;
    store.setValue(QString::fromUtf8(kSettingsSection) + QStringLiteral("/BarState"), saveState());
}

void CMainFrame::ReadProgramVersion()
{
    CFileVersionInfo version;
    version.Create(nullptr);
    g_nVersionMajor = version.GetFileVersion(3);
    g_nVersionMinor = version.GetFileVersion(2);
    g_nVersionRelease = version.GetFileVersion(1);
    g_strVersion.Format("%i.%i", g_nVersionMajor, g_nVersionMinor);
}

void CMainFrame::BuildMenu()
{
    QMenu* pFile = AddMenu(QStringLiteral("&File"));
    pFile->addAction(CommandAction(ID_FILE_NEW, QStringLiteral("&New"), QKeySequence::New));
    pFile->addAction(CommandAction(ID_FILE_OPEN, QStringLiteral("&Open..."), QKeySequence::Open));
    pFile->addAction(CommandAction(ID_FILE_SAVE, QStringLiteral("&Save"), QKeySequence::Save));
    pFile->addAction(CommandAction(ID_FILE_SAVE_AS, QStringLiteral("Save &As..."), QKeySequence()));
    pFile->addSeparator();
    AddCommand(*this, *pFile,
               {ID_FILE_CLEARPROJECT, "&Clear Project",
                "Clear the Composites set and Calculated data from the project, keeping the Current Settings",
                "Clear all the data"});
    pFile->addSeparator();
    pFile->addAction(CommandAction(ID_FILE_PRINT, QStringLiteral("&Print..."), QKeySequence::Print));
    pFile->addAction(CommandAction(ID_FILE_PRINT_PREVIEW, QStringLiteral("Print Pre&view"), QKeySequence()));
    pFile->addAction(CommandAction(ID_FILE_PRINT_SETUP, QStringLiteral("P&rint Setup..."), QKeySequence()));
    pFile->addSeparator();
    QAction* pRecentEnd = pFile->addSeparator();
    pFile->addAction(CommandAction(ID_APP_EXIT, QStringLiteral("E&xit"), QKeySequence()));
    SetRecentFileMenu(pFile, pRecentEnd);

    QMenu* pEdit = AddMenu(QStringLiteral("&Edit"));
    QAction* pCopy =
        AddCommand(*this, *pEdit,
                   {ID_EDIT_COPY, "&Copy to Clipboard",
                    "Copy the current graphic and put it on the Clipboard", "Copy the current graphic"});
    pCopy->setShortcuts({QKeySequence(QStringLiteral("Ctrl+C")), QKeySequence(QStringLiteral("Ctrl+Ins"))});
    AddCommand(*this, *pEdit,
               {ID_EDIT_SAVE_METAFILE, "Save as &MetaFile", "Save the current graphic as a Windows MetaFile",
                "Save the current graphic"});

    QMenu* pView = AddMenu(QStringLiteral("&View"));
    AddCommand(*this, *pView,
               {ID_VIEW_EXTENTS, "Graph &Extents Dialog", "Open the graph extents dialog", "Extents Dialog"});
    AddCommand(
        *this, *pView,
        {ID_VIEW_MODELLING, "&Modelling Dialog", "Opens the Variogram Modelling Dialog", "Modelling Dialog"});
    AddCommand(*this, *pView,
               {ID_VIEW_DIRECTIONS, "&Directions Dialog", "Opens the Directions Properties Dialog",
                "Directions Dialog"});
    AddCommand(*this, *pView,
               {ID_VIEW_GRAPH_PROPERTIES, "Graph &Properties", "Opens the Graph Properties Dialog",
                "Graph Properties"});
    AddCommand(*this, *pView,
               {ID_VIEW_REFRESH, "&Refresh", "Refreshes the contents of the current view", nullptr},
               QKeySequence(Qt::Key_F5));
    pView->addSeparator();
    AddCommand(
        *this, *pView,
        {ID_VIEW_GRAPH_TOOLBAR, "&Graph Toolbar", "Show or hide the graph toolbar", "Toggle Graph Toolbar"});
    AddCommand(
        *this, *pView,
        {ID_VIEW_VIEW_TOOLBAR, "&View Toolbar", "Show or hide the view toolbar", "Toggle View Toolbar"});

    QMenu* pComposites = AddMenu(QStringLiteral("&Composites"));
    AddCommand(
        *this, *pComposites,
        {ID_IMPORT_COMPOSITES, "&Import...", "Import the composites from a file", "Import Composites"});
    AddCommand(*this, *pComposites,
               {ID_EXPORT_COMPOSITES, "&Export...", "Export the composites to a file", "Export Composites"});
    AddCommand(*this, *pComposites,
               {ID_VIEW_EDIT_COMPOSITES, "&View/Edit", "View and edit the composites as a table",
                "View/Edit Composites"});

    QMenu* pVariograms = AddMenu(QStringLiteral("&Variograms"));
    AddCommand(*this, *pVariograms,
               {ID_SETTINGS_PROJECT, "Variogram &Settings...", "Open the Variogram Settings Dialog",
                "Variogram Settings"});
    AddCommand(*this, *pVariograms,
               {ID_VARIOGRAMS_CREATEPAIRS, "&Calculate Variograms",
                "Screen the Composites, Create Pairs, and Calculate Variograms", "Calculate Variograms"});
    pVariograms->addSeparator();
    AddCommand(*this, *pVariograms,
               {ID_VARIOGRAMS_SAVE_EXPERIMENTAL, "Sa&ve Experimental Variograms",
                "Save Experimental Variograms", nullptr});
    AddCommand(*this, *pVariograms,
               {ID_VARIOGRAMS_LOAD_EXPERIMENTAL, "&Load Experimental Variograms",
                "Load Experimental Variograms", nullptr});
    AddCommand(*this, *pVariograms,
               {ID_VARIOGRAMS_REPORT_MODELLED, "&Report Modelled Variograms", "Report Modelled Variograms",
                nullptr});
    AddCommand(*this, *pVariograms,
               {ID_VARIOGRAMS_EXPORTMOD, "&Export Variogram .MOD File",
                "Export the experimental variogram in .MOD file format", "Export .MOD File"});

    QMenu* pHistograms = AddMenu(QStringLiteral("&Histograms"));
    AddCommand(*this, *pHistograms,
               {ID_SETTINGS_HISTOGRAM, "Histogram &Settings...", "Open the Histogram Settings Dialog",
                "Open Histogram Settings"});
    AddCommand(*this, *pHistograms,
               {ID_HISTOGRAMS_CALCULATE, "&Calculate Histograms",
                "Screen the Composites and Calculate Histograms", "Calculate Histograms"});

    QMenu* pScattergrams = AddMenu(QStringLiteral("&Scattergrams"));
    AddCommand(*this, *pScattergrams,
               {ID_SETTINGS_CORRELOGRAM, "Scattergram &Settings", "Open the Scattergram Settings Dialog",
                "Open Scattergram Settings"});
    AddCommand(*this, *pScattergrams,
               {ID_CORRELOGRAMS_CALCULATE, "&Calculate  Scattergrams",
                "Screen the Composites and Calculate Scattergrams", "Calculate Scattergrams"});

    QMenu* pKriging = AddMenu(QStringLiteral("&Kriging"));
    AddCommand(
        *this, *pKriging,
        {ID_KRIGE_SETTINGS, "Kriging &Settings", "Open the Kriging Settings Dialog", "Kriging Settings"});
    AddCommand(*this, *pKriging, {ID_KRIGE_RUN, "&Krige", "Krige the blocks", "Run Krige"});

    QMenu* pSimulation = AddMenu(QStringLiteral("S&imulation"));
    AddCommand(*this, *pSimulation,
               {ID_SIMULATION_SETTINGS, "Simulation &Settings", "Open the Simulation Settings Dialog",
                "Simulation Settings"});
    AddCommand(*this, *pSimulation,
               {ID_SIMULATION_RUN, "Si&mulate", "Simulate the blocks", "Run Simulation"});

    QMenu* pOptions = AddMenu(QStringLiteral("&Options"));
    AddCommand(
        *this, *pOptions,
        {ID_OPTIONS_DEBUGLOGGING, "&Data Logging...", "Debugging mode for advanced users", "Debugging Mode"});
    AddCommand(*this, *pOptions,
               {ID_VIEW_OPENLOG, "&Open Log File", "Opens the Debug Log in the associated viewer",
                "Open Debug Log"});
    AddCommand(*this, *pOptions,
               {ID_INFORMATION_DIALOG, "&Statistics Dialog...", "Open the calculation statistics dialog",
                "Statistics Dialog"});
    AddCommand(
        *this, *pOptions,
        {ID_OPTIONS_EDITVARIABLES, "&Edit Variables...", "Open the Edit Variables Dialog", "Edit Variables"});

    QMenu* pHelp = AddMenu(QStringLiteral("&Help"));
    pHelp->addAction(CommandAction(ID_APP_ABOUT, QStringLiteral("&About Veltrix+..."), QKeySequence()));
}

void CMainFrame::BuildToolBars()
{
    m_pToolBar = addToolBar(QStringLiteral("Standard"));
    m_pToolBar->setObjectName(ControlName(0xE800));
    for (const UINT nID : {ID_FILE_NEW, ID_FILE_OPEN, ID_FILE_SAVE, 0u, ID_EDIT_COPY, 0u, ID_FILE_PRINT})
    {
        if (nID == 0)
            m_pToolBar->addSeparator();
        else
            m_pToolBar->addAction(FindCommandAction(nID));
    }
}

BOOL CMainFrame::CreateGraphToolBar()
{
    TraceScope trace("CMainFrame::CreateGraphToolBar()");
    m_pGraphToolBar = addToolBar(QStringLiteral("Graph"));
    m_pGraphToolBar->setObjectName(ControlName(145));
    const CommandText tools[] = {
        {ID_ZOOM_DIALOG, "Zoom Dialog", "Set the Zoom Level for the current graph", "Zoom Dialog"},
        {ID_ZOOM_WINDOW, "Zoom Window", "Zoom in on the graph", "Zoom Window"},
        {ID_ZOOM_ALL, "Zoom All", "Zoom out to display the entire graph", "Zoom All"},
        {ID_PAN_VIEW, "Pan View", "Pan the current view", "Pan View"},
    };
    m_pGraphToolBar->addAction(FindCommandAction(ID_VIEW_MODELLING));
    m_pGraphToolBar->addAction(FindCommandAction(ID_VIEW_DIRECTIONS));
    for (const CommandText& tool : tools)
    {
        QAction* pAction = CommandAction(tool.nID, QString::fromUtf8(tool.pszText), QKeySequence());
        pAction->setStatusTip(QString::fromUtf8(tool.pszPrompt));
        pAction->setToolTip(QString::fromUtf8(tool.pszToolTip));
        if (tool.nID == ID_ZOOM_WINDOW)
        {
            m_pGraphToolBar->addAction(FindCommandAction(ID_VIEW_GRAPH_PROPERTIES));
            m_pGraphToolBar->addSeparator();
        }
        m_pGraphToolBar->addAction(pAction);
    }
    m_pGraphToolBar->addSeparator();
    m_pFitLabel = MakeStatic(m_pGraphToolBar, static_cast<int>(ID_GRAPH_FIT_LABEL), "Fit: ");
    m_pFitLabel->setAlignment(Qt::AlignCenter);
    m_pGraphToolBar->addWidget(m_pFitLabel);
    m_pFitEdit = MakeEdit(m_pGraphToolBar, static_cast<int>(ID_GRAPH_FIT_EDIT));
    m_pFitEdit->setAlignment(Qt::AlignCenter);
    m_pFitEdit->setReadOnly(true);
    m_pFitEdit->setFixedWidth(60);
    m_pGraphToolBar->addWidget(m_pFitEdit);
    // Shown by the View toggle or by the restored bar state.
    m_pGraphToolBar->hide();
    return TRUE;
}

BOOL CMainFrame::CreateViewToolBar()
{
    TraceScope trace("CMainFrame::CreateViewToolBar()");
    m_pViewToolBar = addToolBar(QStringLiteral("View"));
    m_pViewToolBar->setObjectName(ControlName(165));
    const QFontMetrics metrics(font());
    const auto addLabel = [this](UINT nID, const char* pszText)
    { m_pViewToolBar->addWidget(MakeStatic(m_pViewToolBar, static_cast<int>(nID), pszText)); };
    const auto addCombo = [this](UINT nID, int nWidth)
    {
        QComboBox* pCombo = MakeComboBox(m_pViewToolBar, static_cast<int>(nID));
        pCombo->setFixedWidth(nWidth);
        m_pViewToolBar->addWidget(pCombo);
        return pCombo;
    };
    addLabel(ID_GRAPH_TYPE_LABEL, "Graph: ");
    m_pGraphCombo =
        addCombo(ID_GRAPH_TYPE_COMBO, metrics.horizontalAdvance(QStringLiteral("Scattergram  ")) + 24);
    m_pViewToolBar->addSeparator();
    addLabel(ID_GRAPH_ASSAY_LABEL, "Assay: ");
    m_pAssayCombo = addCombo(ID_GRAPH_ASSAY_COMBO, 160);
    m_pViewToolBar->addSeparator();
    addLabel(ID_GRAPH_VARIO_LABEL, "Displayed: ");
    m_pDisplayCombo =
        addCombo(ID_GRAPH_VARIO_COMBO, metrics.horizontalAdvance(QStringLiteral("Logarithmic  ")) + 24);
    // A failure in a handler goes on to the application's last catch, as the framework's would.
    connect(m_pGraphCombo, &QComboBox::activated, this, [this] { OnSelchangeTypeCombo(); });
    connect(m_pAssayCombo, &QComboBox::activated, this, [this] { OnSelchangeAssayCombo(); });
    connect(m_pDisplayCombo, &QComboBox::activated, this, [this] { OnSelchangeVarioCombo(); });
    m_pViewToolBar->hide();
    return TRUE;
}

void CMainFrame::BuildStatusBar()
{
    m_pCoordPane = new QLabel(this); // owned by the status bar once added
    m_pCoordPane->setObjectName(ControlName(static_cast<int>(ID_INDICATOR_COORD)));
    m_pCoordPane->setMinimumWidth(QFontMetrics(font()).horizontalAdvance(QStringLiteral("COORDINATES")));
    statusBar()->addPermanentWidget(m_pCoordPane);
    statusBar()->showMessage(QStringLiteral("Ready"));
}

void CMainFrame::OnViewGraphToolbar()
{
    RunUserAction("CMainFrame::OnViewGraphToolbar()", "called by VIEW / GRAPH TOOLBAR",
                  [this]
                  {
                      const bool bShow = !m_pGraphToolBar->isVisible();
                      m_pGraphToolBar->setVisible(bShow);
                      g_projectSettings.m_bGraphToolbarVisible = bShow ? 1 : 0;
                  });
}

void CMainFrame::OnViewViewToolbar()
{
    RunUserAction("CMainFrame::OnViewViewToolbar()", "called by VIEW / VIEW TOOLBAR",
                  [this]
                  {
                      const bool bShow = !m_pViewToolBar->isVisible();
                      m_pViewToolBar->setVisible(bShow);
                      g_projectSettings.m_bViewToolbarVisible = bShow ? 1 : 0;
                  });
}

void CMainFrame::MapEnabled(UINT nID, std::function<bool()> condition)
{
    MapUpdate(nID, [condition = std::move(condition)](CCmdUI& cmdUI) { cmdUI.Enable(condition()); });
}

void CMainFrame::MapEnabling()
{
    const ProjectSettings& s = g_projectSettings;
    const auto nbComposites = [] { return g_compositeSet.m_nNbComposites; };
    const auto variogramGraph = [&s]
    { return ZoomValid() && s.m_bVariogramsCalculated != 0 && s.m_nGraphKind == 0; };
    for (const UINT nID :
         {ID_FILE_CLEARPROJECT, ID_IMPORT_COMPOSITES, ID_VIEW_EDIT_COMPOSITES, ID_SETTINGS_HISTOGRAM,
          ID_KRIGE_SETTINGS, ID_SIMULATION_SETTINGS, ID_OPTIONS_DEBUGLOGGING})
        MapEnabled(nID, ProjectOpen);
    for (const UINT nID : {ID_FILE_PRINT, ID_FILE_PRINT_PREVIEW, ID_EDIT_COPY, ID_EDIT_SAVE_METAFILE,
                           ID_VIEW_EXTENTS, ID_ZOOM_WINDOW, ID_ZOOM_ALL, ID_PAN_VIEW})
        MapEnabled(nID, ZoomValid);
    for (const UINT nID : {ID_FILE_PRINT_SETUP, ID_VIEW_REFRESH})
        MapEnabled(nID, [] { return true; });
    for (const UINT nID : {ID_VARIOGRAMS_SAVE_EXPERIMENTAL, ID_VARIOGRAMS_LOAD_EXPERIMENTAL,
                           ID_VARIOGRAMS_REPORT_MODELLED, ID_VARIOGRAMS_EXPORTMOD})
        MapEnabled(nID, [&s] { return s.m_bVariogramsCalculated != 0; });
    const auto mapChecked = [this](UINT nID, std::function<bool()> enabled, std::function<bool()> checked)
    {
        MapUpdate(nID,
                  [enabled = std::move(enabled), checked = std::move(checked)](CCmdUI& cmdUI)
                  {
                      cmdUI.Enable(enabled());
                      cmdUI.SetCheck(checked() ? 1 : 0);
                  });
    };
    mapChecked(ID_VIEW_MODELLING, variogramGraph, [&s] { return s.m_bModellingDialogOpen == 1; });
    mapChecked(
        ID_VIEW_DIRECTIONS,
        [&s, variogramGraph] { return s.m_aDirections.GetSize() > 0 && variogramGraph(); },
        [&s] { return s.m_bDirectionsDialogOpen == 1; });
    mapChecked(ID_VIEW_GRAPH_PROPERTIES, ZoomValid,
               [&s]
               {
                   return s.m_bGraphPropertiesDialogOpen == 1 || s.m_bHistogramPropertiesDialogOpen == 1 ||
                          s.m_bScattergramPropertiesDialogOpen == 1;
               });
    mapChecked(ID_ZOOM_DIALOG, ZoomValid, [&s] { return s.m_bExtentsDialogOpen == 1; });
    mapChecked(ID_VIEW_VARIOGRAM_DISPLAY, ZoomValid, [&s] { return s.m_bVariogramDisplayDialogOpen == 1; });
    mapChecked(
        ID_VIEW_GRAPH_TOOLBAR, [] { return true; },
        [this] { return m_pGraphToolBar && m_pGraphToolBar->isVisible(); });
    MapUpdate(ID_VIEW_VIEW_TOOLBAR,
              [this](CCmdUI& cmdUI)
              {
                  if (m_pViewToolBar && !m_pViewToolBar->isVisible() &&
                      g_projectSettings.m_bViewToolbarVisible == 1)
                  {
                      OnViewViewToolbar();
                      UpdateGraphAssayCombo();
                  }
                  cmdUI.SetCheck(m_pViewToolBar && m_pViewToolBar->isVisible() ? 1 : 0);
              });
    MapEnabled(ID_EXPORT_COMPOSITES, [nbComposites] { return ProjectOpen() && nbComposites() >= 1; });
    MapEnabled(ID_SETTINGS_PROJECT, [nbComposites] { return ProjectOpen() && nbComposites() > 1; });
    MapEnabled(ID_VARIOGRAMS_CREATEPAIRS, [&s, nbComposites]
               { return s.m_bSettingsDefined != 0 && nbComposites() > 1 && s.m_aDirections.GetSize() > 0; });
    MapEnabled(ID_HISTOGRAMS_CALCULATE,
               [nbComposites] { return g_histogramSettings.m_bSettingsDefined != 0 && nbComposites() >= 1; });
    MapEnabled(ID_SETTINGS_CORRELOGRAM, [&s] { return ProjectOpen() && s.m_nNbAssays > 1; });
    MapEnabled(ID_CORRELOGRAMS_CALCULATE,
               [&s, nbComposites]
               {
                   return g_correlationSettings.m_nNbCorrelations >= 1 &&
                          g_correlationSettings.m_bSettingsDefined != 0 && nbComposites() >= 1 &&
                          s.m_nNbAssays > 1;
               });
    MapEnabled(ID_KRIGE_RUN, [] { return g_krigeSettings.m_bSettingsDefined != 0; });
    MapEnabled(ID_SIMULATION_RUN, [nbComposites] { return ProjectOpen() && nbComposites() >= 1; });
    MapEnabled(ID_VIEW_OPENLOG, [&s] { return !s.m_strLogFile.IsEmpty(); });
    MapEnabled(ID_INFORMATION_DIALOG,
               [&s]
               {
                   return s.m_bHistogramsCalculated != 0 || s.m_bScattergramsCalculated != 0 ||
                          s.m_bVariogramsCalculated != 0;
               });
    MapEnabled(ID_OPTIONS_EDITVARIABLES, [&s] { return s.m_nNbAssays > 0; });
    MapEnabled(ID_VARIOGRAMS_IMPORTMOD, [&s] { return s.m_bSettingsDefined != 0; });
}

CVeltrixView* CMainFrame::GetGraphView() const
{
    return dynamic_cast<CVeltrixView*>(GetActiveView());
}

void CMainFrame::OnIdleUpdate()
{
    UpdateCommandActions();
    OnUpdateGraphTypeCombo();
    OnUpdateGraphAssayCombo();
    OnUpdateGraphVarioCombo();
    OnUpdateGraphFitEdit();
    OnUpdateCoord();
}

void CMainFrame::OnUpdateGraphFitEdit()
{
    TraceScope trace("CMainFrame::OnUpdateGraphFitEdit(CCmdUI* pCmdUI)");
    const bool bOn = ZoomValid() && g_projectSettings.m_nGraphKind == 0;
    m_pFitEdit->setEnabled(bOn);
    const CVeltrixView* pView = GetGraphView();
    if (!pView)
        return;
    CString strFit;
    if (bOn)
        strFit.Format("%.6lf", pView->m_dFit);
    SetControlText(*m_pFitEdit, strFit);
}

void CMainFrame::OnUpdateCoord()
{
    TraceScope trace("CMainFrame::OnUpdateCoord(CCmdUI* pCmdUI)");
    m_pCoordPane->setEnabled(ZoomValid());
    m_pCoordPane->clear();
}

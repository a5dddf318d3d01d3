#include "app/CMainFrame.h"

#include "app/CVeltrixDoc.h"
#include "app/FrameResources.h"
#include "app/GraphLists.h"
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
#include "view/CVeltrixView.h"

#include <QAction>
#include <QComboBox>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QSettings>
#include <QStatusBar>
#include <QToolBar>

namespace
{
const char* const kSettingsSection = "Settings";

// Tool-bar resources.
constexpr int kStandardToolBar = 128;
constexpr int kGraphToolBar = 145;
constexpr int kViewToolBar = 165;
// The standard bar's window id, the framework's first tool bar.
constexpr int kStandardToolBarId = 0xE800;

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
    if (!m_pToolBar || !CreateGraphToolBar() || !CreateViewToolBar())
        return -1;
    BuildStatusBar();
    const QSettings store;
    restoreState(
        store.value(QString::fromUtf8(kSettingsSection) + QStringLiteral("/BarState")).toByteArray());
    for (QToolBar* pBar : {m_pToolBar, m_pGraphToolBar, m_pViewToolBar})
        connect(pBar, &QToolBar::visibilityChanged, this, &CMainFrame::FitToolBarRows, Qt::QueuedConnection);
    if (CVeltrixDoc* pDoc = GetVeltrixDocument())
        connect(&pDoc->Notifier(), &ProjectNotifier::ProjectChanged, this, &CMainFrame::OnProjectChanged);
    OnProjectChanged();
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
    LoadMainMenu(*this);
}

QToolBar* CMainFrame::CreateToolBar(int nResource)
{
    const ToolBarResource resource = LoadToolBarResource(nResource);
    if (resource.aButtons.empty())
        return nullptr;
    QToolBar* pBar = addToolBar(resource.title);
    pBar->setObjectName(ControlName(nResource == kStandardToolBar ? kStandardToolBarId : nResource));
    for (const UINT nID : resource.aButtons)
    {
        if (nID == 0)
            pBar->addSeparator();
        else if (QWidget* pControl = MakeToolBarControl(*pBar, nID))
            pBar->addWidget(pControl);
        else if (nID != ID_VIEW_SPACER)
            pBar->addAction(LoadCommandAction(*this, nID));
    }
    return pBar;
}

void CMainFrame::BuildToolBars()
{
    m_pToolBar = CreateToolBar(kStandardToolBar);
}

BOOL CMainFrame::CreateGraphToolBar()
{
    TraceScope trace("CMainFrame::CreateGraphToolBar()");
    m_pGraphToolBar = CreateToolBar(kGraphToolBar);
    if (!m_pGraphToolBar || !m_pFitLabel || !m_pFitEdit)
        return FALSE;
    // Shown by the View toggle or by the restored bar state.
    m_pGraphToolBar->hide();
    return TRUE;
}

BOOL CMainFrame::CreateViewToolBar()
{
    TraceScope trace("CMainFrame::CreateViewToolBar()");
    m_pViewToolBar = CreateToolBar(kViewToolBar);
    if (!m_pViewToolBar || !m_pGraphCombo || !m_pAssayCombo || !m_pDisplayCombo)
        return FALSE;
    // A failure in a handler goes on to the application's last catch, as the framework's would.
    connect(m_pGraphCombo, &QComboBox::activated, this, [this] { OnSelchangeTypeCombo(); });
    connect(m_pAssayCombo, &QComboBox::activated, this, [this] { OnSelchangeAssayCombo(); });
    connect(m_pDisplayCombo, &QComboBox::activated, this, [this] { OnSelchangeVarioCombo(); });
    m_pViewToolBar->hide();
    return TRUE;
}

QWidget* CMainFrame::MakeToolBarControl(QToolBar& bar, UINT nID)
{
    const QFontMetrics metrics(font());
    const auto label = [&bar, nID](const char* pszText)
    {
        QLabel* pLabel = MakeStatic(&bar, static_cast<int>(nID), pszText);
        pLabel->setAlignment(Qt::AlignCenter);
        return pLabel;
    };
    const auto combo = [&bar, nID](int nWidth)
    {
        QComboBox* pCombo = MakeComboBox(&bar, static_cast<int>(nID));
        pCombo->setFixedWidth(nWidth);
        return pCombo;
    };
    // The drop-down arrow beside the text the combo must show.
    const int nArrow = 24;
    switch (nID)
    {
    case ID_GRAPH_FIT_LABEL:
        return m_pFitLabel = label("Fit: ");
    case ID_GRAPH_FIT_EDIT:
        m_pFitEdit = MakeEdit(&bar, static_cast<int>(nID));
        m_pFitEdit->setAlignment(Qt::AlignCenter);
        m_pFitEdit->setReadOnly(true);
        // Room for the fit's six decimals after a few whole digits.
        m_pFitEdit->setFixedWidth(EditWidthFor(*m_pFitEdit, QStringLiteral("-0000.000000")));
        return m_pFitEdit;
    case ID_GRAPH_TYPE_LABEL:
        return label("Graph: ");
    case ID_GRAPH_TYPE_COMBO:
        return m_pGraphCombo = combo(metrics.horizontalAdvance(QStringLiteral("Scattergram  ")) + nArrow);
    case ID_GRAPH_ASSAY_LABEL:
        return label("Assay: ");
    case ID_GRAPH_ASSAY_COMBO:
        // Wide enough for its longest entry, a scattergram's pair of names.
        m_pAssayCombo = MakeComboBox(&bar, static_cast<int>(nID));
        m_pAssayCombo->setMinimumWidth(160);
        m_pAssayCombo->setSizeAdjustPolicy(QComboBox::AdjustToContents);
        connect(m_pAssayCombo->model(), &QAbstractItemModel::rowsInserted, this, &CMainFrame::FitToolBarRows,
                Qt::QueuedConnection);
        return m_pAssayCombo;
    case ID_GRAPH_VARIO_LABEL:
        return label("Displayed: ");
    case ID_GRAPH_VARIO_COMBO:
        return m_pDisplayCombo = combo(metrics.horizontalAdvance(QStringLiteral("Logarithmic  ")) + nArrow);
    default:
        return nullptr;
    }
}

void CMainFrame::resizeEvent(QResizeEvent* pEvent)
{
    CFrameWnd::resizeEvent(pEvent);
    FitToolBarRows();
}

void CMainFrame::FitToolBarRows()
{
    if (!m_pViewToolBar || toolBarArea(m_pViewToolBar) != Qt::TopToolBarArea || m_pViewToolBar->isFloating())
        return;
    // The bars of the top row, each with its handle and the gap beside it.
    constexpr int kBarGap = 8;
    int nRowWidth = 0;
    for (const QToolBar* pBar : {m_pToolBar, m_pGraphToolBar, m_pViewToolBar})
        if (pBar->isVisible() && toolBarArea(pBar) == Qt::TopToolBarArea && !pBar->isFloating())
            nRowWidth += pBar->sizeHint().width() + kBarGap;
    // A bar that does not fit would hide its combos in the overflow menu, apart
    // from their labels: the view bar goes to a row of its own instead.
    const bool bOwnRow = nRowWidth > width();
    if (bOwnRow == toolBarBreak(m_pViewToolBar))
        return;
    if (bOwnRow)
        insertToolBarBreak(m_pViewToolBar);
    else
        removeToolBarBreak(m_pViewToolBar);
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
    const auto variogramGraph = []
    { return ZoomValid() && s.m_bVariogramsCalculated != 0 && s.m_nGraphKind == 0; };
    for (const UINT nID :
         {ID_FILE_CLEARPROJECT, ID_IMPORT_COMPOSITES, ID_VIEW_EDIT_COMPOSITES, ID_SETTINGS_HISTOGRAM,
          ID_KRIGE_SETTINGS, ID_SIMULATION_SETTINGS, ID_OPTIONS_DEBUGLOGGING})
        MapEnabled(nID, ProjectOpen);
    // The graph leaves the program only when one is drawn: no blank page or picture.
    for (const UINT nID : {ID_FILE_PRINT, ID_FILE_PRINT_PREVIEW, ID_EDIT_COPY, ID_EDIT_SAVE_METAFILE})
        MapEnabled(nID, [] { return ZoomValid() && ListsShownGraph(s, g_correlationSettings); });
    for (const UINT nID : {ID_VIEW_EXTENTS, ID_ZOOM_WINDOW, ID_ZOOM_ALL, ID_PAN_VIEW})
        MapEnabled(nID, ZoomValid);
    for (const UINT nID : {ID_FILE_PRINT_SETUP, ID_VIEW_REFRESH})
        MapEnabled(nID, [] { return true; });
    for (const UINT nID : {ID_VARIOGRAMS_SAVE_EXPERIMENTAL, ID_VARIOGRAMS_LOAD_EXPERIMENTAL,
                           ID_VARIOGRAMS_REPORT_MODELLED, ID_VARIOGRAMS_EXPORTMOD})
        MapEnabled(nID, [] { return s.m_bVariogramsCalculated != 0; });
    const auto mapChecked = [this](UINT nID, std::function<bool()> enabled, std::function<bool()> checked)
    {
        MapUpdate(nID,
                  [enabled = std::move(enabled), checked = std::move(checked)](CCmdUI& cmdUI)
                  {
                      cmdUI.Enable(enabled());
                      cmdUI.SetCheck(checked() ? 1 : 0);
                  });
    };
    mapChecked(ID_VIEW_MODELLING, variogramGraph, [] { return s.m_bModellingDialogOpen == 1; });
    mapChecked(
        ID_VIEW_DIRECTIONS, [variogramGraph] { return s.m_aDirections.GetSize() > 0 && variogramGraph(); },
        [] { return s.m_bDirectionsDialogOpen == 1; });
    mapChecked(ID_VIEW_GRAPH_PROPERTIES, ZoomValid,
               []
               {
                   return s.m_bGraphPropertiesDialogOpen == 1 || s.m_bHistogramPropertiesDialogOpen == 1 ||
                          s.m_bScattergramPropertiesDialogOpen == 1;
               });
    mapChecked(ID_ZOOM_DIALOG, ZoomValid, [] { return s.m_bExtentsDialogOpen == 1; });
    mapChecked(ID_VIEW_VARIOGRAM_DISPLAY, ZoomValid, [] { return s.m_bVariogramDisplayDialogOpen == 1; });
    mapChecked(
        ID_VIEW_GRAPH_TOOLBAR, [] { return true; },
        [this] { return m_pGraphToolBar && m_pGraphToolBar->isVisible(); });
    mapChecked(
        ID_VIEW_VIEW_TOOLBAR, [] { return true; },
        [this] { return m_pViewToolBar && m_pViewToolBar->isVisible(); });
    MapEnabled(ID_EXPORT_COMPOSITES, [nbComposites] { return ProjectOpen() && nbComposites() >= 1; });
    MapEnabled(ID_SETTINGS_PROJECT, [nbComposites] { return ProjectOpen() && nbComposites() > 1; });
    MapEnabled(ID_VARIOGRAMS_CREATEPAIRS, [nbComposites]
               { return s.m_bSettingsDefined != 0 && nbComposites() > 1 && s.m_aDirections.GetSize() > 0; });
    MapEnabled(ID_HISTOGRAMS_CALCULATE,
               [nbComposites] { return g_histogramSettings.m_bSettingsDefined != 0 && nbComposites() >= 1; });
    MapEnabled(ID_SETTINGS_CORRELOGRAM, [] { return ProjectOpen() && s.m_nNbAssays > 1; });
    MapEnabled(ID_CORRELOGRAMS_CALCULATE,
               [nbComposites]
               {
                   return g_correlationSettings.m_nNbCorrelations >= 1 &&
                          g_correlationSettings.m_bSettingsDefined != 0 && nbComposites() >= 1 &&
                          s.m_nNbAssays > 1;
               });
    MapEnabled(ID_KRIGE_RUN, [] { return g_krigeSettings.m_bSettingsDefined != 0; });
    MapEnabled(ID_SIMULATION_RUN, [nbComposites] { return ProjectOpen() && nbComposites() >= 1; });
    MapEnabled(ID_VIEW_OPENLOG, [] { return !s.m_strLogFile.IsEmpty(); });
    MapEnabled(ID_INFORMATION_DIALOG, [] { return CVeltrixDoc::CurrentStatisticsResults().Any(); });
    MapEnabled(ID_OPTIONS_EDITVARIABLES, [] { return s.m_nNbAssays > 0; });
    MapEnabled(ID_VARIOGRAMS_IMPORTMOD, [] { return s.m_bSettingsDefined != 0; });
}

CVeltrixView* CMainFrame::GetGraphView() const
{
    return dynamic_cast<CVeltrixView*>(GetActiveView());
}

CVeltrixDoc* CMainFrame::GetVeltrixDocument() const
{
    return dynamic_cast<CVeltrixDoc*>(GetActiveDocument());
}

BOOL CMainFrame::RouteCommand(UINT nID)
{
    const BOOL bRan = CFrameWnd::RouteCommand(nID);
    if (CVeltrixDoc* pDoc = GetVeltrixDocument(); bRan && pDoc)
        pDoc->EndProjectChange();
    return bRan;
}

void CMainFrame::OnProjectChanged()
{
    ShowViewToolbarAsRecorded();
    UpdateCommandActions();
    UpdateGraphCombos();
    OnUpdateGraphFitEdit();
    OnUpdateCoord();
}

void CMainFrame::ShowViewToolbarAsRecorded()
{
    if (m_pViewToolBar && m_pViewToolBar->isHidden() && g_projectSettings.m_bViewToolbarVisible == 1)
        m_pViewToolBar->show();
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

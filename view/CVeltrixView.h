#pragma once
// The view of the project: draws the current graph (variogram, histogram,
// cumulative frequency or scattergram) from the project's results in the fixed
// logical space of 32000 x 32000 units, scaled to the window
// (view/CVeltrixViewAxes.cpp paints the axes). It owns the modeless graph tool
// windows and is the project's view handle while it exists. Its zoom, tool
// window and double-click commands are in view/CVeltrixViewInteraction.cpp, the
// clipboard, metafile and printed output in view/CVeltrixViewOutput.cpp.

#include "data/ViewHandle.h"
#include "dialogs/analysis/CGraphCorrelPropertiesDialog.h"
#include "dialogs/analysis/CGraphDirectionsDialog.h"
#include "dialogs/analysis/CGraphExtentsDialog.h"
#include "dialogs/analysis/CGraphHistoPropertiesDialog.h"
#include "dialogs/analysis/CGraphModellingDialog.h"
#include "dialogs/analysis/CGraphPropertiesDialog.h"
#include "platform/core/Types.h"
#include "platform/qt/CView.h"

#include <QPrinter>

#include <vector>

class CDC;
class ProjectSettings;
class QImage;
class QPrintPreviewDialog;
class CVeltrixDoc;
class Variogram;

// A rectangle in the logical units of the view's mapping.
struct DRECTANGLE
{
    double left = 0.0;
    double right = 0.0;
    double top = 0.0;
    double bottom = 0.0;
};

class CVeltrixView : public CView, public ViewHandle
{
    Q_OBJECT

public:
    explicit CVeltrixView(QWidget* pParent = nullptr);
    ~CVeltrixView() override;

    CVeltrixDoc* GetDocument() const;

    // After a project was loaded or made: the graph tool windows open in it
    // are shown, from its records, and the others hidden.
    void ShowProjectGraphDialogs();

    // Draws the current graph on a context whose viewport is nWidth x nHeight
    // pixels, the client size; on a printing context the viewport is the
    // device's page and the client size still sets the label counts.
    void OnDraw(CDC* pDC, int nWidth, int nHeight);
    // Nice extents of the graph's data range.
    void SetZoomOutExt();
    // The window stored for the current item.
    void SetZoomLevel();

    void OnUpdate(CView* pSender, INT_PTR lHint, void* pHint) override;

    // View > Modelling Dialog: hides the modelling window when it is open,
    // shows it otherwise.
    void OnViewGraphModelling();
    // The extents window's toggle: the graph tool bar's Zoom Dialog and the
    // menu's View > Graph Extents Dialog (view/CVeltrixViewToolWindows.cpp).
    void OnViewGraphExtents();
    void OnViewZoomDialog();
    // View > Directions Dialog: hides or shows the directions window.
    void OnViewGraphDirections();
    // View > Graph Properties: hides the open properties window, or shows the
    // one of the graph kind shown.
    void OnViewGraphProperties();
    // The graph kind changes to nGraphKind: an open properties window gives way
    // to the new kind's (none for kind 3).
    void SwapPropertiesDialog(int nGraphKind);
    // The graph shown changed its kind, item or variant: an open modelling
    // window shows the model of that graph, the one its edits go to.
    void FollowShownGraph();

    // Zoom Window: the rectangle dragged over the graph becomes its window.
    void OnViewZoom();
    // Runs its own loop until a rectangle was dragged with the left button (TRUE,
    // the rectangle in logical units) or Escape was pressed (FALSE).
    BOOL DragRectangle(DRECTANGLE* pRectangle);
    // The whole graph, with room above the data.
    void OnZoomAll();
    void OnViewRefresh();
    // The message of what lies under a double-click at the client point (x, y).
    void OnLButtonDblClk(int x, int y);

    // Edit > Copy to Clipboard: the metafile with a picture of the graph beside it.
    void OnEditCopy();
    // Edit > Save as MetaFile.
    void OnEditSavemetafile();
    // The metafile of the graph as the window shows it; with pImage, also the
    // picture of it in the window's pixels.
    std::vector<unsigned char> RecordMetafile(QImage* pImage = nullptr);
    // The print dialog, over pOwner; FALSE when cancelled or failed.
    BOOL OnPreparePrinting(QPrinter& printer, QWidget* pOwner);
    // A print that failed says so: a file that cannot be written by its name
    // and reason, a printer by its name.
    void OnFilePrint();
    // The preview's Print prints as File > Print does.
    void OnFilePrintPreview();
    // The page set up here, its orientation included, holds for Print and
    // Print Preview from then on.
    void OnFilePrintSetup();
    // Landscape for a graph window wider than high, portrait otherwise.
    void SetGraphPageOrientation(QPrinter& printer) const;
    // One page: the graph as large as the printable area allows, in the
    // window's proportions. False when the page could not be begun or written.
    bool PrintGraph(QPaintDevice& device);

    BOOL m_bDragging = FALSE;
    int m_nOriginX = 4000;
    int m_nOriginY = 28000;
    double m_dMinViewX = 0.0;
    double m_dMinViewY = 0.0;
    double m_dMaxViewX = 0.0;
    double m_dMaxViewY = 0.0;
    double m_dScaleX = 1.0;
    double m_dScaleY = 1.0;
    double m_dFit = 100.0;
    double m_dMaxZoomOutX = 0.0;

    // Created hidden with the view; shown by their commands or a loaded project.
    CGraphExtentsDialog m_dlgExtents;
    CGraphDirectionsDialog m_dlgDirections;
    CGraphModellingDialog m_dlgModelling;
    CGraphPropertiesDialog m_dlgProperties;
    CGraphHistoPropertiesDialog m_dlgHistoProperties;
    CGraphCorrelPropertiesDialog m_dlgCorrelProperties;

protected:
    void paintEvent(QPaintEvent* pEvent) override;
    void mouseDoubleClickEvent(QMouseEvent* pEvent) override;

private:
    // Nice limits of a data range over ten intervals.
    static void NiceLimits(double dMin, double dMax, double& dStart, double& dEnd);
    // The graph shown is a cumulative-frequency diagram of calculated histograms.
    static bool ShowsFrequencyDiagram();
    void RecomputeScales();
    // OnDraw's drawing, before the document is told what it changed.
    void DrawGraph(CDC* pDC, int nWidth, int nHeight);
    // Tells the windows, through the document, that what the view shows changed.
    void NotifyDocument() const;
    void DrawVariogramGraphAxes(CDC* pDC);
    void DrawHistogramGraphAxes(CDC* pDC);
    void DrawFrequencyGraphAxes(CDC* pDC);
    void DrawCorrelogramGraphAxes(CDC* pDC);
    void DrawVariogramData(CDC* pDC);
    // The header box below the variogram graph and its X axis's labels, whose
    // bottom is given (view/CVeltrixViewHeader.cpp).
    void DrawVariogramHeader(CDC* pDC, const Variogram* pModel, int nXLabelsBottom);
    // The model of the graph shown; null when the lists hold none for it.
    Variogram* ActiveModel() const;
    // Gives the modelling window this view and shows it on top.
    void ShowModellingDialog();
    // Gives a tool window this view and shows it.
    void ShowToolWindow(CGraphToolDialog& dialog);
    // Sets or clears the window's open flag, showing or hiding it, then brings
    // the visible tool windows to the front, the toggled one last.
    void ToggleToolWindow(CGraphToolDialog& dialog, int ProjectSettings::*openFlag);
    void RaiseToolWindows(CGraphToolDialog* pLast);
    void ToggleExtentsDialog();
    // The properties window of a graph kind and its open flag; null for kind 3.
    CGraphToolDialog* PropertiesDialogOf(int nGraphKind);

    // The data point of a logical point on linear axes, within the window.
    double DataX(double dLogicalX) const;
    double DataY(double dLogicalY) const;
    void ReportVariogramLag(double dX, double dY) const;
    void ReportHistogramClass(double dX) const;
    void ReportScattergramSample(int nLogicalX, int nLogicalY) const;

    // Before Print Setup set the page, the window's shape turns it.
    void TurnPageUnlessChosen();
    // The print dialog over pOwner, then the page on the printer chosen; a
    // print that failed is told. False when the dialog was cancelled.
    bool PrintOnChosenPrinter(QWidget* pOwner);
    // Gives the preview's Print button PrintOnChosenPrinter in the place of
    // the preview's own unchecked printing.
    void PrintFromPreviewAsFilePrint(QPrintPreviewDialog& preview);

    // The client size of the draw in progress, for the label counts.
    int m_nClientWidth = 0;
    int m_nClientHeight = 0;

    // Print, Print Preview and Print Setup share the printer and its settings.
    QPrinter m_printer;
    bool m_bPageOrientationChosen = false;
};

// The view's commands that show and hide its graph tool windows.
#include "app/CVeltrixDoc.h"
#include "data/ProjectSettings.h"
#include "platform/core/TraceScope.h"
#include "platform/core/UserAction.h"
#include "statistics/ResultsDisplay.h"
#include "view/CVeltrixView.h"

void CVeltrixView::ShowToolWindow(CGraphToolDialog& dialog)
{
    dialog.m_pView = this;
    dialog.m_fnMarkAndRedraw = [this]
    {
        if (CVeltrixDoc* pDoc = GetDocument())
        {
            pDoc->SetModifiedFlag(TRUE);
            pDoc->NotifyProjectChanged();
        }
        update();
    };
    dialog.show();
}

void CVeltrixView::FollowShownGraph()
{
    if (m_dlgModelling.isVisible())
        m_dlgModelling.ShowActiveModel();
}

void CVeltrixView::RaiseToolWindows(CGraphToolDialog* pLast)
{
    for (CGraphToolDialog* pDialog : std::initializer_list<CGraphToolDialog*>{
             &m_dlgExtents, &m_dlgDirections, &m_dlgModelling, &m_dlgProperties, &m_dlgHistoProperties,
             &m_dlgCorrelProperties})
        if (pDialog != pLast && pDialog->isVisible())
            pDialog->raise();
    if (pLast && pLast->isVisible())
        pLast->raise();
}

void CVeltrixView::ToggleToolWindow(CGraphToolDialog& dialog, int ProjectSettings::*openFlag)
{
    ProjectSettings& s = g_projectSettings;
    if (s.*openFlag)
    {
        s.*openFlag = 0;
        dialog.hide();
    }
    else
    {
        s.*openFlag = 1;
        ShowToolWindow(dialog);
    }
    RaiseToolWindows(&dialog);
}

void CVeltrixView::ToggleExtentsDialog()
{
    ProjectSettings& s = g_projectSettings;
    if (!s.m_bExtentsDialogOpen)
    {
        // The window starts from the data window shown.
        s.m_dZoomMinX = m_dMinViewX;
        s.m_dZoomMaxX = m_dMaxViewX;
        s.m_dZoomMinY = m_dMinViewY;
        s.m_dZoomMaxY = m_dMaxViewY;
    }
    ToggleToolWindow(m_dlgExtents, &ProjectSettings::m_bExtentsDialogOpen);
}

void CVeltrixView::OnViewGraphExtents()
{
    RunUserAction("CVeltrixView::OnViewGraphExtents()", "called by VIEW / GRAPH EXTENTS DIALOG",
                  [this] { ToggleExtentsDialog(); });
}

void CVeltrixView::OnViewZoomDialog()
{
    TraceScope trace("CVeltrixView::OnViewZoomDialog()");
    ToggleExtentsDialog();
}

void CVeltrixView::OnViewGraphDirections()
{
    RunUserAction("CVeltrixView::OnViewGraphDirections()", "called by VIEW / GRAPH DIRECTIONS DIALOG",
                  [this] { ToggleToolWindow(m_dlgDirections, &ProjectSettings::m_bDirectionsDialogOpen); });
}

CGraphToolDialog* CVeltrixView::PropertiesDialogOf(int nGraphKind)
{
    switch (nGraphKind)
    {
    case kGraphVariogram:
        return &m_dlgProperties;
    case kGraphHistogram:
        return &m_dlgHistoProperties;
    case kGraphScattergram:
        return &m_dlgCorrelProperties;
    default:
        return nullptr;
    }
}

namespace
{
// The open flags of the properties windows of graph kinds 0, 1 and 2.
constexpr int ProjectSettings::*kPropertiesOpenFlags[] = {
    &ProjectSettings::m_bGraphPropertiesDialogOpen,
    &ProjectSettings::m_bHistogramPropertiesDialogOpen,
    &ProjectSettings::m_bScattergramPropertiesDialogOpen,
};
} // namespace

void CVeltrixView::OnViewGraphProperties()
{
    RunUserAction("CVeltrixView::OnViewGraphProperties()", "called by VIEW / GRAPH PROPERTIES",
                  [this]
                  {
                      ProjectSettings& s = g_projectSettings;
                      for (int nKind : {kGraphVariogram, kGraphHistogram, kGraphScattergram})
                          if (s.*kPropertiesOpenFlags[nKind])
                          {
                              s.*kPropertiesOpenFlags[nKind] = 0;
                              PropertiesDialogOf(nKind)->hide();
                              RaiseToolWindows(nullptr);
                              return;
                          }
                      if (CGraphToolDialog* pDialog = PropertiesDialogOf(s.m_nGraphKind))
                      {
                          s.*kPropertiesOpenFlags[s.m_nGraphKind] = 1;
                          ShowToolWindow(*pDialog);
                      }
                      RaiseToolWindows(nullptr);
                  });
}

void CVeltrixView::SwapPropertiesDialog(int nGraphKind)
{
    ProjectSettings& s = g_projectSettings;
    // "None" closes the first open one of the variogram, scattergram and histogram windows.
    for (int nKind : {kGraphVariogram, kGraphScattergram, kGraphHistogram})
    {
        if (nKind == nGraphKind || !(s.*kPropertiesOpenFlags[nKind]))
            continue;
        s.*kPropertiesOpenFlags[nKind] = 0;
        PropertiesDialogOf(nKind)->hide();
        if (CGraphToolDialog* pDialog = PropertiesDialogOf(nGraphKind))
        {
            s.*kPropertiesOpenFlags[nGraphKind] = 1;
            ShowToolWindow(*pDialog);
        }
        return;
    }
}

// The Options commands of the document that edit the project: the variables
// (assays) and the logging of the analyses and of kriging.
#include "app/CVeltrixDoc.h"
#include "data/AssayEditList.h"
#include "data/CompositeSet.h"
#include "data/KrigeSettings.h"
#include "data/ProjectSettings.h"
#include "dialogs/project/CDataLoggingDialog.h"
#include "dialogs/project/CVariableEditDialog.h"
#include "platform/core/MessageBox.h"
#include "platform/core/UserAction.h"
#include "statistics/CorrelationSettings.h"
#include "statistics/HistogramSettings.h"

void CVeltrixDoc::OnOptionsEditvariables()
{
    RunUserAction("CVeltrixDoc::OnOptionsEditvariables()", "called by OPTIONS / EDIT VARIABLES",
                  [this]
                  {
                      ProjectSettings& settings = g_projectSettings;
                      CVariableEditDialog dialog;
                      dialog.Fill(settings);
                      if (dialog.DoModal() != IDOK)
                          return;
                      if (!ApplyAssayEdits(dialog, settings, g_compositeSet))
                          return;
                      g_histogramSettings.ClearHistograms();
                      if (dialog.m_bChanged)
                          g_correlationSettings.ClearCorrelations();
                      g_krigeSettings.ResetVariables();
                      // The variable now kriged, the first assay, is named after it, so
                      // that a block file's columns say which assay they hold.
                      if (!settings.m_aAssays.IsEmpty())
                          g_krigeSettings.m_strVariable1 = settings.m_aAssays[0].m_strName;
                      settings.m_bRefillGraphTypeCombo = settings.m_bRefillAssayCombo =
                          settings.m_bRefillVarioCombo = 1;
                      settings.m_bZoomExtentsValid = 0;
                      SetModifiedFlag(TRUE);
                      UpdateAllViews(nullptr);
                  });
}

void CVeltrixDoc::OnOptionsDatalogging()
{
    RunUserAction("CVeltrixDoc::OnOptionsDatalogging()", "called by OPTIONS / DATA LOGGING",
                  [this]
                  {
                      ProjectSettings& settings = g_projectSettings;
                      KrigeSettings& krige = g_krigeSettings;
                      CDataLoggingDialog dialog;
                      dialog.m_strLogFile = settings.m_strLogFile;
                      dialog.m_nLogLevel = settings.m_nDataLoggingLevel;
                      dialog.m_nSamplePrinting = settings.m_nSamplePrintingLevel;
                      dialog.m_nBlockPrinting = krige.m_nBlockPrinting;
                      if (dialog.DoModal() == IDOK)
                      {
                          settings.m_strLogFile = krige.m_strLogFile = dialog.m_strLogFile;
                          settings.m_nDataLoggingLevel = krige.m_nDebugLevel = dialog.m_nLogLevel;
                          settings.m_nSamplePrintingLevel = krige.m_nSamplePrintingLevel =
                              dialog.m_nSamplePrinting;
                          krige.m_nBlockPrinting = dialog.m_nBlockPrinting;
                      }
                      SetModifiedFlag(TRUE);
                  });
}

// Composites > Export: the composites written to a flat file, filtered by the
// export's extents, assay limits and envelope when the user asks for it.
#include "app/CVeltrixDoc.h"
#include "data/BlockModel.h"
#include "data/CompositeExportSetup.h"
#include "data/CompositeSet.h"
#include "data/EnvelopeSet.h"
#include "data/ProjectSettings.h"
#include "dialogs/analysis/CExportLimitsPage.h"
#include "dialogs/analysis/CExportScreeningPage.h"
#include "dialogs/analysis/CSettingsPropertySheet.h"
#include "dialogs/analysis/ScreeningFieldsOf.h"
#include "platform/core/MessageBox.h"
#include "platform/core/UserAction.h"

namespace
{
// The export sheet on copies of the settings and the ".dig" rotation; after
// anything but Cancel the copies and the export layout take effect. False when
// the sheet was cancelled.
bool RunExportSheet()
{
    CSettingsPropertySheet sheet("Export Composites");
    CExportScreeningPage screeningPage;
    CExportLimitsPage limitsPage;
    limitsPage.m_pSheet = &sheet;
    screeningPage.m_pSheet = &sheet;
    sheet.m_settings = g_projectSettings;
    // On the copy, so that Cancel leaves the project's export layout as it was.
    CopyCompositeLayoutToExport(g_compositeSet, sheet.m_settings);
    sheet.m_digRotation = g_envelopeSet.m_digRotation;
    sheet.AddPage(&limitsPage);
    screeningPage.AddTo(sheet, ExportScreeningFields(sheet.m_settings, sheet.m_digRotation));
    if (sheet.DoModal() == IDCANCEL)
        return false;
    g_projectSettings = sheet.m_settings;
    g_envelopeSet.m_digRotation = sheet.m_digRotation;
    TakeExportLayout(g_projectSettings, g_compositeSet);
    return true;
}
} // namespace

void CVeltrixDoc::OnExportComposites()
{
    RunUserAction("CVeltrixDoc::OnExportComposites()", "called by COMPOSITES / EXPORT",
                  [this]
                  {
                      bool bEnvelopeLoaded = true;
                      if (AfxMessageBox("Do you want to filter data?", MB_YESNO | MB_ICONQUESTION) == IDNO)
                          g_envelopeSet.ResetToDefault();
                      else if (RunExportSheet())
                          bEnvelopeLoaded =
                              LoadExportEnvelope(g_projectSettings, g_envelopeSet, g_blockModel);
                      else
                          return;
                      // Without its envelope the export would write every composite as
                      // if unscreened; the settings of the sheet are kept all the same.
                      if (bEnvelopeLoaded)
                          g_compositeSet.ExportComposites(g_projectSettings, g_envelopeSet, g_blockModel);
                      // The export's envelopes are not kept.
                      g_envelopeSet.ResetToDefault();
                      SetModifiedFlag(TRUE);
                  });
}

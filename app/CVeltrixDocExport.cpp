// Composites > Export: the composites written to a flat file, filtered by the
// export's extents, assay limits and envelope when the user asks for it.
#include "app/CVeltrixDoc.h"
#include "data/BlockModel.h"
#include "data/CompositeExportSetup.h"
#include "data/CompositeSet.h"
#include "data/EnvelopeSet.h"
#include "data/KrigeSettings.h"
#include "data/ProjectSettings.h"
#include "dialogs/analysis/CExportLimitsPage.h"
#include "dialogs/analysis/CExportScreeningPage.h"
#include "dialogs/analysis/CSettingsPropertySheet.h"
#include "dialogs/analysis/ScreeningFieldsOf.h"
#include "platform/core/MessageBox.h"
#include "platform/core/UserAction.h"

#include <optional>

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

// What the export sheet changes in the project: a stopped export puts it back,
// so that it leaves the project as the command found it.
class ExportSheetChanges
{
public:
    ExportSheetChanges()
        : m_settings(g_projectSettings), m_digRotation(g_envelopeSet.m_digRotation),
          m_aColumnNames(g_compositeSet.m_aColumnNames),
          m_aColumnDisplayNames(g_compositeSet.m_aColumnDisplayNames),
          m_aColumnPositions(g_compositeSet.m_aColumnPositions),
          m_aColumnLengths(g_compositeSet.m_aColumnLengths),
          m_aColumnDecimals(g_compositeSet.m_aColumnDecimals)
    {
    }

    void PutBack() const
    {
        g_projectSettings = m_settings;
        g_envelopeSet.m_digRotation = m_digRotation;
        g_compositeSet.m_aColumnNames = m_aColumnNames;
        g_compositeSet.m_aColumnDisplayNames = m_aColumnDisplayNames;
        g_compositeSet.m_aColumnPositions = m_aColumnPositions;
        g_compositeSet.m_aColumnLengths = m_aColumnLengths;
        g_compositeSet.m_aColumnDecimals = m_aColumnDecimals;
    }

private:
    ProjectSettings m_settings;
    CParamsRotation m_digRotation;
    CArray<CString, const CString&> m_aColumnNames;
    CArray<CString, const CString&> m_aColumnDisplayNames;
    CArray<LONG, LONG> m_aColumnPositions;
    CArray<LONG, LONG> m_aColumnLengths;
    CArray<LONG, LONG> m_aColumnDecimals;
};
} // namespace

void CVeltrixDoc::OnExportComposites()
{
    RunUserAction("CVeltrixDoc::OnExportComposites()", "called by COMPOSITES / EXPORT",
                  [this]
                  {
                      bool bEnvelopeLoaded = true;
                      std::optional<ExportSheetChanges> formerSheetState;
                      if (AfxMessageBox("Do you want to filter data?", MB_YESNO | MB_ICONQUESTION) == IDNO)
                          g_envelopeSet.ResetToDefault();
                      else
                      {
                          formerSheetState.emplace();
                          if (!RunExportSheet())
                              return;
                          bEnvelopeLoaded =
                              ExportScreeningHasBlockModel(g_projectSettings, g_krigeSettings) &&
                              LoadExportEnvelope(g_projectSettings, g_envelopeSet, g_blockModel);
                      }
                      // Without its envelope the export would write every composite as
                      // if unscreened; the settings of the sheet are kept all the same.
                      const int nResult = bEnvelopeLoaded
                                              ? g_compositeSet.ExportComposites(g_projectSettings,
                                                                                g_envelopeSet, g_blockModel)
                                              : 0;
                      // The export's envelopes are not kept.
                      g_envelopeSet.ResetToDefault();
                      if (nResult == CompositeSet::kExportStopped)
                      {
                          if (formerSheetState)
                              formerSheetState->PutBack();
                          return;
                      }
                      SetModifiedFlag(TRUE);
                  });
}

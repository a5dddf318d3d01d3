// The document's report commands: the ".mod" file of the experimental
// variograms, the report of the fitted models and the "Statistics" sheet.
#include "app/CVeltrixDoc.h"
#include "app/DateText.h"
#include "data/CompositeSet.h"
#include "data/FileOpenMessage.h"
#include "data/KrigeSettings.h"
#include "data/ProjectSettings.h"
#include "dialogs/project/CInformationPage.h"
#include "platform/core/CFileDialog.h"
#include "platform/core/FileOpen.h"
#include "platform/core/MessageBox.h"
#include "platform/core/UserAction.h"
#include "platform/qt/CPropertySheet.h"
#include "simulation/CSimulationWrapper.h"
#include "statistics/CorrelationSettings.h"
#include "statistics/ModelledVariogramReport.h"
#include "statistics/StatisticsReports.h"
#include "statistics/VariogramModFile.h"

#include <memory>
#include <vector>

namespace
{
// Asks for the file to write; empty when the user cancelled.
CString ChooseReportFile(const char* pszFilter, const char* pszTitle, const char* pszExt)
{
    CFileDialog dialog(FALSE, pszExt, nullptr, OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT, pszFilter);
    dialog.m_ofn.lpstrTitle = pszTitle;
    if (dialog.DoModal() != IDOK)
        return CString();
    return dialog.GetPathName();
}

// Writes the whole text, or says that the file could not be written: a file
// left unwritten never passes for a written one.
void WriteReportFile(const CString& strPath, const CString& strText)
{
    const std::string& text = strText.str();
    if (!WriteFileAtomically(strPath, std::vector<unsigned char>(text.begin(), text.end())))
        ShowErrorOpeningFile(strPath, MB_ICONEXCLAMATION);
}
} // namespace

void CVeltrixDoc::OnVariogramsExportmod()
{
    RunUserAction("CVeltrixDoc::OnVariogramsExportmod()", "called by VARIOGRAMS / EXPORT VARIOGRAM .MOD FILE",
                  [this]
                  {
                      const CString strPath =
                          ChooseReportFile("Variogram .MOD Files (*.mod)|*.mod|All Files (*.*)|*.*||",
                                           "Save Variogram .MOD File", "mod");
                      if (strPath.IsEmpty())
                          return;
                      WriteReportFile(strPath,
                                      VariogramModFileText(g_projectSettings, GetTitle(), TodayText()));
                  });
}

void CVeltrixDoc::OnVariogramsReportModelled()
{
    RunUserAction(
        "CVeltrixDoc::OnVariogramsReportModelled()", "called by VARIOGRAMS / REPORT MODELLED VARIOGRAMS",
        [this]
        {
            const CString strPath =
                ChooseReportFile("Variogram Report Files (*.txt)|*.txt|All Files (*.*)|*.*||",
                                 "Save Variogram Report File", "txt");
            if (strPath.IsEmpty())
                return;
            WriteReportFile(strPath, ModelledVariogramReportText(g_projectSettings, GetTitle(), TodayText()));
        });
}

CVeltrixDoc::StatisticsResults CVeltrixDoc::CurrentStatisticsResults()
{
    const ProjectSettings& settings = g_projectSettings;
    StatisticsResults results;
    results.bVariograms = settings.m_bVariogramsCalculated != 0;
    results.bKriging = g_krigeSettings.m_bKrigingDone != 0;
    results.bHistograms = settings.m_bHistogramsCalculated != 0;
    results.bScattergrams = settings.m_bScattergramsCalculated != 0;
    results.bSimulation = g_simulationWrapper.isSimulationDone();
    return results;
}

void CVeltrixDoc::OnInformationDialog()
{
    RunUserAction("CVeltrixDoc::OnInformationDialog()", "called by OPTIONS / STATISTICS DIALOG",
                  []
                  {
                      const ProjectSettings& settings = g_projectSettings;
                      std::vector<std::unique_ptr<CInformationPage>> apPages;
                      const auto AddPage = [&](const char* pszTitle, const CString& strText)
                      {
                          apPages.push_back(std::make_unique<CInformationPage>(pszTitle));
                          apPages.back()->m_strText = strText;
                      };
                      const StatisticsResults results = CurrentStatisticsResults();
                      AddPage("Database Status", DatabaseStatusText(g_compositeSet, settings.m_nNbAssays));
                      if (results.bVariograms)
                          AddPage("Variogram", VariogramStatisticsText(settings));
                      if (results.bKriging)
                          AddPage("Kriging", g_krigeSettings.RunReport());
                      if (results.bHistograms)
                          AddPage("Histogram", HistogramStatisticsText(settings));
                      if (results.bScattergrams)
                          AddPage("Scattergram", ScattergramStatisticsText(g_correlationSettings, settings));
                      if (results.bSimulation)
                          AddPage("Simulation", g_simulationWrapper.getStatisticsText());

                      CPropertySheet sheet("Statistics");
                      for (const auto& pPage : apPages)
                          sheet.AddPage(pPage.get());
                      sheet.DoModal();
                  });
}

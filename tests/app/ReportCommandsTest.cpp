#include "app/CVeltrixDoc.h"
#include "data/KrigeSettings.h"
#include "dialogs/project/CInformationPage.h"
#include "platform/core/MessageBox.h"
#include "platform/qt/CPropertySheet.h"
#include "platform/qt/DialogControls.h"
#include "simulation/CSimulationWrapper.h"
#include "statistics/CorrelationSettings.h"
#include "support/ModalDriver.h"
#include "support/PdfPrintChoice.h"
#include "support/PressLater.h"
#include "support/TempDir.h"
#include "support/core/ReportProject.h"
#include "support/platform/ScriptedInteraction.h"

#include <gtest/gtest.h>

#include <QPlainTextEdit>
#include <QPrintDialog>
#include <QPrinter>
#include <QTimer>

#include <ctime>
#include <string>
#include <unistd.h>
#include <utility>
#include <vector>

namespace
{
std::string Today()
{
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char sz[16] = {};
    std::strftime(sz, sizeof sz, "%d-%m-%Y", &local);
    return sz;
}

// The fixture with today's date in the place of the one it was written with.
std::string FixtureOfToday(const char* pszName)
{
    std::string text = ReportProject::Fixture(pszName);
    const size_t nDate = text.find(ReportProject::kDate);
    return text.replace(nDate, std::string(ReportProject::kDate).size(), Today());
}

struct FileCommand
{
    void (CVeltrixDoc::*pCommand)();
    const char* pszFixture;
    const char* pszTitle;
    const char* pszFilter;
};
const FileCommand kFileCommands[] = {
    {&CVeltrixDoc::OnVariogramsExportmod, "two-assays.mod", "Save Variogram .MOD File",
     "Variogram .MOD Files (*.mod)|*.mod|All Files (*.*)|*.*||"},
    {&CVeltrixDoc::OnVariogramsReportModelled, "eight-component-models.txt", "Save Variogram Report File",
     "Variogram Report Files (*.txt)|*.txt|All Files (*.*)|*.*||"},
};
} // namespace

TEST(ReportFileCommands, WriteTheGoldenFileToTheChosenName)
{
    for (const FileCommand& command : kFileCommands)
    {
        SCOPED_TRACE(command.pszFixture);
        ScriptedInteraction& scripted = ScriptedInteraction::Install();
        ReportProject::Fill(g_projectSettings);
        CVeltrixDoc doc;
        doc.SetTitle(ReportProject::kTitle);
        TempDir dir;
        const CString strPath = dir.File("out");
        scripted.QueueFileName(strPath);
        (doc.*command.pCommand)();
        EXPECT_EQ(TempDir::Read(strPath), FixtureOfToday(command.pszFixture));
        ASSERT_EQ(scripted.FileDialogs().size(), 1u);
        EXPECT_EQ(scripted.FileDialogs()[0].request.strTitle, command.pszTitle);
        EXPECT_EQ(scripted.FileDialogs()[0].request.strFilter, command.pszFilter);
        EXPECT_TRUE(scripted.Messages().empty());
        EXPECT_FALSE(doc.IsModified());
    }
}

TEST(ReportFileCommands, CancelWritesNothingAndAFileThatCannotBeWrittenIsReported)
{
    for (const FileCommand& command : kFileCommands)
    {
        SCOPED_TRACE(command.pszFixture);
        ScriptedInteraction& scripted = ScriptedInteraction::Install();
        ReportProject::Fill(g_projectSettings);
        CVeltrixDoc doc;
        TempDir dir;
        scripted.QueueFileCancel();
        (doc.*command.pCommand)();
        EXPECT_TRUE(std::filesystem::is_empty(dir.Path()));
        EXPECT_TRUE(scripted.Messages().empty());

        const CString strMissing = dir.File("no-such-folder/out");
        scripted.QueueFileName(strMissing);
        (doc.*command.pCommand)();
        ASSERT_EQ(scripted.Messages().size(), 1u);
        EXPECT_EQ(scripted.Messages()[0].strText, "Error Opening File " + strMissing);
        EXPECT_EQ(scripted.Messages()[0].nType & MB_ICONEXCLAMATION, static_cast<UINT>(MB_ICONEXCLAMATION));
        EXPECT_TRUE(std::filesystem::is_empty(dir.Path()));
    }
}

namespace
{
// The captions of the "Statistics" sheet the command shows, in order, and the
// text of its first page.
std::vector<QString> StatisticsPages(CString* pFirstText = nullptr)
{
    std::vector<QString> captions;
    ModalDriver driver;
    driver.Then<CPropertySheet>(
        [&](CPropertySheet& sheet)
        {
            EXPECT_EQ(sheet.windowTitle(), "Statistics");
            for (int i = 0; i < sheet.GetPageCount(); ++i)
                captions.push_back(QString::fromUtf8(sheet.GetPage(i)->GetCaption().GetString()));
            if (pFirstText)
                *pFirstText = GetControlText(*FindControl(*sheet.GetPage(0), CInformationPage::IDC_TEXT));
            sheet.EndDialog(IDOK);
        });
    CVeltrixDoc doc;
    doc.OnInformationDialog();
    EXPECT_TRUE(driver.AllStepsRan());
    EXPECT_FALSE(doc.IsModified());
    return captions;
}
} // namespace

TEST(StatisticsSheet, HoldsThePagesOfTheResultsThatExist)
{
    struct State
    {
        bool bVariograms, bKriging, bHistograms, bScattergrams, bSimulation;
        std::vector<QString> pages;
    };
    const State states[] = {
        {false, false, false, false, false, {"Database Status"}},
        {false, false, true, false, false, {"Database Status", "Histogram"}},
        {true, false, true, false, false, {"Database Status", "Variogram", "Histogram"}},
        {false, true, false, false, false, {"Database Status", "Kriging"}},
        {false, false, false, true, true, {"Database Status", "Scattergram", "Simulation"}},
        {true,
         true,
         true,
         true,
         true,
         {"Database Status", "Variogram", "Kriging", "Histogram", "Scattergram", "Simulation"}},
    };
    for (const State& state : states)
    {
        SCOPED_TRACE(state.pages.size());
        ReportProject::Fill(g_projectSettings);
        g_projectSettings.m_bVariogramsCalculated = state.bVariograms;
        g_krigeSettings.m_bKrigingDone = state.bKriging;
        g_projectSettings.m_bHistogramsCalculated = state.bHistograms;
        g_projectSettings.m_bScattergramsCalculated = state.bScattergrams;
        g_simulationWrapper.m_bSimulationDone = state.bSimulation;
        EXPECT_EQ(StatisticsPages(), state.pages);
    }
}

TEST(StatisticsSheet, DatabaseStatusPageShowsTheLoadedComposites)
{
    ReportProject::Fill(g_projectSettings);
    g_compositeSet.m_nNbComposites = 7;
    CString strText;
    StatisticsPages(&strText);
    EXPECT_EQ(strText.str().rfind("7 Composites loaded\n\nDefined Assays\n", 0), 0u);
}

namespace
{
// A page whose print dialog picks a PDF file, or is cancelled.
class PdfInformationPage : public CInformationPage
{
public:
    CString m_strPdf;
    int m_nChosen = 0;

protected:
    bool ChoosePrinter(QPrinter& printer) override
    {
        ++m_nChosen;
        if (m_strPdf.IsEmpty())
            return false;
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(QString::fromUtf8(m_strPdf.GetString()));
        return true;
    }
};

// Pages of a PDF file, counted on its page objects.
int PdfPageCount(const std::string& pdf)
{
    int nPages = 0;
    for (size_t n = pdf.find("/Type /Page"); n != std::string::npos; n = pdf.find("/Type /Page", n + 1))
        if (pdf.compare(n, 12, "/Type /Pages") != 0)
            ++nPages;
    return nPages;
}

// Lines that fit a page of the default PDF printer, worked out from its page
// and font as the page would have to print them.
int LinesPerPage()
{
    QPrinter printer;
    printer.setOutputFormat(QPrinter::PdfFormat);
    const QFontMetrics metrics(QFont(), &printer);
    return printer.height() / metrics.lineSpacing();
}
} // namespace

TEST(InformationPagePrinting, PrintsEmptyShortAndLongTextsOnTheirPages)
{
    const int nPerPage = LinesPerPage();
    ASSERT_GT(nPerPage, 5);
    std::string longText;
    for (int i = 0; i < 2 * nPerPage + 3; ++i)
        longText += "line " + std::to_string(i) + (i % 2 ? "\r\n" : "\n");
    const struct
    {
        std::string text;
        int nPages;
    } cases[] = {{"", 1}, {"one line\nand another", 1}, {longText, 3}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.nPages);
        TempDir dir;
        QPrinter printer;
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(QString::fromUtf8(dir.File("out.pdf").GetString()));
        ASSERT_TRUE(CInformationPage::PrintText(printer, c.text));
        const std::string pdf = TempDir::Read(dir.File("out.pdf"));
        EXPECT_EQ(pdf.substr(0, 5), "%PDF-");
        EXPECT_EQ(PdfPageCount(pdf), c.nPages);
    }
}

TEST(InformationPagePrinting, PrintButtonPrintsTheShownTextAndCancelPrintsNothing)
{
    TempDir dir;
    CPropertySheet sheet("Statistics");
    PdfInformationPage page;
    page.m_strText = "shown text";
    sheet.AddPage(&page);
    ModalDriver driver;
    driver.Then<CPropertySheet>(
        [&](CPropertySheet&)
        {
            page.OnPrintButton();
            EXPECT_FALSE(std::filesystem::exists(dir.File("out.pdf").str()));
            page.m_strPdf = dir.File("out.pdf");
            page.OnPrintButton();
            sheet.EndDialog(IDOK);
        });
    sheet.DoModal();
    EXPECT_EQ(page.m_nChosen, 2);
    EXPECT_EQ(PdfPageCount(TempDir::Read(dir.File("out.pdf"))), 1);
    EXPECT_EQ(page.m_strText, "shown text");
}

// Without a printer installed a PDF file is the one way out: the print dialog
// offers it, and a file that cannot be written is told with its reason.
TEST(InformationPagePrinting, PrintOffersAFileAndTellsAFileThatCannotBeWritten)
{
    TempDir dir;
    ScriptedInteraction& ui = ScriptedInteraction::Installed();
    CPropertySheet sheet("Statistics");
    CInformationPage page;
    page.m_strText = "shown text";
    sheet.AddPage(&page);
    const CString linkedToFullDevice = dir.File("full.pdf");
    ASSERT_EQ(::symlink("/dev/full", linkedToFullDevice.GetString()), 0);
    const std::pair<CString, const char*> cases[] = {
        {linkedToFullDevice, "Not a regular file"},
        {dir.File("missing/out.pdf"), "No such file or directory"},
        {dir.File("out.pdf"), nullptr},
    };
    for (const auto& [path, pszReason] : cases)
    {
        SCOPED_TRACE(path.str());
        const size_t nBefore = ui.Messages().size();
        bool bOffersFile = false;
        ModalDriver driver;
        driver
            .Then<CPropertySheet>(
                [&page, &sheet](CPropertySheet&)
                {
                    // Pressed once this step is over, so that the print dialog is the next step.
                    QTimer::singleShot(0,
                                       [&page, &sheet]
                                       {
                                           page.OnPrintButton();
                                           sheet.EndDialog(IDOK);
                                       });
                })
            .Then<QPrintDialog>(
                [&path, &bOffersFile](QPrintDialog& dialog)
                {
                    bOffersFile = dialog.testOption(QAbstractPrintDialog::PrintToFile);
                    ChoosePdfFile(dialog, path);
                });
        sheet.DoModal();
        EXPECT_TRUE(driver.AllStepsRan());
        EXPECT_TRUE(bOffersFile);
        if (pszReason)
        {
            ASSERT_EQ(ui.Messages().size(), nBefore + 1);
            EXPECT_EQ(ui.Messages().back().strText, "Error Opening File " + path + "\n" + pszReason);
            EXPECT_EQ(ui.Messages().back().nType & MB_ICONMASK, MB_ICONEXCLAMATION);
        }
        else
        {
            EXPECT_EQ(ui.Messages().size(), nBefore);
            EXPECT_EQ(PdfPageCount(TempDir::Read(path)), 1);
        }
    }
}

// Where nothing can be printed, the Print button says so rather than nothing.
TEST(InformationPagePrinting, PrintWhereNothingCanBePrintedSaysSo)
{
    ScriptedInteraction& ui = ScriptedInteraction::Installed();
    for (const auto& c : kNothingPrintable)
    {
        SCOPED_TRACE(c.pszMessage);
        CPropertySheet sheet("Statistics");
        CInformationPage page;
        page.m_strText = "shown text";
        sheet.AddPage(&page);
        const size_t nBefore = ui.Messages().size();
        ModalDriver driver;
        driver
            .Then<CPropertySheet>([&page](CPropertySheet&)
                                  { PressLater(page, CInformationPage::IDC_PRINT_BUTTON); })
            .Then<QPrintDialog>([&c](QPrintDialog& dialog) { ChooseNoPrinter(dialog, c.printer); })
            .Then<CPropertySheet>([](CPropertySheet& shown) { shown.EndDialog(IDOK); });
        sheet.DoModal();
        EXPECT_TRUE(driver.AllStepsRan());
        ASSERT_EQ(ui.Messages().size(), nBefore + 1);
        EXPECT_EQ(ui.Messages().back().strText, c.pszMessage);
        EXPECT_EQ(ui.Messages().back().nType & MB_ICONMASK, MB_ICONEXCLAMATION);
    }
}

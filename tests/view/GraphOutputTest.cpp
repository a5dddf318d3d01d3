// The graph leaving the program: Save as MetaFile read back by a third-party
// renderer, Copy to Clipboard and a printed page.
#include "view/CVeltrixView.h"

#include "platform/core/FileOpen.h"
#include "support/FileSizeLimit.h"
#include "support/PdfPrintChoice.h"
#include "support/Wmf2Svg.h"
#include "support/WmfReader.h"
#include "support/app/ThreeGraphsProject.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QImage>
#include <QLineEdit>
#include <QMimeData>
#include <QPageSetupDialog>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QRadioButton>
#include <QTimer>
#include <QToolButton>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <sys/stat.h>
#include <tuple>
#include <unistd.h>
#include <utility>

namespace
{
class GraphOutput : public ThreeGraphsProject
{
protected:
    // Edit > Save as MetaFile to the path; the messages it showed.
    std::vector<CString> SaveMetafile(const CString& path) const
    {
        ScriptedInteraction& ui = ScriptedInteraction::Installed();
        const size_t nBefore = ui.Messages().size();
        ui.QueueFileName(path);
        EXPECT_TRUE(Command(ID_EDIT_SAVE_METAFILE));
        std::vector<CString> messages;
        for (size_t i = nBefore; i < ui.Messages().size(); ++i)
            messages.push_back(ui.Messages()[i].strText);
        return messages;
    }

    // The orientation of the page that the command's print or preview dialog
    // opens on; the dialog is then cancelled.
    template <class Dialog> QPageLayout::Orientation PageOpenedBy(UINT nID) const
    {
        QPageLayout::Orientation orientation = QPageLayout::Landscape;
        ModalDriver driver;
        driver.Then<Dialog>(
            [&orientation](Dialog& dialog)
            {
                orientation = dialog.printer()->pageLayout().orientation();
                dialog.reject();
            });
        EXPECT_TRUE(Command(nID));
        EXPECT_TRUE(driver.AllStepsRan());
        return orientation;
    }

    // File > Print, the print dialog choosing the printer that writes a PDF
    // file, to that path; the messages it showed.
    std::vector<CString> PrintToPdfFile(const CString& path) const
    {
        return Print([&path](QPrintDialog& dialog) { ChoosePdfFile(dialog, path); });
    }

    // The size of the whole page File > Print writes to a file that can be written.
    size_t WholePageSize() const
    {
        const CString whole = m_dir.File("whole.pdf");
        EXPECT_TRUE(PrintToPdfFile(whole).empty());
        return TempDir::Read(whole).size();
    }

    // File > Print, the print dialog chosen by choose; the messages it showed.
    std::vector<CString> Print(const std::function<void(QPrintDialog&)>& choose) const
    {
        ScriptedInteraction& ui = ScriptedInteraction::Installed();
        const size_t nBefore = ui.Messages().size();
        ModalDriver driver;
        driver.Then<QPrintDialog>(choose);
        EXPECT_TRUE(Command(ID_FILE_PRINT));
        EXPECT_TRUE(driver.AllStepsRan());
        std::vector<CString> messages;
        for (size_t i = nBefore; i < ui.Messages().size(); ++i)
            messages.push_back(ui.Messages()[i].strText);
        return messages;
    }

    // File > Print Preview, then its Print button, the print dialog chosen by
    // choose; the messages shown and how the preview ended.
    std::pair<std::vector<CString>, int>
    PrintFromPreview(const std::function<void(QPrintDialog&)>& choose) const
    {
        ScriptedInteraction& ui = ScriptedInteraction::Installed();
        const size_t nBefore = ui.Messages().size();
        int nPreviewResult = kClosedByGuard;
        ModalDriver driver;
        driver
            .Then<QPrintPreviewDialog>(
                [&nPreviewResult](QPrintPreviewDialog& preview)
                {
                    QObject::connect(&preview, &QDialog::finished,
                                     [&nPreviewResult](int nResult) { nPreviewResult = nResult; });
                    PressPrintLater(preview);
                })
            .Then<QPrintDialog>(choose);
        EXPECT_TRUE(Command(ID_FILE_PRINT_PREVIEW));
        EXPECT_TRUE(driver.AllStepsRan());
        std::vector<CString> messages;
        for (size_t i = nBefore; i < ui.Messages().size(); ++i)
            messages.push_back(ui.Messages()[i].strText);
        return {messages, nPreviewResult};
    }

    // The preview tool bar's Print button pressed from the event loop: the
    // print dialog it opens must run there, not inside the driver's step,
    // whose timer does not fire again until the step has returned.
    static void PressPrintLater(QPrintPreviewDialog& preview)
    {
        QToolButton* pPrint = nullptr;
        for (auto* pButton : preview.findChildren<QToolButton*>())
            if (pButton->defaultAction() && pButton->defaultAction()->text() == QStringLiteral("Print"))
                pPrint = pButton;
        ASSERT_NE(pPrint, nullptr);
        QTimer::singleShot(0, pPrint, &QToolButton::click);
    }

    static std::vector<unsigned char> Bytes(const CString& path)
    {
        std::vector<unsigned char> bytes;
        ReadWholeFile(path, bytes);
        return bytes;
    }
};

struct Box
{
    double left = 0;
    double top = 0;
    double right = 0;
    double bottom = 0;

    bool Holds(double x, double y) const { return left < x && x < right && top < y && y < bottom; }
};

// The whole picture: the background the view fills first.
Box Picture(const std::string& svg)
{
    const std::vector<std::string> rects = SvgElements(svg, "rect");
    if (rects.empty())
        return {};
    const double x = SvgNumber(rects[0], "x");
    const double y = SvgNumber(rects[0], "y");
    return {x, y, x + SvgNumber(rects[0], "width"), y + SvgNumber(rects[0], "height")};
}

// The plot frame: the span of the longest horizontal and the longest vertical
// line (the frame's sides; grid lines span the same).
Box PlotFrame(const std::string& svg)
{
    Box frame;
    double dLongestX = 0;
    double dLongestY = 0;
    for (const std::string& line : SvgElements(svg, "line"))
    {
        const double x1 = SvgNumber(line, "x1"), y1 = SvgNumber(line, "y1");
        const double x2 = SvgNumber(line, "x2"), y2 = SvgNumber(line, "y2");
        if (y1 == y2 && std::abs(x2 - x1) > dLongestX)
        {
            dLongestX = std::abs(x2 - x1);
            frame.left = std::min(x1, x2);
            frame.right = std::max(x1, x2);
        }
        if (x1 == x2 && std::abs(y2 - y1) > dLongestY)
        {
            dLongestY = std::abs(y2 - y1);
            frame.top = std::min(y1, y2);
            frame.bottom = std::max(y1, y2);
        }
    }
    return frame;
}

// Filled figures (markers, bars) whose centre lies inside the box.
int FiguresInside(const std::string& svg, const Box& box)
{
    int nInside = 0;
    for (const std::string& rect : SvgElements(svg, "rect"))
        nInside += box.Holds(SvgNumber(rect, "x") + SvgNumber(rect, "width") / 2,
                             SvgNumber(rect, "y") + SvgNumber(rect, "height") / 2);
    for (const std::string& polygon : SvgElements(svg, "polygon"))
    {
        const auto points = SvgPoints(polygon);
        double x = 0, y = 0;
        for (const auto& [px, py] : points)
        {
            x += px / static_cast<double>(points.size());
            y += py / static_cast<double>(points.size());
        }
        nInside += !points.empty() && box.Holds(x, y);
    }
    return nInside;
}

// The page of a PDF file as it states it, in points: width and height.
std::pair<double, double> PdfPageSize(const std::string& pdf)
{
    const size_t at = pdf.find("/MediaBox [");
    if (at == std::string::npos)
        return {0, 0};
    double x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    if (std::sscanf(pdf.c_str() + at, "/MediaBox [%lf %lf %lf %lf", &x0, &y0, &x1, &y1) != 4)
        return {0, 0};
    return {x1 - x0, y1 - y0};
}

// Pages of a PDF file, counted on its page objects.
int PdfPageCount(const std::string& pdf)
{
    int nPages = 0;
    for (size_t at = pdf.find("/Type /Page"); at != std::string::npos; at = pdf.find("/Type /Page", at + 1))
        nPages += pdf.compare(at, 12, "/Type /Pages") != 0;
    return nPages;
}

// Where the text is placed, or nothing when the picture shows no such text.
std::optional<std::pair<double, double>> PlaceOf(const std::string& svg, const std::string& text)
{
    for (const auto& [element, shown] : SvgTextElements(svg))
        if (shown == text)
            return SvgTextPlace(element);
    return std::nullopt;
}
} // namespace

TEST_F(GraphOutput, SavedMetafileOfEachGraphKindIsReadByAThirdPartyRenderer)
{
    CalculateEverything();
    const struct
    {
        const char* graph;
        const char* xTitle;
        const char* yTitle;
        int nFigures;
    } kinds[] = {
        // Two directions of six lags, a marker on each lag with pairs.
        {"Variogram", "Distance", "ABS,Cu", 8},
        {"Histogram", "Cu", "Relative Freq", 20},
        // A hundred samples, some on the frame's edge.
        {"Scattergram", "Cu", "Au", 60},
    };
    for (const auto& kind : kinds)
    {
        SCOPED_TRACE(kind.graph);
        Show(kind.graph);
        const CString path = m_dir.File((std::string(kind.graph) + ".wmf").c_str());
        EXPECT_TRUE(SaveMetafile(path).empty());
        const WmfFile file = ReadWmf(Bytes(path));
        ASSERT_EQ(file.strError, "");
        const WmfRendering rendering = RenderWmfToSvg(path.str());
        ASSERT_TRUE(rendering.svg.has_value()) << rendering.strError;
        const std::optional<std::string>& svg = rendering.svg;

        // The frame stands where the view puts it: 4000 to 30000 of the 32000
        // units across, 2000 to 28000 down, whatever size the renderer chose.
        const Box picture = Picture(*svg);
        const Box frame = PlotFrame(*svg);
        const double w = picture.right - picture.left;
        const double h = picture.bottom - picture.top;
        ASSERT_GT(w, 100.0) << *svg;
        EXPECT_NEAR(frame.left, picture.left + w * 4000 / 32000, 0.01 * w) << *svg;
        EXPECT_NEAR(frame.right, picture.left + w * 30000 / 32000, 0.01 * w) << *svg;
        EXPECT_NEAR(frame.top, picture.top + h * 2000 / 32000, 0.01 * h) << *svg;
        const double dOriginY =
            kind.graph == std::string("Variogram") && g_projectSettings.m_bLegend ? 21000 : 28000;
        EXPECT_NEAR(frame.bottom, picture.top + h * dOriginY / 32000, 0.01 * h) << *svg;

        // Its titles: the X title inside the frame at its lower right, the Y
        // title above the frame's left half, clear of the data, which may
        // reach the frame's top.
        const auto xTitle = PlaceOf(*svg, kind.xTitle);
        const auto yTitle = PlaceOf(*svg, kind.yTitle);
        ASSERT_TRUE(xTitle && yTitle) << *svg;
        EXPECT_GT(xTitle->first, (frame.left + frame.right) / 2);
        EXPECT_GT(xTitle->second, (frame.top + frame.bottom) / 2);
        EXPECT_LT(xTitle->second, frame.bottom + 1);
        EXPECT_LT(yTitle->first, (frame.left + frame.right) / 2);
        EXPECT_GT(yTitle->first, frame.left - 1);
        EXPECT_LT(yTitle->second, frame.top);
        EXPECT_GT(yTitle->second, picture.top);

        // And its data: markers or bars inside the frame.
        EXPECT_GE(FiguresInside(*svg, frame), kind.nFigures) << *svg;
    }
}

TEST_F(GraphOutput, SavingReplacesAnOldMetafileOnlyWhenTheWriteSucceeds)
{
    CalculateEverything();
    Show("Variogram");
    const CString path = m_dir.Write("graph.wmf", "old metafile");
    EXPECT_TRUE(SaveMetafile(path).empty());
    EXPECT_EQ(ReadWmf(Bytes(path)).strError, "");

    // A file dialog cancelled writes nothing and says nothing.
    ScriptedInteraction& ui = ScriptedInteraction::Installed();
    const size_t nMessages = ui.Messages().size();
    ui.QueueFileCancel();
    EXPECT_TRUE(Command(ID_EDIT_SAVE_METAFILE));
    EXPECT_EQ(ui.Messages().size(), nMessages);
    ASSERT_FALSE(ui.FileDialogs().empty());
    EXPECT_EQ(ui.FileDialogs().back().request.strTitle, "Save Windows MetaFile");

    // A name at the length limit leaves no room for the file written beside it;
    // a folder that cannot be written refuses it (only where permissions bind).
    std::vector<std::string> folders{"long"};
    if (::geteuid() != 0)
        folders.push_back("locked");
    for (const std::string& folder : folders)
    {
        SCOPED_TRACE(folder);
        const std::filesystem::path dir = m_dir.Path() / folder;
        std::filesystem::create_directory(dir);
        const std::string name = folder == "long" ? std::string(250, 'g') + ".wmf" : "graph.wmf";
        const CString old = m_dir.Write((folder + "/" + name).c_str(), "old metafile");
        if (folder == "locked")
            ::chmod(dir.c_str(), 0555);
        const std::vector<CString> messages = SaveMetafile(old);
        ::chmod(dir.c_str(), 0755);
        ASSERT_EQ(messages.size(), 1u);
        const char* pszReason = folder == "long" ? "File name too long" : "Permission denied";
        EXPECT_EQ(messages[0], "Error Opening File " + old + "\n" + pszReason);
        EXPECT_EQ(ui.Messages().back().nType & MB_ICONMASK, MB_ICONEXCLAMATION);
        EXPECT_EQ(TempDir::Read(old), "old metafile");
        int nEntries = 0;
        for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(dir))
            ++nEntries;
        EXPECT_EQ(nEntries, 1);
    }
}

TEST_F(GraphOutput, CopyPutsTheMetafileAndAPictureOfTheGraphOnTheClipboard)
{
    // Before any calculation (the command is disabled then) the picture holds no drawing.
    View().resize(800, 600);
    View().OnEditCopy();
    const QMimeData* pData = QApplication::clipboard()->mimeData();
    ASSERT_NE(pData, nullptr);
    ASSERT_TRUE(pData->hasFormat("image/x-wmf"));
    const QByteArray empty = pData->data("image/x-wmf");
    const WmfFile nothing = ReadWmf(std::vector<unsigned char>(empty.begin(), empty.end()));
    ASSERT_EQ(nothing.strError, "");
    EXPECT_TRUE(nothing.OfFunction(0x0521).empty()); // no text
    EXPECT_TRUE(nothing.OfFunction(0x041B).empty()); // no rectangle

    CalculateEverything();
    Show("Histogram");
    ASSERT_TRUE(Command(ID_EDIT_COPY));
    pData = QApplication::clipboard()->mimeData();
    const QByteArray bytes = pData->data("image/x-wmf");
    const WmfFile file = ReadWmf(std::vector<unsigned char>(bytes.begin(), bytes.end()));
    ASSERT_EQ(file.strError, "");
    const int w = View().width();
    const int h = View().height();
    EXPECT_EQ(file.aBoundingBox[2], w);
    EXPECT_EQ(file.aBoundingBox[3], h);
    EXPECT_GT(file.OfFunction(0x041B).size(), 20u); // background and bars
    ASSERT_TRUE(pData->hasImage());
    const QImage picture = qvariant_cast<QImage>(pData->imageData());
    ASSERT_EQ(picture.size(), QSize(w, h));
    // The frame's left side at 4000 of 32000 units, drawn in the axes colour.
    const QColor axes(GetRValue(g_histogramSettings.m_crAxes), GetGValue(g_histogramSettings.m_crAxes),
                      GetBValue(g_histogramSettings.m_crAxes));
    EXPECT_EQ(picture.pixelColor(MulDiv(4000, w, 32000), h / 2), axes);
    EXPECT_NE(picture.pixelColor(MulDiv(2000, w, 32000), h / 2), axes);
}

TEST_F(GraphOutput, PrintedPageIsOneWholePageOfTheGraph)
{
    CalculateEverything();
    Show("Scattergram");

    // The page's pixels are the viewport: the background covers the whole page,
    // while the label counts still follow the window.
    RecordingBackend page(600, SIZE{4800, 6600});
    {
        CDC dc(page);
        dc.m_bPrinting = TRUE;
        View().OnDraw(&dc, View().width(), View().height());
    }
    const std::vector<DrawOp> fills = page.OpsOfKind(DrawOpKind::FillRect);
    ASSERT_FALSE(fills.empty());
    EXPECT_EQ(fills[0].aPoints[0], (POINT{0, 0}));
    EXPECT_EQ(fills[0].aPoints[1], (POINT{4800, 6600}));

    const CString path = m_dir.File("graph.pdf");
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(QString::fromStdString(path.str()));
    View().PrintGraph(printer);
    const std::string pdf = TempDir::Read(path);
    ASSERT_EQ(pdf.rfind("%PDF", 0), 0u);
    EXPECT_EQ(PdfPageCount(pdf), 1);

    // The page's drawing: the streams inflated, the lines and texts of the graph.
    std::string content;
    for (size_t at = pdf.find("stream\n"); at != std::string::npos; at = pdf.find("stream\n", at + 1))
    {
        const size_t start = at + 7;
        const size_t end = pdf.find("endstream", start);
        if (end == std::string::npos)
            break;
        const size_t dictionary = pdf.rfind("<<", at);
        if ((at > 0 && pdf[at - 1] == 'd') || dictionary == std::string::npos ||
            pdf.substr(dictionary, at - dictionary).find("/FlateDecode") == std::string::npos)
            continue;
        QByteArray packed(4, '\0');
        const auto nExpected = static_cast<quint32>(64 * 1024 * 1024);
        for (int i = 0; i < 4; ++i)
            packed[i] = static_cast<char>((nExpected >> (24 - 8 * i)) & 0xFF);
        packed.append(pdf.data() + start, static_cast<qsizetype>(end - start));
        content += qUncompress(packed).toStdString();
    }
    size_t nLines = 0;
    for (size_t at = content.find(" l\n"); at != std::string::npos; at = content.find(" l\n", at + 1))
        ++nLines;
    EXPECT_GT(nLines, 20u);
    EXPECT_NE(content.find("Tj"), std::string::npos);
}

TEST_F(GraphOutput, PrintedGraphTurnsThePageToTheWindowsShape)
{
    CalculateEverything();
    Show("Variogram");
    for (const QSize window : {QSize(800, 400), QSize(400, 700)})
    {
        SCOPED_TRACE(testing::Message() << window.width() << " x " << window.height());
        View().resize(window);
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        const CString path = m_dir.File("shaped.pdf");
        printer.setOutputFileName(QString::fromStdString(path.str()));
        View().SetGraphPageOrientation(printer);
        View().PrintGraph(printer);

        // The page as the file states it, in points.
        const std::string pdf = TempDir::Read(path);
        const size_t at = pdf.find("/MediaBox [");
        ASSERT_NE(at, std::string::npos);
        double x0 = 0, y0 = 0, x1 = 0, y1 = 0;
        ASSERT_EQ(std::sscanf(pdf.c_str() + at, "/MediaBox [%lf %lf %lf %lf", &x0, &y0, &x1, &y1), 4);
        EXPECT_EQ(x1 - x0 > y1 - y0, window.width() > window.height());
    }
}

TEST_F(GraphOutput, PrintCommandsGoThroughThePrintDialogAndThePreview)
{
    CalculateEverything();
    Show("Variogram");
    // Cancelling the print dialog prints nothing.
    ModalDriver driver;
    driver.Then<QPrintDialog>([](QPrintDialog& dialog) { dialog.reject(); });
    ASSERT_TRUE(Command(ID_FILE_PRINT));
    EXPECT_TRUE(driver.AllStepsRan());

    // The preview shows the graph on one page.
    int nPages = -1;
    ModalDriver preview;
    preview.Then<QPrintPreviewDialog>(
        [&nPages](QPrintPreviewDialog& dialog)
        {
            if (auto* pWidget = dialog.findChild<QPrintPreviewWidget*>())
            {
                pWidget->updatePreview();
                nPages = pWidget->pageCount();
            }
            dialog.reject();
        });
    ASSERT_TRUE(Command(ID_FILE_PRINT_PREVIEW));
    EXPECT_TRUE(preview.AllStepsRan());
    EXPECT_EQ(nPages, 1);
}

TEST_F(GraphOutput, PrintSetupOrientationHoldsForPrintAndPreviewUntilChanged)
{
    CalculateEverything();
    Show("Variogram");
    View().resize(800, 400);
    // Without a choice the window's shape turns the page.
    EXPECT_EQ(PageOpenedBy<QPrintDialog>(ID_FILE_PRINT), QPageLayout::Landscape);
    View().resize(400, 700);
    EXPECT_EQ(PageOpenedBy<QPrintPreviewDialog>(ID_FILE_PRINT_PREVIEW), QPageLayout::Portrait);

    // Print Setup: Landscape chosen on a window higher than wide, then Portrait
    // on a wide one; each holds whatever the window's shape.
    for (const auto& [orientation, pszButton, window] :
         {std::tuple{QPageLayout::Landscape, "landscape", QSize(400, 700)},
          std::tuple{QPageLayout::Portrait, "portrait", QSize(800, 400)}})
    {
        SCOPED_TRACE(pszButton);
        View().resize(window);
        const QString button = QString::fromUtf8(pszButton);
        ModalDriver setup;
        setup.Then<QPageSetupDialog>(
            [&button](QPageSetupDialog& dialog)
            {
                auto* pButton = dialog.findChild<QRadioButton*>(button);
                ASSERT_NE(pButton, nullptr);
                pButton->click();
                dialog.accept();
            });
        ASSERT_TRUE(Command(ID_FILE_PRINT_SETUP));
        ASSERT_TRUE(setup.AllStepsRan());
        for (const QSize shape : {QSize(800, 400), QSize(400, 700)})
        {
            View().resize(shape);
            EXPECT_EQ(PageOpenedBy<QPrintDialog>(ID_FILE_PRINT), orientation);
            EXPECT_EQ(PageOpenedBy<QPrintPreviewDialog>(ID_FILE_PRINT_PREVIEW), orientation);
        }
    }

    // The page printed to a PDF file is portrait: A4 or Letter, higher than wide.
    View().resize(800, 400);
    const CString path = m_dir.File("portrait.pdf");
    EXPECT_TRUE(PrintToPdfFile(path).empty());
    const auto [dWidth, dHeight] = PdfPageSize(TempDir::Read(path));
    EXPECT_GT(dWidth, 500.0);
    EXPECT_GT(dHeight, dWidth);
}

TEST_F(GraphOutput, PrintToAFileThatCannotBeWrittenSaysSoWithItsReason)
{
    CalculateEverything();
    Show("Scattergram");
    // A name linked to a device that takes no byte, as a full disk; a folder that is not there.
    const CString linkedToFullDevice = m_dir.File("full.pdf");
    ASSERT_EQ(::symlink("/dev/full", linkedToFullDevice.GetString()), 0);
    for (const auto& [path, pszReason] :
         {std::pair{CString("/dev/full"), "Not a regular file"},
          std::pair{linkedToFullDevice, "Not a regular file"},
          std::pair{m_dir.File("missing/graph.pdf"), "No such file or directory"}})
    {
        SCOPED_TRACE(path.str());
        const std::vector<CString> messages = PrintToPdfFile(path);
        ASSERT_EQ(messages.size(), 1u);
        EXPECT_EQ(messages[0], "Error Opening File " + path + "\n" + pszReason);
        EXPECT_EQ(ScriptedInteraction::Installed().Messages().back().nType & MB_ICONMASK, MB_ICONEXCLAMATION);
    }

    // A file that can be written is written whole, without a word.
    const CString path = m_dir.File("graph.pdf");
    EXPECT_TRUE(PrintToPdfFile(path).empty());
    const std::string pdf = TempDir::Read(path);
    EXPECT_EQ(pdf.rfind("%PDF", 0), 0u);
    EXPECT_NE(pdf.find("%%EOF"), std::string::npos);
}

TEST_F(GraphOutput, PrintToAFileOnAFullDiskSaysSoAndLeavesNoCutPage)
{
    CalculateEverything();
    Show("Scattergram");
    const size_t nWholeSize = WholePageSize();
    ASSERT_GT(nWholeSize, 1000u);

    // A regular file on a disk that takes half the page.
    const CString path = m_dir.File("cut.pdf");
    std::vector<CString> messages;
    {
        const FileSizeLimit fullDisk(nWholeSize / 2);
        messages = PrintToPdfFile(path);
    }
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0], "Error Opening File " + path + "\nFile too large");
    EXPECT_FALSE(std::filesystem::exists(path.str()));
}

TEST_F(GraphOutput, NoGraphShownGreysPrintCopyAndSaveAsMetafile)
{
    CalculateEverything();
    const UINT aOutputs[] = {ID_FILE_PRINT, ID_FILE_PRINT_PREVIEW, ID_EDIT_COPY, ID_EDIT_SAVE_METAFILE};
    for (const auto& [pszGraph, bEnabled] :
         {std::pair{"Variogram", true}, std::pair{"None", false}, std::pair{"Scattergram", true}})
    {
        Show(pszGraph);
        for (const UINT nID : aOutputs)
            EXPECT_EQ(Enabled(nID), bEnabled) << pszGraph << " " << nID;
    }
}

TEST_F(GraphOutput, PreviewsPrintButtonTellsAFileItCannotWriteAndWritesNone)
{
    CalculateEverything();
    Show("Scattergram");
    const size_t nWholeSize = WholePageSize();

    // A name linked to a device that takes no byte, a folder that is not
    // there, and a disk that takes half the page.
    const CString linkedToFullDevice = m_dir.File("full.pdf");
    ASSERT_EQ(::symlink("/dev/full", linkedToFullDevice.GetString()), 0);
    const struct
    {
        CString path;
        const char* pszReason;
        size_t nDiskBytes;
    } cases[] = {
        {linkedToFullDevice, "Not a regular file", 0},
        {m_dir.File("missing/graph.pdf"), "No such file or directory", 0},
        {m_dir.File("cut.pdf"), "File too large", nWholeSize / 2},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.path.str());
        std::optional<FileSizeLimit> fullDisk;
        if (c.nDiskBytes > 0)
            fullDisk.emplace(c.nDiskBytes);
        const auto [messages, nPreviewResult] =
            PrintFromPreview([&c](QPrintDialog& dialog) { ChoosePdfFile(dialog, c.path); });
        fullDisk.reset();
        ASSERT_EQ(messages.size(), 1u);
        EXPECT_EQ(messages[0], "Error Opening File " + c.path + "\n" + c.pszReason);
        EXPECT_EQ(ScriptedInteraction::Installed().Messages().back().nType & MB_ICONMASK, MB_ICONEXCLAMATION);
        // The preview closes after a print, as it does after one that succeeds.
        EXPECT_EQ(nPreviewResult, QDialog::Accepted);
        if (c.path != linkedToFullDevice)
        {
            EXPECT_FALSE(std::filesystem::exists(c.path.str()));
        }
    }
    EXPECT_TRUE(std::filesystem::is_symlink(linkedToFullDevice.str()));
}

TEST_F(GraphOutput, PreviewsPrintButtonWritesThePageThatFilePrintWrites)
{
    CalculateEverything();
    Show("Variogram");
    View().resize(800, 400);
    const CString printed = m_dir.File("printed.pdf");
    ASSERT_TRUE(PrintToPdfFile(printed).empty());
    const CString previewed = m_dir.File("previewed.pdf");
    const auto [messages, nPreviewResult] =
        PrintFromPreview([&previewed](QPrintDialog& dialog) { ChoosePdfFile(dialog, previewed); });
    EXPECT_TRUE(messages.empty());
    EXPECT_EQ(nPreviewResult, QDialog::Accepted);
    const std::string printedPdf = TempDir::Read(printed);
    const std::string previewedPdf = TempDir::Read(previewed);
    ASSERT_EQ(previewedPdf.rfind("%PDF", 0), 0u);
    EXPECT_EQ(PdfPageCount(previewedPdf), 1);
    EXPECT_EQ(PdfPageCount(previewedPdf), PdfPageCount(printedPdf));
    EXPECT_EQ(PdfPageSize(previewedPdf), PdfPageSize(printedPdf));
}

TEST_F(GraphOutput, PrintWhereNothingCanBePrintedSaysSoAndTheNextPrintStillChooses)
{
    CalculateEverything();
    Show("Histogram");
    ScriptedInteraction& ui = ScriptedInteraction::Installed();
    for (const auto& c : kNothingPrintable)
    {
        SCOPED_TRACE(c.pszMessage);
        const auto choose = [&c](QPrintDialog& dialog) { ChooseNoPrinter(dialog, c.printer); };
        EXPECT_EQ(Print(choose), std::vector<CString>{c.pszMessage});
        EXPECT_EQ(ui.Messages().back().nType & MB_ICONMASK, MB_ICONEXCLAMATION);
        const auto [messages, nPreviewResult] = PrintFromPreview(choose);
        EXPECT_EQ(messages, std::vector<CString>{c.pszMessage});
        EXPECT_EQ(nPreviewResult, QDialog::Accepted);
    }

    // The printer is not left busy: the next print dialog still chooses where
    // the page goes.
    const CString path = m_dir.File("graph.pdf");
    EXPECT_TRUE(PrintToPdfFile(path).empty());
    EXPECT_EQ(PdfPageCount(TempDir::Read(path)), 1);
}

#include "platform/qt/PrintedPages.h"

#include "platform/core/FileOpen.h"
#include "platform/qt/QtText.h"

#include <QBuffer>
#include <QByteArray>
#include <QPdfWriter>

#include <vector>

bool PrintsToFile(const QPrinter& printer)
{
    return printer.outputFormat() == QPrinter::PdfFormat && !printer.outputFileName().isEmpty();
}

bool PrintPages(QPrinter& printer, const std::function<bool(QPagedPaintDevice&)>& paint, CString& strReason)
{
    strReason.Empty();
    // Qt gives a printer in PDF format without a file where no print queue is
    // installed; its painting fails to begin and leaves the printer busy,
    // refusing the settings of every later print dialog.
    if (!PrintsToFile(printer))
        return printer.outputFormat() == QPrinter::NativeFormat && paint(printer);
    QBuffer pages;
    pages.open(QIODevice::WriteOnly);
    bool bMade = false;
    {
        QPdfWriter writer(&pages);
        writer.setPdfVersion(printer.pdfVersion());
        writer.setPageLayout(printer.pageLayout());
        writer.setResolution(printer.resolution());
        writer.setCreator(printer.creator());
        writer.setTitle(printer.docName());
        bMade = paint(writer);
    }
    if (!bMade)
        return false;
    const QByteArray& bytes = pages.data();
    return WriteFileAtomically(FromQString(printer.outputFileName()),
                               std::vector<unsigned char>(bytes.begin(), bytes.end()), strReason);
}

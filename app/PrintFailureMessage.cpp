#include "app/PrintFailureMessage.h"

#include "data/FileOpenMessage.h"
#include "platform/core/MessageBox.h"
#include "platform/qt/PrintedPages.h"
#include "platform/qt/QtText.h"

namespace
{
void ShowPrintFailure(const QPrinter& printer, const CString& strReason)
{
    if (PrintsToFile(printer))
    {
        ShowErrorOpeningFile(FromQString(printer.outputFileName()), strReason, MB_ICONEXCLAMATION);
        return;
    }
    // Qt leaves the printer without a name only where it found no print queue.
    if (printer.printerName().isEmpty())
    {
        AfxMessageBox("Nothing was printed: no printer is installed and no file was chosen.",
                      MB_OK | MB_ICONEXCLAMATION);
        return;
    }
    // A print queue gives no reason for a job it refused.
    CString strText;
    strText.Format("Printing on %s failed.", FromQString(printer.printerName()).GetString());
    AfxMessageBox(strText, MB_OK | MB_ICONEXCLAMATION);
}
} // namespace

bool PrintPagesOrTell(QPrinter& printer, const std::function<bool(QPagedPaintDevice&)>& paint)
{
    CString strReason;
    if (PrintPages(printer, paint, strReason))
        return true;
    ShowPrintFailure(printer, strReason);
    return false;
}

#pragma once
// Pages painted onto the printer the user chose. The printer writes a PDF file
// without telling of a failed write (a full disk), so such pages are made in
// memory, on the printer's page and at its resolution, and the file is then
// written as the program writes every file: whole, or not at all and said so.

#include "platform/core/CString.h"

#include <QPagedPaintDevice>
#include <QPrinter>

#include <functional>

// True when the printer writes a PDF file rather than to a print queue.
bool PrintsToFile(const QPrinter& printer);

// Paints the pages with paint, which returns false when it could not; false
// when a page could not be painted or the file not written, with the system's
// reason in strReason when it gives one. A printer with neither a print queue
// nor a file is not painted on: nothing can be printed there.
bool PrintPages(QPrinter& printer, const std::function<bool(QPagedPaintDevice&)>& paint, CString& strReason);

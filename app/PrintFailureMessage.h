#pragma once
// Printing that tells its failures: what File > Print, the print preview and
// the Statistics Dialog say when their pages could not be printed.

#include <QPagedPaintDevice>
#include <QPrinter>

#include <functional>

// Prints the pages as PrintPages does; when they could not be printed, tells
// the user why: a PDF file that could not be written with the file message and
// its reason, a printer by its name. False then.
bool PrintPagesOrTell(QPrinter& printer, const std::function<bool(QPagedPaintDevice&)>& paint);

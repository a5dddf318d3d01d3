#pragma once
// How a report text falls into printed pages: lines end at CR LF, CR or LF
// alike, and a page takes as many lines as fit below its top, each one line
// height further down.

#include "platform/core/CString.h"

#include <vector>

// The lines of the text without their line ends; a line end at the very end
// starts no further line, and an empty text has no line.
std::vector<CString> SplitReportLines(const CString& strText);

// The lines of each page. Line n of a page has its bottom at (n + 1) x
// nLineHeight and lies on the page while that stays within nPageHeight; a page
// holds at least one line, however small. An empty text is one empty page.
std::vector<std::vector<CString>> PaginateReport(const CString& strText, int nLineHeight, int nPageHeight);

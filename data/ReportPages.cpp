#include "data/ReportPages.h"

#include <algorithm>

std::vector<CString> SplitReportLines(const CString& strText)
{
    std::vector<CString> aLines;
    const std::string& text = strText.str();
    size_t nStart = 0;
    while (nStart < text.size())
    {
        const size_t nEnd = text.find_first_of("\r\n", nStart);
        if (nEnd == std::string::npos)
        {
            aLines.emplace_back(text.substr(nStart));
            break;
        }
        aLines.emplace_back(text.substr(nStart, nEnd - nStart));
        nStart = nEnd + 1;
        if (text[nEnd] == '\r' && nStart < text.size() && text[nStart] == '\n')
            ++nStart;
    }
    return aLines;
}

std::vector<std::vector<CString>> PaginateReport(const CString& strText, int nLineHeight, int nPageHeight)
{
    const std::vector<CString> aLines = SplitReportLines(strText);
    const size_t nPerPage =
        nLineHeight > 0 ? static_cast<size_t>(std::max(1, nPageHeight / nLineHeight)) : aLines.size() + 1;
    std::vector<std::vector<CString>> aPages(1);
    for (const CString& strLine : aLines)
    {
        if (aPages.back().size() == nPerPage)
            aPages.emplace_back();
        aPages.back().push_back(strLine);
    }
    return aPages;
}

#include "platform/core/FileFilter.h"

namespace
{
std::vector<CString> SplitPatterns(const CString& strPatterns)
{
    std::vector<CString> aPatterns;
    int nStart = 0;
    for (CString strPattern = strPatterns.Tokenize(";", nStart); nStart >= 0;
         strPattern = strPatterns.Tokenize(";", nStart))
    {
        strPattern.Trim();
        if (!strPattern.IsEmpty())
            aPatterns.push_back(strPattern);
    }
    return aPatterns;
}
} // namespace

std::vector<FileFilter> ParseFileFilter(const CString& strFilter)
{
    std::vector<FileFilter> aFilters;
    int nPos = 0;
    while (nPos < strFilter.GetLength())
    {
        const int nBar = strFilter.Find('|', nPos);
        if (nBar < 0)
            break;
        const CString strDescription = strFilter.Mid(nPos, nBar - nPos);
        if (strDescription.IsEmpty())
            break;
        int nEnd = strFilter.Find('|', nBar + 1);
        if (nEnd < 0)
            nEnd = strFilter.GetLength();
        std::vector<CString> aPatterns = SplitPatterns(strFilter.Mid(nBar + 1, nEnd - nBar - 1));
        if (!aPatterns.empty())
            aFilters.push_back({strDescription, std::move(aPatterns)});
        nPos = nEnd + 1;
    }
    return aFilters;
}

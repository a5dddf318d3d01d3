#pragma once
// The framework's list of recently used files, most recent first, kept in the
// settings store (section "Recent File List", entries "File1", "File2", ...).

#include "platform/core/CString.h"

#include <vector>

class CRecentFileList
{
public:
    explicit CRecentFileList(int nSize, const char* pszSection = "Recent File List",
                             const char* pszEntryFormat = "File%d");

    // Puts the path first; a path already listed moves there, the oldest drops out.
    void Add(const CString& strPathName);
    void Remove(int nIndex);
    // Takes out the entry of this path, wherever the list holds it now.
    void Remove(const CString& strPathName);
    int GetSize() const { return static_cast<int>(m_astrNames.size()); }
    int GetMaxSize() const { return m_nSize; }
    const CString& operator[](int nIndex) const { return m_astrNames.at(static_cast<size_t>(nIndex)); }

    // The menu text of an entry: "&1 ", the file's name, then its folder in
    // parentheses, "&1 demo.vtd  (/home/ann/projects)".
    CString GetMenuText(int nIndex) const;

    void ReadList();
    void WriteList() const;

private:
    std::vector<CString> m_astrNames;
    int m_nSize;
    CString m_strSection;
    CString m_strEntryFormat;
};

#pragma once
// What a reader of a text file leaves out because a number it cannot do
// without is not a finite number (a contour with such a vertex, a block with
// such a local mean): counted as the file is read and told once when it is
// done, naming the file and the first such line so that the user finds it in
// an editor. A message per line could bury the user under a long file.

#include "platform/core/CString.h"
#include "platform/core/Types.h"

class LeftOutLines
{
public:
    // pszNumber says which number was unreadable ("a vertex"), pszLeftOut
    // what the count counts ("Contours").
    LeftOutLines(const CString& strFileName, const char* pszNumber, const char* pszLeftOut);

    // One thing left out for the number on the file's 1-based line nLine.
    void Add(LONG nLine);

    // One message when anything was left out; nothing otherwise.
    void Tell() const;

private:
    CString m_strFileName;
    const char* m_pszNumber;
    const char* m_pszLeftOut;
    LONG m_nCount = 0;
    LONG m_nFirstLine = 0;
};

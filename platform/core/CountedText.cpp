#include "platform/core/CountedText.h"

#include "platform/core/GroupedNumber.h"

CString CountedText(long long nCount, const char* pszThing)
{
    CString strText = GroupedNumber(nCount);
    strText.AppendFormat(" %s%s", pszThing, nCount == 1 ? "" : "s");
    return strText;
}

CString NoneOfText(long long nCount, const char* pszThing, const char* pszDone)
{
    CString strText;
    if (nCount == 1)
        strText.Format("the %s was not %s", pszThing, pszDone);
    else
        strText.Format("none of the %s %ss was %s", GroupedNumber(nCount).GetString(), pszThing, pszDone);
    return strText;
}

#include "platform/core/CountedText.h"

#include "platform/core/GroupedNumber.h"

CString CountedText(long long nCount, const char* pszThing)
{
    CString strText = GroupedNumber(nCount);
    strText.AppendFormat(" %s%s", pszThing, nCount == 1 ? "" : "s");
    return strText;
}

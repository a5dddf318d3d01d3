#pragma once
// A count with the thing counted, as a sentence names it: "1 realization",
// "65,856 nodes".

#include "platform/core/CString.h"

// pszThing is the singular; the plural adds an "s".
CString CountedText(long long nCount, const char* pszThing);

// What a run that did nothing to any of its things did: "the block was not
// kriged" for one, "none of the 1,440 blocks was kriged" for more.
CString NoneOfText(long long nCount, const char* pszThing, const char* pszDone);

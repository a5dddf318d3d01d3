#pragma once
// A count with the thing counted, as a sentence names it: "1 realization",
// "65,856 nodes".

#include "platform/core/CString.h"

// pszThing is the singular; the plural adds an "s".
CString CountedText(long long nCount, const char* pszThing);

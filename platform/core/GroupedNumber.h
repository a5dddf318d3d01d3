#pragma once
// A count as a sentence shows it to the user: its digits in groups of three,
// separated by commas ("65,856").

#include "platform/core/CString.h"

CString GroupedNumber(long long nValue);

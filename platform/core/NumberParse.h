#pragma once
// The number parsers every reader shares. Numbers in text are always "C"
// locale. Text that is not a finite number in range ("nan", "inf", 1e400, an
// integer beyond 32 bits) is unreadable: the parser returns false and the
// caller uses the missing value of its field.

#include "platform/core/Types.h"

#include <string_view>

// Leading blanks are skipped and the longest number at the start is taken;
// what follows it is ignored, as a scanf conversion does.
bool ScanDoublePrefix(std::string_view text, double& value);
bool ScanLongPrefix(std::string_view text, LONG& value);

// Whether the text holds nothing but blanks.
bool IsBlankText(std::string_view text);

// The whole text, blanks around it allowed, must be one number.
bool ParseDouble(std::string_view text, double& value);
bool ParseLong(std::string_view text, LONG& value);

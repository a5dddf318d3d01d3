#include "platform/core/GroupedNumber.h"

#include <string>

CString GroupedNumber(long long nValue)
{
    const std::string digits = std::to_string(nValue);
    const size_t nFirstDigit = nValue < 0 ? 1 : 0;
    std::string text = digits.substr(0, nFirstDigit);
    for (size_t i = nFirstDigit; i < digits.size(); ++i)
    {
        if (i > nFirstDigit && (digits.size() - i) % 3 == 0)
            text += ',';
        text += digits[i];
    }
    return CString(text);
}

#include "platform/core/NumberParse.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>

namespace
{
bool IsBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\f' || c == '\v';
}

std::string_view SkipBlanks(std::string_view text)
{
    size_t i = 0;
    while (i < text.size() && IsBlank(text[i]))
        ++i;
    return text.substr(i);
}

// from_chars takes no leading '+'; a scanf conversion does.
std::string_view DropPlus(std::string_view text, bool& negativeAfterPlus)
{
    negativeAfterPlus = false;
    if (!text.empty() && text.front() == '+')
    {
        text.remove_prefix(1);
        negativeAfterPlus = !text.empty() && text.front() == '-';
    }
    return text;
}

// Skips leading blanks and an optional '+', then lets parse read the number;
// consumed counts every character taken.
template <class T, class Parse>
bool ScanNumber(std::string_view text, T& value, size_t& consumed, Parse parse)
{
    const std::string_view rest = SkipBlanks(text);
    bool doubleSign = false;
    const std::string_view digits = DropPlus(rest, doubleSign);
    if (doubleSign)
        return false;
    T parsed{};
    const char* end = nullptr;
    if (!parse(digits, parsed, end))
        return false;
    value = parsed;
    consumed = (text.size() - digits.size()) + static_cast<size_t>(end - digits.data());
    return true;
}

bool ScanDouble(std::string_view text, double& value, size_t& consumed)
{
    return ScanNumber(text, value, consumed,
                      [](std::string_view digits, double& parsed, const char*& end)
                      {
                          const auto result = std::from_chars(digits.data(), digits.data() + digits.size(),
                                                              parsed, std::chars_format::general);
                          end = result.ptr;
                          return result.ec == std::errc() && std::isfinite(parsed);
                      });
}

bool ScanLong(std::string_view text, LONG& value, size_t& consumed)
{
    return ScanNumber(text, value, consumed,
                      [](std::string_view digits, LONG& parsed, const char*& end)
                      {
                          std::int64_t wide = 0;
                          const auto result =
                              std::from_chars(digits.data(), digits.data() + digits.size(), wide);
                          end = result.ptr;
                          if (result.ec != std::errc() || wide < std::numeric_limits<LONG>::min() ||
                              wide > std::numeric_limits<LONG>::max())
                              return false;
                          parsed = static_cast<LONG>(wide);
                          return true;
                      });
}

// The whole text is one number, blanks around it allowed; value changes only then.
template <class T>
bool ParseWhole(std::string_view text, T& value, bool (*scan)(std::string_view, T&, size_t&))
{
    size_t consumed = 0;
    T parsed{};
    if (!scan(text, parsed, consumed) || !IsBlankText(text.substr(consumed)))
        return false;
    value = parsed;
    return true;
}
} // namespace

bool IsBlankText(std::string_view text)
{
    return SkipBlanks(text).empty();
}

bool ScanDoublePrefix(std::string_view text, double& value)
{
    size_t consumed = 0;
    return ScanDouble(text, value, consumed);
}

bool ScanLongPrefix(std::string_view text, LONG& value)
{
    size_t consumed = 0;
    return ScanLong(text, value, consumed);
}

bool ParseDouble(std::string_view text, double& value)
{
    return ParseWhole(text, value, ScanDouble);
}

bool ParseLong(std::string_view text, LONG& value)
{
    return ParseWhole(text, value, ScanLong);
}

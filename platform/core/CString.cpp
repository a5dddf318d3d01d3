#include "platform/core/CString.h"

#include "platform/core/Exceptions.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstring>
#include <strings.h>
#include <vector>

namespace
{
bool IsSpace(char ch)
{
    return std::isspace(static_cast<unsigned char>(ch)) != 0;
}

int Clamp(int value, int low, int high)
{
    return std::max(low, std::min(value, high));
}
} // namespace

char CString::GetAt(int nIndex) const
{
    if (nIndex < 0 || nIndex >= GetLength())
        throw CInvalidArgException();
    return m_str[static_cast<size_t>(nIndex)];
}

void CString::SetAt(int nIndex, char ch)
{
    if (nIndex < 0 || nIndex >= GetLength())
        throw CInvalidArgException();
    m_str[static_cast<size_t>(nIndex)] = ch;
}

void CString::FormatV(const char* pszFormat, va_list args)
{
    va_list copy;
    va_copy(copy, args);
    const int needed = std::vsnprintf(nullptr, 0, pszFormat, copy);
    va_end(copy);
    if (needed < 0)
    {
        m_str.clear();
        return;
    }
    std::vector<char> buffer(static_cast<size_t>(needed) + 1);
    std::vsnprintf(buffer.data(), buffer.size(), pszFormat, args);
    m_str.assign(buffer.data(), static_cast<size_t>(needed));
}

void CString::Format(const char* pszFormat, ...)
{
    va_list args;
    va_start(args, pszFormat);
    FormatV(pszFormat, args);
    va_end(args);
}

void CString::AppendFormat(const char* pszFormat, ...)
{
    CString tail;
    va_list args;
    va_start(args, pszFormat);
    tail.FormatV(pszFormat, args);
    va_end(args);
    m_str += tail.m_str;
}

CString CString::Left(int nCount) const
{
    return CString(m_str.substr(0, static_cast<size_t>(Clamp(nCount, 0, GetLength()))));
}

CString CString::Right(int nCount) const
{
    const int n = Clamp(nCount, 0, GetLength());
    return CString(m_str.substr(static_cast<size_t>(GetLength() - n)));
}

CString CString::Mid(int nFirst) const
{
    return Mid(nFirst, GetLength());
}

CString CString::Mid(int nFirst, int nCount) const
{
    const int first = Clamp(nFirst, 0, GetLength());
    const int count = Clamp(nCount, 0, GetLength() - first);
    return CString(m_str.substr(static_cast<size_t>(first), static_cast<size_t>(count)));
}

int CString::Find(char ch, int nStart) const
{
    if (nStart < 0 || nStart > GetLength())
        return -1;
    const auto pos = m_str.find(ch, static_cast<size_t>(nStart));
    return pos == std::string::npos ? -1 : static_cast<int>(pos);
}

int CString::Find(const char* pszSub, int nStart) const
{
    if (!pszSub || nStart < 0 || nStart > GetLength())
        return -1;
    const auto pos = m_str.find(pszSub, static_cast<size_t>(nStart));
    return pos == std::string::npos ? -1 : static_cast<int>(pos);
}

int CString::ReverseFind(char ch) const
{
    const auto pos = m_str.rfind(ch);
    return pos == std::string::npos ? -1 : static_cast<int>(pos);
}

int CString::FindOneOf(const char* pszCharSet) const
{
    if (!pszCharSet)
        return -1;
    const auto pos = m_str.find_first_of(pszCharSet);
    return pos == std::string::npos ? -1 : static_cast<int>(pos);
}

CString& CString::MakeUpper()
{
    std::transform(m_str.begin(), m_str.end(), m_str.begin(),
                   [](char c) { return static_cast<char>(std::toupper(static_cast<unsigned char>(c))); });
    return *this;
}

CString& CString::MakeLower()
{
    std::transform(m_str.begin(), m_str.end(), m_str.begin(),
                   [](char c) { return static_cast<char>(std::tolower(static_cast<unsigned char>(c))); });
    return *this;
}

CString& CString::Trim()
{
    return TrimRight().TrimLeft();
}

CString& CString::TrimLeft()
{
    const auto it = std::find_if(m_str.begin(), m_str.end(), [](char c) { return !IsSpace(c); });
    m_str.erase(m_str.begin(), it);
    return *this;
}

CString& CString::TrimRight()
{
    while (!m_str.empty() && IsSpace(m_str.back()))
        m_str.pop_back();
    return *this;
}

CString& CString::Trim(const char* pszTargets)
{
    return TrimRight(pszTargets).TrimLeft(pszTargets);
}

CString& CString::TrimLeft(const char* pszTargets)
{
    const auto pos = m_str.find_first_not_of(pszTargets ? pszTargets : "");
    m_str.erase(0, pos == std::string::npos ? m_str.size() : pos);
    return *this;
}

CString& CString::TrimRight(const char* pszTargets)
{
    const auto pos = m_str.find_last_not_of(pszTargets ? pszTargets : "");
    m_str.erase(pos == std::string::npos ? 0 : pos + 1);
    return *this;
}

int CString::Replace(const char* pszOld, const char* pszNew)
{
    if (!pszOld || !*pszOld)
        return 0;
    const std::string oldText(pszOld);
    const std::string newText(pszNew ? pszNew : "");
    int count = 0;
    size_t pos = 0;
    while ((pos = m_str.find(oldText, pos)) != std::string::npos)
    {
        m_str.replace(pos, oldText.size(), newText);
        pos += newText.size();
        ++count;
    }
    return count;
}

int CString::Replace(char chOld, char chNew)
{
    int count = 0;
    for (char& c : m_str)
        if (c == chOld)
        {
            c = chNew;
            ++count;
        }
    return count;
}

int CString::Remove(char ch)
{
    const auto before = m_str.size();
    m_str.erase(std::remove(m_str.begin(), m_str.end(), ch), m_str.end());
    return static_cast<int>(before - m_str.size());
}

int CString::Insert(int nIndex, const char* psz)
{
    const int at = Clamp(nIndex, 0, GetLength());
    m_str.insert(static_cast<size_t>(at), psz ? psz : "");
    return GetLength();
}

int CString::Delete(int nIndex, int nCount)
{
    const int at = Clamp(nIndex, 0, GetLength());
    const int count = Clamp(nCount, 0, GetLength() - at);
    m_str.erase(static_cast<size_t>(at), static_cast<size_t>(count));
    return GetLength();
}

int CString::Compare(const char* psz) const
{
    const int r = std::strcmp(m_str.c_str(), psz ? psz : "");
    return r < 0 ? -1 : (r > 0 ? 1 : 0);
}

int CString::CompareNoCase(const char* psz) const
{
    const int r = strcasecmp(m_str.c_str(), psz ? psz : "");
    return r < 0 ? -1 : (r > 0 ? 1 : 0);
}

CString CString::Tokenize(const char* pszTokens, int& iStart) const
{
    if (iStart < 0 || iStart >= GetLength())
    {
        iStart = -1;
        return CString();
    }
    const std::string delims(pszTokens ? pszTokens : "");
    const auto begin = m_str.find_first_not_of(delims, static_cast<size_t>(iStart));
    if (begin == std::string::npos)
    {
        iStart = -1;
        return CString();
    }
    auto end = m_str.find_first_of(delims, begin);
    if (end == std::string::npos)
        end = m_str.size();
    iStart = static_cast<int>(std::min(end + 1, m_str.size()));
    return CString(m_str.substr(begin, end - begin));
}

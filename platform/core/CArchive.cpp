#include "platform/core/CArchive.h"

#include <bit>
#include <cstring>

CArchive::CArchive(std::vector<BYTE>& buffer) : m_mode(store), m_pOut(&buffer) {}

CArchive::CArchive(const BYTE* data, size_t size) : m_mode(load), m_pIn(data), m_nSize(data ? size : 0) {}

void CArchive::ToLittleEndian(const void* pFrom, void* pTo, size_t nSize)
{
    if constexpr (std::endian::native == std::endian::little)
    {
        std::memcpy(pTo, pFrom, nSize);
    }
    else
    {
        const auto* from = static_cast<const BYTE*>(pFrom);
        auto* to = static_cast<BYTE*>(pTo);
        for (size_t i = 0; i < nSize; ++i)
            to[i] = from[nSize - 1 - i];
    }
}

void CArchive::RequireStoring() const
{
    if (!IsStoring())
        throw CArchiveException(CArchiveException::readOnly, m_strFileName);
}

void CArchive::RequireLoading() const
{
    if (!IsLoading())
        throw CArchiveException(CArchiveException::writeOnly, m_strFileName);
}

void CArchive::Write(const void* pBuffer, size_t nCount)
{
    RequireStoring();
    if (nCount == 0)
        return;
    const auto* bytes = static_cast<const BYTE*>(pBuffer);
    m_pOut->insert(m_pOut->end(), bytes, bytes + nCount);
}

void CArchive::Read(void* pBuffer, size_t nCount)
{
    RequireLoading();
    if (nCount > BytesLeft())
        throw CArchiveException(CArchiveException::endOfFile, m_strFileName);
    if (nCount == 0)
        return;
    std::memcpy(pBuffer, m_pIn + m_nPosition, nCount);
    m_nPosition += nCount;
}

void CArchive::WriteCount(size_t nCount)
{
    if (nCount < 0xFFFF)
    {
        *this << static_cast<WORD>(nCount);
        return;
    }
    if (nCount > 0xFFFFFFFFu)
        throw CArchiveException(CArchiveException::genericException, m_strFileName);
    *this << static_cast<WORD>(0xFFFF) << static_cast<DWORD>(nCount);
}

size_t CArchive::ReadCount(size_t nMinBytesPerElement)
{
    WORD shortCount = 0;
    *this >> shortCount;
    std::uint64_t count = shortCount;
    if (shortCount == 0xFFFF)
    {
        DWORD longCount = 0;
        *this >> longCount;
        count = longCount;
    }
    CheckCount(count, nMinBytesPerElement);
    return static_cast<size_t>(count);
}

void CArchive::CheckCount(std::uint64_t nCount, size_t nMinBytesPerElement) const
{
    if (IsLoading() && nCount * nMinBytesPerElement > BytesLeft())
        throw CArchiveException(CArchiveException::badIndex, m_strFileName);
}

void CArchive::WriteIntCount(INT_PTR nCount)
{
    if (nCount < 0 || nCount > 0x7FFFFFFF)
        throw CArchiveException(CArchiveException::genericException, m_strFileName);
    *this << static_cast<int>(nCount);
}

size_t CArchive::ReadIntCount(size_t nMinBytesPerElement)
{
    int count = 0;
    *this >> count;
    CheckIntCount(count, nMinBytesPerElement);
    return static_cast<size_t>(count);
}

void CArchive::CheckIntCount(std::int64_t nCount, size_t nMinBytesPerElement) const
{
    if (nCount < 0)
        throw CArchiveException(CArchiveException::badIndex, m_strFileName);
    CheckCount(static_cast<std::uint64_t>(nCount), nMinBytesPerElement);
}

void CArchive::CheckLoadedRecord(bool bHoldsTogether) const
{
    if (!bHoldsTogether)
        throw CArchiveException(CArchiveException::badIndex, m_strFileName);
}

CArchive& CArchive::operator<<(const CString& value)
{
    const size_t length = static_cast<size_t>(value.GetLength());
    if (length < 0xFF)
    {
        *this << static_cast<BYTE>(length);
    }
    else if (length < 0xFFFE)
    {
        *this << static_cast<BYTE>(0xFF) << static_cast<WORD>(length);
    }
    else
    {
        if (length > 0xFFFFFFFEu)
            throw CArchiveException(CArchiveException::genericException, m_strFileName);
        *this << static_cast<BYTE>(0xFF) << static_cast<WORD>(0xFFFF) << static_cast<DWORD>(length);
    }
    Write(value.GetString(), length);
    return *this;
}

CArchive& CArchive::operator>>(CString& value)
{
    BYTE byteLength = 0;
    *this >> byteLength;
    std::uint64_t length = byteLength;
    if (byteLength == 0xFF)
    {
        WORD wordLength = 0;
        *this >> wordLength;
        length = wordLength;
        if (wordLength == 0xFFFE) // a wide-character string, which this program never writes
            throw CArchiveException(CArchiveException::badSchema, m_strFileName);
        if (wordLength == 0xFFFF)
        {
            DWORD dwordLength = 0;
            *this >> dwordLength;
            if (dwordLength == 0xFFFFFFFFu)
                throw CArchiveException(CArchiveException::badSchema, m_strFileName);
            length = dwordLength;
        }
    }
    CheckCount(length, 1);
    std::string text(static_cast<size_t>(length), '\0');
    Read(text.data(), text.size());
    value = CString(std::move(text));
    return *this;
}

CArchive& CArchive::operator>>(bool& value)
{
    BYTE byte = 0;
    *this >> byte;
    value = byte != 0;
    return *this;
}

CArchive& CArchive::operator<<(const LOGFONT& font)
{
    *this << font.lfHeight << font.lfWidth << font.lfEscapement << font.lfOrientation << font.lfWeight;
    *this << font.lfItalic << font.lfUnderline << font.lfStrikeOut << font.lfCharSet << font.lfOutPrecision
          << font.lfClipPrecision << font.lfQuality << font.lfPitchAndFamily;
    Write(font.lfFaceName, sizeof(font.lfFaceName));
    return *this;
}

CArchive& CArchive::operator>>(LOGFONT& font)
{
    *this >> font.lfHeight >> font.lfWidth >> font.lfEscapement >> font.lfOrientation >> font.lfWeight;
    *this >> font.lfItalic >> font.lfUnderline >> font.lfStrikeOut >> font.lfCharSet >> font.lfOutPrecision >>
        font.lfClipPrecision >> font.lfQuality >> font.lfPitchAndFamily;
    Read(font.lfFaceName, sizeof(font.lfFaceName));
    return *this;
}

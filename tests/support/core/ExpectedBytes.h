#pragma once
// Builds the bytes a test expects an archive to hold, written out by hand from
// the little-endian layout rather than through CArchive, so that a fault in the
// archive cannot hide itself in the expectation.

#include "platform/core/Types.h"

#include <bit>
#include <cstdint>
#include <string>
#include <vector>

class ExpectedBytes
{
public:
    ExpectedBytes& Word(std::uint16_t value) { return Unsigned(value, 2); }
    ExpectedBytes& Int32(std::int32_t value) { return Unsigned(static_cast<std::uint32_t>(value), 4); }
    ExpectedBytes& Dword(std::uint32_t value) { return Unsigned(value, 4); }
    ExpectedBytes& Double(double value) { return Unsigned(std::bit_cast<std::uint64_t>(value), 8); }
    // A text below 255 characters: its length in one byte, then the characters.
    ExpectedBytes& ShortString(const std::string& text)
    {
        m_bytes.push_back(static_cast<BYTE>(text.size()));
        m_bytes.insert(m_bytes.end(), text.begin(), text.end());
        return *this;
    }
    ExpectedBytes& Append(const ExpectedBytes& other)
    {
        m_bytes.insert(m_bytes.end(), other.m_bytes.begin(), other.m_bytes.end());
        return *this;
    }
    const std::vector<BYTE>& Bytes() const { return m_bytes; }
    size_t Size() const { return m_bytes.size(); }

private:
    ExpectedBytes& Unsigned(std::uint64_t value, int nBytes)
    {
        for (int i = 0; i < nBytes; ++i)
            m_bytes.push_back(static_cast<BYTE>((value >> (8 * i)) & 0xFF));
        return *this;
    }

    std::vector<BYTE> m_bytes;
};

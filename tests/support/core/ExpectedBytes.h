#pragma once
// Builds the bytes a record's archive should hold, little-endian, without going
// through CArchive, so that archive tests compare against an independent image.

#include "platform/core/Types.h"

#include <bit>
#include <cstdint>
#include <string>
#include <vector>

class ExpectedBytes
{
public:
    ExpectedBytes& Byte(std::uint8_t value) { return Unsigned(value, 1); }
    ExpectedBytes& Word(std::uint16_t value) { return Unsigned(value, 2); }
    ExpectedBytes& Int(std::int32_t value) { return Unsigned(static_cast<std::uint32_t>(value), 4); }
    ExpectedBytes& Dword(std::uint32_t value) { return Unsigned(value, 4); }
    ExpectedBytes& Double(double value) { return Unsigned(std::bit_cast<std::uint64_t>(value), 8); }
    // A text below 255 characters: its length in one byte, then the characters.
    ExpectedBytes& ShortString(const std::string& text)
    {
        Byte(static_cast<std::uint8_t>(text.size()));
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

#pragma once
// A checksum of a bench's output file (FNV-1a, 64 bits): it stays the same for
// the same output whatever the speed, so that a faster build shows at a glance
// that it writes the same bytes.

#include <cstdint>
#include <string>

inline std::uint64_t Checksum(const std::string& bytes)
{
    std::uint64_t hash = 1469598103934665603ULL;
    for (unsigned char c : bytes)
        hash = (hash ^ c) * 1099511628211ULL;
    return hash;
}

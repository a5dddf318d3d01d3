#include "simulation/RealizationRows.h"

#include "platform/core/NumberParse.h"

#include <algorithm>
#include <cerrno>
#include <string>
#include <string_view>
#include <sys/stat.h>
#include <unistd.h>

namespace
{
// The bytes [nStart, nEnd) of the file, or to its end; false when the file
// cannot be read or holds fewer bytes.
bool ReadBytes(int fd, std::uint64_t nStart, std::uint64_t nEnd, std::string& bytes)
{
    if (nEnd == kToFileEnd)
    {
        struct stat info
        {
        };
        if (::fstat(fd, &info) != 0 || info.st_size < 0)
            return false;
        nEnd = static_cast<std::uint64_t>(info.st_size);
    }
    if (nEnd < nStart)
        return false;
    bytes.resize(static_cast<std::size_t>(nEnd - nStart));
    for (std::size_t nDone = 0; nDone < bytes.size();)
    {
        const ssize_t nRead =
            ::pread(fd, bytes.data() + nDone, bytes.size() - nDone, static_cast<off_t>(nStart + nDone));
        if (nRead < 0 && errno == EINTR)
            continue;
        if (nRead <= 0)
            return false;
        nDone += static_cast<std::size_t>(nRead);
    }
    return true;
}

// The next cell of the row from pos, up to the comma or the row's end.
std::string_view NextCell(std::string_view row, std::size_t& pos)
{
    const std::size_t nComma = std::min(row.find(',', pos), row.size());
    const std::string_view cell = row.substr(std::min(pos, row.size()), nComma - std::min(pos, row.size()));
    pos = nComma + 1;
    return cell;
}
} // namespace

std::size_t MergeChunkRows(long nRealizations)
{
    constexpr std::size_t kChunkValues = 65536;
    const auto nFiles = static_cast<std::size_t>(std::max(nRealizations, 1L));
    return std::clamp<std::size_t>(kChunkValues / nFiles, 16, 4096);
}

bool ReadRealizationRows(int fd, std::uint64_t nStart, std::uint64_t nEnd, std::span<const BlockIndex> blocks,
                         double* pdValues, std::size_t nStride)
{
    thread_local std::string bytes;
    if (!ReadBytes(fd, nStart, nEnd, bytes))
        return false;
    const std::string_view text(bytes);
    std::size_t nRowStart = 0;
    for (std::size_t n = 0; n < blocks.size(); ++n)
    {
        if (nRowStart >= text.size())
            return false;
        const std::size_t nRowEnd = std::min(text.find('\n', nRowStart), text.size());
        const std::string_view row = text.substr(nRowStart, nRowEnd - nRowStart);
        nRowStart = nRowEnd + 1;
        std::size_t pos = 0;
        LONG index[3];
        for (LONG& nIndex : index)
            if (!ParseLong(NextCell(row, pos), nIndex))
                return false;
        // Rows are matched by their block, not by their place alone.
        if (index[0] != blocks[n].i || index[1] != blocks[n].j || index[2] != blocks[n].k)
            return false;
        if (!ParseDouble(NextCell(row, pos), pdValues[n * nStride]))
            return false;
    }
    return true;
}

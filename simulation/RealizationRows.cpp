#include "simulation/RealizationRows.h"

#include "platform/core/NumberParse.h"

#include <algorithm>
#include <cstdio>
#include <memory>
#include <string>
#include <string_view>

namespace
{
struct CloseFile
{
    void operator()(std::FILE* pFile) const { std::fclose(pFile); }
};

// The bytes [nStart, nEnd) of the file, or to its end; false when the file
// cannot be opened or holds fewer bytes.
bool ReadBytes(const std::filesystem::path& file, std::uint64_t nStart, std::uint64_t nEnd,
               std::string& bytes)
{
    const std::unique_ptr<std::FILE, CloseFile> pFile(std::fopen(file.c_str(), "rb"));
    if (!pFile)
        return false;
    if (nEnd == kToFileEnd)
    {
        if (fseeko(pFile.get(), 0, SEEK_END) != 0)
            return false;
        const off_t nSize = ftello(pFile.get());
        if (nSize < 0 || static_cast<std::uint64_t>(nSize) < nStart)
            return false;
        nEnd = static_cast<std::uint64_t>(nSize);
    }
    if (nEnd < nStart || fseeko(pFile.get(), static_cast<off_t>(nStart), SEEK_SET) != 0)
        return false;
    bytes.resize(static_cast<std::size_t>(nEnd - nStart));
    return std::fread(bytes.data(), 1, bytes.size(), pFile.get()) == bytes.size();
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

bool ReadRealizationRows(const std::filesystem::path& file, std::uint64_t nStart, std::uint64_t nEnd,
                         std::span<const BlockIndex> blocks, double* pdValues, std::size_t nStride)
{
    thread_local std::string bytes;
    if (!ReadBytes(file, nStart, nEnd, bytes))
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

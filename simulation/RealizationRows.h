#pragma once
// The rows of the realizations' temporary files, read back in chunks so that
// the merge reads several chunks side by side: a realization's writer notes
// where each chunk of rows starts in its file, and a chunk of every file is
// then read on its own, at its offset, so that readers of one file share no
// position in it.

#include "platform/core/Types.h"

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <limits>
#include <span>
#include <vector>

// A realization's temporary file, open as fd, and the byte offsets of its
// chunks of rows. The messages name it by path: for an unnamed file, the path
// it would have had in the working directory.
struct RealizationRowFile
{
    int fd = -1;
    std::filesystem::path path;
    std::vector<std::uint64_t> chunkStarts;
};

// The 0-based indices of a block, as a realization's rows carry them.
struct BlockIndex
{
    LONG i = 0;
    LONG j = 0;
    LONG k = 0;
};

inline constexpr std::uint64_t kToFileEnd = std::numeric_limits<std::uint64_t>::max();

// Rows per chunk for a run of nRealizations: a chunk of every file holds about
// 64k values, so that the chunks waiting to be written stay small.
std::size_t MergeChunkRows(long nRealizations);

// The values of the rows of blocks read from the bytes [nStart, nEnd)
// of the file open as fd (nEnd kToFileEnd for the last chunk), row n's into
// pdValues[n * nStride]; false when the file cannot be read or a row is not of
// its block.
bool ReadRealizationRows(int fd, std::uint64_t nStart, std::uint64_t nEnd, std::span<const BlockIndex> blocks,
                         double* pdValues, std::size_t nStride);

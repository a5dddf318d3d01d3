#pragma once
// Reads a placeable Windows metafile back into its records, checking on the way
// what every reader relies on: the key and checksum of the placeable header,
// the metafile header's total size and largest record, record sizes that add up
// to the file, and the end record last.

#include <cstdint>
#include <string>
#include <vector>

struct WmfRecord
{
    std::uint16_t wFunction = 0;
    std::vector<std::uint16_t> aParams;

    std::int16_t Param(size_t i) const { return static_cast<std::int16_t>(aParams.at(i)); }
};

struct WmfFile
{
    std::string strError;              // empty when the file is well formed
    std::int16_t aBoundingBox[4] = {}; // left, top, right, bottom
    std::uint16_t nInch = 0;
    std::uint16_t nObjects = 0;
    std::vector<WmfRecord> aRecords; // without the end record

    std::vector<WmfRecord> OfFunction(std::uint16_t wFunction) const
    {
        std::vector<WmfRecord> found;
        for (const WmfRecord& record : aRecords)
            if (record.wFunction == wFunction)
                found.push_back(record);
        return found;
    }
};

inline WmfFile ReadWmf(const std::vector<unsigned char>& bytes)
{
    WmfFile file;
    if (bytes.size() % 2 != 0 || bytes.size() < 2 * (11 + 9 + 3))
    {
        file.strError = "too short or odd";
        return file;
    }
    std::vector<std::uint16_t> w(bytes.size() / 2);
    for (size_t i = 0; i < w.size(); ++i)
        w[i] = static_cast<std::uint16_t>(bytes[2 * i] | (bytes[2 * i + 1] << 8));
    if (w[0] != 0xCDD7 || w[1] != 0x9AC6)
    {
        file.strError = "no placeable key";
        return file;
    }
    std::uint16_t checksum = 0;
    for (size_t i = 0; i < 10; ++i)
        checksum ^= w[i];
    if (checksum != w[10])
    {
        file.strError = "bad placeable checksum";
        return file;
    }
    for (size_t i = 0; i < 4; ++i)
        file.aBoundingBox[i] = static_cast<std::int16_t>(w[3 + i]);
    file.nInch = w[7];
    const size_t h = 11;
    const std::uint32_t nSize = w[h + 3] | (static_cast<std::uint32_t>(w[h + 4]) << 16);
    const std::uint32_t nMaxRecord = w[h + 6] | (static_cast<std::uint32_t>(w[h + 7]) << 16);
    file.nObjects = w[h + 5];
    if (w[h] != 1 || w[h + 1] != 9 || nSize != w.size() - h)
    {
        file.strError = "bad metafile header";
        return file;
    }
    std::uint32_t nLargest = 0;
    size_t i = h + 9;
    while (i + 3 <= w.size())
    {
        const std::uint32_t nWords = w[i] | (static_cast<std::uint32_t>(w[i + 1]) << 16);
        if (nWords < 3 || i + nWords > w.size())
        {
            file.strError = "record overruns the file";
            return file;
        }
        nLargest = std::max(nLargest, nWords);
        const std::uint16_t wFunction = w[i + 2];
        if (wFunction == 0)
        {
            if (i + nWords != w.size())
                file.strError = "bytes after the end record";
            else if (nLargest != nMaxRecord)
                file.strError = "largest record misstated";
            return file;
        }
        file.aRecords.push_back(
            {wFunction, std::vector<std::uint16_t>(w.begin() + static_cast<long>(i) + 3,
                                                   w.begin() + static_cast<long>(i + nWords))});
        i += nWords;
    }
    file.strError = "no end record";
    return file;
}

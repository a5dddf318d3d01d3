#pragma once
// Storing a record into bytes, and loading every shortened copy of an archive.

#include "platform/core/CArchive.h"

#include <gtest/gtest.h>

#include <vector>

// The bytes that store(ar) writes.
template <class Store> std::vector<BYTE> StoredBytes(Store&& store)
{
    std::vector<BYTE> bytes;
    CArchive ar(bytes);
    store(ar);
    return bytes;
}

// Loads bytes with load(ar) and expects every byte to be read.
template <class Load> void LoadAll(const std::vector<BYTE>& bytes, Load&& load)
{
    CArchive ar(bytes.data(), bytes.size());
    load(ar);
    EXPECT_EQ(ar.BytesLeft(), 0u);
}

// Every proper prefix of a complete archive must fail with CArchiveException.
template <class Load> void ExpectEveryTruncationThrows(const std::vector<BYTE>& bytes, Load&& load)
{
    for (size_t length = 0; length < bytes.size(); ++length)
    {
        CArchive ar(bytes.data(), length);
        EXPECT_THROW(load(ar), CArchiveException) << "archive cut after " << length << " of " << bytes.size();
    }
}

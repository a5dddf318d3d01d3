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

// A way of damaging a record before it is stored, named for the failure message.
template <class Record> struct RecordDamage
{
    const char* what;
    void (*damage)(Record&);
};

// Each damage is applied to a fresh record of makeSource(), which is stored
// with store(record) (giving its bytes) and loaded into target with
// load(target, ar): every load must throw CArchiveException and leave target
// storing the bytes it stored before.
template <class Record, size_t N, class MakeSource, class Store, class Load>
void ExpectDamagedRecordsRefused(const RecordDamage<Record> (&damages)[N], MakeSource&& makeSource,
                                 Store&& store, Record& target, Load&& load)
{
    const std::vector<BYTE> before = store(target);
    for (const RecordDamage<Record>& damage : damages)
    {
        Record source = makeSource();
        damage.damage(source);
        const std::vector<BYTE> bytes = store(source);
        CArchive ar(bytes.data(), bytes.size());
        EXPECT_THROW(load(target, ar), CArchiveException) << damage.what;
        EXPECT_EQ(store(target), before) << damage.what;
    }
}

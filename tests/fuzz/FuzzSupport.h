#pragma once
// What the fuzz targets share: a quiet program to run in, findings that stop
// the run, the input written to a file for the file readers, and the archive
// round trip that every record load is held to.

#include "platform/core/CArchive.h"
#include "platform/core/CString.h"
#include "platform/core/Types.h"

#include <cstddef>
#include <cstdint>
#include <vector>

// Installs, once, a user interaction that answers every question with its
// default button and shows nothing, so that a run prints only its findings.
void PrepareFuzzRun();

// Reports a finding on the standard error and aborts, which libFuzzer records
// with the input that caused it.
[[noreturn]] void FuzzFinding(const char* pszWhat);

// Writes the bytes to this run's own file (one per name) and returns its path.
CString WriteFuzzInput(const std::uint8_t* data, std::size_t size, const char* pszName);

// The document version an input's first byte chooses: 1000 to 1015, so that
// every version test of the loaders is reached.
LONG FuzzDocumentVersion(std::uint8_t byte);

// Loads a record from the bytes with serialize(record, ar, nVersion). A record
// refused with the archive's exception ends the test; one that loads must
// store, load from what it stored (at the current version) to the very end,
// and store the same bytes again. Any other exception is a finding of
// libFuzzer's own: it leaves the target.
template <class Record, class Serialize>
void CheckArchiveRoundTrip(const std::uint8_t* data, std::size_t size, LONG nVersion, Serialize&& serialize)
{
    constexpr LONG kStoredVersion = 1014;
    Record loaded;
    try
    {
        CArchive ar(data, size);
        serialize(loaded, ar, nVersion);
    }
    catch (const CArchiveException&)
    {
        return;
    }
    std::vector<BYTE> stored;
    CArchive store(stored);
    serialize(loaded, store, kStoredVersion);

    Record reloaded;
    CArchive reload(stored.data(), stored.size());
    try
    {
        serialize(reloaded, reload, kStoredVersion);
    }
    catch (const CArchiveException&)
    {
        FuzzFinding("a loaded record stores bytes that do not load");
    }
    if (reload.BytesLeft() != 0)
        FuzzFinding("a loaded record stores bytes that load without being read to the end");
    std::vector<BYTE> storedAgain;
    CArchive storeAgain(storedAgain);
    serialize(reloaded, storeAgain, kStoredVersion);
    if (storedAgain != stored)
        FuzzFinding("a record loaded from its own bytes stores other bytes");
}

#pragma once
// The one way the program opens a file. Only regular files are opened: a
// directory, a FIFO or a device is a file that cannot be opened, so no reader
// blocks on it or reads without end.

#include "platform/core/CString.h"

#include <cstdio>
#include <memory>
#include <vector>

struct FileCloser
{
    void operator()(std::FILE* pFile) const noexcept
    {
        if (pFile)
            std::fclose(pFile);
    }
};
using FilePtr = std::unique_ptr<std::FILE, FileCloser>;

// fopen modes "r", "rb", "w", "wb", "a", "a+", ... ; null when the file cannot
// be opened or is not a regular file (for writing: not one once it exists).
FilePtr OpenFile(const CString& strPath, const char* pszMode);
// The same, with the system's reason when the file does not open ("Permission
// denied", "Is a directory", "Not a regular file"), empty when it opens.
FilePtr OpenFile(const CString& strPath, const char* pszMode, CString& strReason);
// The system's text of an errno of a file operation; EINVAL, which the opening
// gives for what is not a regular file, says so.
CString FileErrorText(int nError);

// True when the path names an existing regular file.
bool IsRegularFile(const CString& strPath);

// True when a file stands at the path and its owner has no write permission:
// the program does not write in its place. The permission bits decide, not
// access(), so that the answer is the same for root, who may write any file.
bool IsReadOnlyFile(const CString& strPath);

// Whether a file can be written at the path. It is tried for appending, so an
// existing file keeps its contents, and a file that the try created is removed
// again: choosing a file writes nothing until the program really writes it.
bool CanWriteFile(const CString& strPath);
// The same, with the reason of OpenFile when it cannot.
bool CanWriteFile(const CString& strPath, CString& strReason);

// Reads the whole regular file into bytes; false when it cannot be read.
bool ReadWholeFile(const CString& strPath, std::vector<unsigned char>& bytes);

// Writes a temporary file beside the target, flushes it to disk and renames it
// over the target only when every byte is written: a failed save leaves the
// previous file intact. False on failure, with the temporary file removed.
bool WriteFileAtomically(const CString& strPath, const std::vector<unsigned char>& bytes);
// The same, with the system's reason when it fails ("No space left on device").
bool WriteFileAtomically(const CString& strPath, const std::vector<unsigned char>& bytes, CString& strReason);

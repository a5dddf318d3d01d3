#pragma once
// A file written in place of the one at a path. The bytes go to a temporary
// file in the target's folder (unnamed where the system offers it), which is
// synced and renamed over the target only by Commit, once every byte is
// written. Destroyed or discarded without a Commit, it leaves the former file
// byte for byte as it was and nothing else in the folder. A process killed
// while writing leaves no file behind either, since an unnamed file has no
// name to leave, and one killed in the Commit leaves the former file or the
// new one, whole, under the target's name only.
// The new file keeps the former file's permission bits and, where the process
// may give it, its group; the temporary is never open to more users than the
// former file. A new file takes the ordinary permissions of the process. A
// former file without its owner's write permission is not replaced.

#include "platform/core/CString.h"
#include "platform/core/FileOpen.h"

#include <cstdio>
#include <string>

class ReplacingFile
{
public:
    ReplacingFile() = default;
    ReplacingFile(const ReplacingFile&) = delete;
    ReplacingFile& operator=(const ReplacingFile&) = delete;
    ~ReplacingFile() { Discard(); }

    // Starts writing in place of strPath. False when the folder cannot take a
    // file, something other than a regular file stands at the path, or a file
    // its owner may not write (IsReadOnlyFile).
    bool Open(const CString& strPath);
    bool IsOpen() const { return m_file != nullptr; }
    std::FILE* GetStream() const { return m_file.get(); }
    const CString& GetTargetPath() const { return m_strTarget; }

    // Flushes and syncs the bytes and puts them in place of the target. False
    // on any failure, with the former file kept and the temporary removed.
    bool Commit();
    // Drops what was written; the former file stays as it was.
    void Discard();
    // Why the last Open or Commit failed, as the system says it ("Permission
    // denied", "No space left on device"); empty after a success.
    CString FailureReason() const;

private:
    bool OpenUnnamed(const std::string& folder);
    bool OpenNamed();
    bool LinkAndRename();

    FilePtr m_file;
    CString m_strTarget;
    std::string m_namedTemp; // empty while the temporary has no name
    int m_nError = 0;        // the errno of the last failure, 0 after a success
};

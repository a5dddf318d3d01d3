#pragma once
// A text file opened through OpenFile: lines are read with or without a
// carriage return before the line feed and written with plain line feeds.

#include "platform/core/CString.h"
#include "platform/core/FileOpen.h"
#include "platform/core/ReplacingFile.h"
#include "platform/core/Types.h"

#include <cstdlib>
#include <memory>
#include <string>

class CStdioFile
{
public:
    enum OpenFlags : UINT
    {
        modeRead = 0x0000,
        modeWrite = 0x0001,
        modeReadWrite = 0x0002,
        modeCreate = 0x1000,
        modeNoTruncate = 0x2000,
        typeText = 0x4000,
        typeBinary = 0x8000,
        // With modeCreate | modeWrite: the file is written in place of the
        // one at the path and replaces it only on Commit (see ReplacingFile).
        modeReplace = 0x10000,
    };

    CStdioFile() = default;
    CStdioFile(const CStdioFile&) = delete;
    CStdioFile& operator=(const CStdioFile&) = delete;

    BOOL Open(const CString& strFileName, UINT nOpenFlags);
    // Closes the file; a replacing file not yet committed is dropped.
    void Close()
    {
        m_file.reset();
        m_replacing.Discard();
    }
    // Puts a replacing file in place of the former one; FALSE on any failure,
    // with the former file kept.
    BOOL Commit() { return m_replacing.Commit() ? TRUE : FALSE; }
    bool IsOpen() const { return GetStream() != nullptr; }

    // The next line without its line end; FALSE at the end of the file.
    BOOL ReadString(CString& strLine);
    // The same into a string the caller keeps from line to line.
    bool ReadLine(std::string& line);
    void WriteString(const CString& strText);

    const CString& GetFilePath() const { return m_strFilePath; }
    std::FILE* GetStream() const { return m_file ? m_file.get() : m_replacing.GetStream(); }

private:
    struct FreeBuffer
    {
        void operator()(char* pBuffer) const { std::free(pBuffer); }
    };

    FilePtr m_file;
    std::unique_ptr<char, FreeBuffer> m_pLineBuffer; // of ReadLine, from malloc
    size_t m_nLineCapacity = 0;
    ReplacingFile m_replacing;
    CString m_strFilePath;
};

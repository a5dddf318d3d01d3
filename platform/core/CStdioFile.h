#pragma once
// A text file opened through OpenFile: lines are read with or without a
// carriage return before the line feed and written with plain line feeds.

#include "platform/core/CString.h"
#include "platform/core/FileOpen.h"
#include "platform/core/Types.h"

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
    };

    CStdioFile() = default;
    CStdioFile(const CStdioFile&) = delete;
    CStdioFile& operator=(const CStdioFile&) = delete;

    BOOL Open(const CString& strFileName, UINT nOpenFlags);
    void Close() { m_file.reset(); }
    bool IsOpen() const { return m_file != nullptr; }

    // The next line without its line end; FALSE at the end of the file.
    BOOL ReadString(CString& strLine);
    void WriteString(const CString& strText);

    const CString& GetFilePath() const { return m_strFilePath; }
    std::FILE* GetStream() const { return m_file.get(); }

private:
    FilePtr m_file;
    CString m_strFilePath;
};

#pragma once
// The framework's exception family: thrown by value, caught by reference.

#include "platform/core/CString.h"
#include "platform/core/Types.h"

#include <exception>

class CException : public std::exception
{
public:
    CException() = default;
    explicit CException(const CString& strMessage) : m_strMessage(strMessage) {}
    const char* what() const noexcept override
    {
        return m_strMessage.IsEmpty() ? "CException" : m_strMessage.GetString();
    }
    virtual BOOL GetErrorMessage(CString& strError) const
    {
        strError = what();
        return TRUE;
    }

protected:
    CString m_strMessage;
};

class CArchiveException : public CException
{
public:
    enum Cause
    {
        none,
        genericException,
        readOnly,
        endOfFile,
        writeOnly,
        badIndex,
        badClass,
        badSchema,
    };
    explicit CArchiveException(Cause cause = genericException, const CString& strFileName = CString());
    Cause m_cause;
    CString m_strFileName;
};

class CFileException : public CException
{
public:
    enum Cause
    {
        none,
        genericException,
        fileNotFound,
        badPath,
        tooManyOpenFiles,
        accessDenied,
        invalidFile,
        removeCurrentDir,
        directoryFull,
        badSeek,
        hardIO,
        sharingViolation,
        lockViolation,
        diskFull,
        endOfFile,
    };
    explicit CFileException(Cause cause = genericException, const CString& strFileName = CString());
    Cause m_cause;
    CString m_strFileName;
};

class CInvalidArgException : public CException
{
public:
    CInvalidArgException() : CException("Invalid argument") {}
};

class CMemoryException : public CException
{
public:
    CMemoryException() : CException("Out of memory") {}
};

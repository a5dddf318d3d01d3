#pragma once
// The framework's exception family: thrown by value, caught by reference.

#include "platform/core/CString.h"
#include "platform/core/StackContext.h"
#include "platform/core/Types.h"

#include <exception>

// Each exception keeps the call stack of the place that made it, for the
// call-stack report.
class CException : public std::exception
{
public:
    CException() : m_throwContext(StackContext::Capture()) {}
    explicit CException(const CString& strMessage)
        : m_strMessage(strMessage), m_throwContext(StackContext::Capture())
    {
    }
    const char* what() const noexcept override
    {
        return m_strMessage.IsEmpty() ? "CException" : m_strMessage.GetString();
    }
    virtual BOOL GetErrorMessage(CString& strError) const
    {
        strError = what();
        return TRUE;
    }
    const StackContext& GetThrowContext() const noexcept { return m_throwContext; }

protected:
    CString m_strMessage;
    StackContext m_throwContext;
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

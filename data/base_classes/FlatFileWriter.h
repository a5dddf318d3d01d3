#pragma once
// A writer of tabular files: cells are appended to the current row, which
// writeLine ends. A failed write sets the error that writeFailed reports.

#include "data/base_classes/FlatFileError.h"
#include "platform/core/Types.h"

class FlatFileWriter
{
public:
    FlatFileWriter() = default;
    FlatFileWriter(const FlatFileWriter&) = default;
    FlatFileWriter& operator=(const FlatFileWriter&) = default;
    virtual ~FlatFileWriter();

    virtual void writeLine() = 0;
    virtual void putDouble(double dValue) = 0;
    virtual void putLong(LONG nValue) = 0;
    virtual void putString(const char* pszValue) = 0;

    bool writeFailed() const { return m_writeError.isSet(); }
    const FlatFileError& writeError() const { return m_writeError; }

protected:
    FlatFileError m_writeError;
};

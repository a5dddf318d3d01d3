#pragma once
// A reader of tabular files: one row at a time, one cell at a time. Each get
// returns the current cell and moves to the next. A failed read (no file, a
// cell past the end of the row) sets the error that inError reports; an
// unreadable number is no error: the get returns the caller's default.

#include "data/base_classes/FlatFileError.h"
#include "platform/core/Types.h"

class FlatFileReader
{
public:
    FlatFileReader() = default;
    FlatFileReader(const FlatFileReader&) = default;
    FlatFileReader& operator=(const FlatFileReader&) = default;
    virtual ~FlatFileReader();

    // Makes the next row current; false at the end of the rows.
    virtual bool readLine() = 0;
    // True when the current cell is a number; it then stays current for
    // getDouble. False moves on to the next cell.
    virtual bool isDouble() = 0;
    virtual double getDouble(double dflt) = 0;
    // As isDouble, for a whole number within 32 bits.
    virtual bool isLong() = 0;
    virtual LONG getLong(LONG dflt) = 0;
    // The cell's text, valid until the next readLine.
    virtual const char* getString() = 0;
    // Cells of the current row; 0 before the first row and after the last.
    virtual int countColumns() = 0;
    // The file's line, from 1 and counting header and blank lines, on which the
    // current row starts; 0 before the first row and after the last.
    virtual LONG lineNumber() const = 0;

    bool inError() const { return m_readError.isSet(); }
    const FlatFileError& readError() const { return m_readError; }

protected:
    FlatFileError m_readError;
};

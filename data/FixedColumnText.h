#pragma once
// Fixed-column text files (block files, block-limit files, contour files) are
// read one line at a time into a blank-padded record of a chosen width, from
// which fields are cut by 1-based start column and width.

#include "platform/core/CString.h"
#include "platform/core/Types.h"

#include <cstddef>
#include <cstdio>

// The record width every reader of the program uses: 511 characters are kept.
constexpr int FIXED_LINE_WIDTH = 512;

// Reads the next line into pszLine: its first nWidth - 1 characters, blanks up
// to position nWidth - 2 and a terminating zero. The line ends at a line feed,
// with or without a carriage return before it; the rest of a longer line is
// dropped. Returns 1 when a line was read, 0 at the end of the file (the record
// is then left as it was) or after a read error.
int ReadFixedLine(char* pszLine, int nWidth, std::FILE* pFile);

// The character at a 1-based column; a blank outside the line.
char GetCharAtColumn(const char* pszLine, int nColumn);

// Number fields: leading blanks are skipped and the longest number at the start
// of the field is taken, what follows it ignored. A field without a number, or
// with one out of the type's range, reads 0. Parts of the field before column 1,
// beyond the end of the line or beyond its 31st character read as blanks.
double ReadDoubleField(const char* pszLine, int nColumn, int nWidth);
float ReadFloatField(const char* pszLine, int nColumn, int nWidth);
int ReadIntField(const char* pszLine, int nColumn, int nWidth);

// Whether a blank number field stands for 0 (an optional height) or is
// refused (a field a run cannot do without).
enum class BlankField
{
    Refused,
    ReadsZero,
};

// A number field a run cannot do without (a contour vertex, a block's local
// mean), cut as ReadDoubleField cuts it: false when the field holds no finite
// number at its start ("nan", "inf", 1e400, a word), or is blank unless blank
// reads 0, so that the caller leaves out what the line stands for instead of
// using 0.
bool ReadFiniteDoubleField(const char* pszLine, int nColumn, int nWidth, double& value, BlankField blank);
// An integer field a run cannot do without (a block index): false when the
// field is blank or holds no integer at its start; value is then 0.
bool ReadRequiredLongField(const char* pszLine, int nColumn, int nWidth, LONG& value);
// Whether the field starts with a number of any kind, finite or not ("nan",
// "inf" and 1e400 included): a field of blanks or of words holds none.
bool StartsWithNumber(const char* pszLine, int nColumn, int nWidth);
LONG ReadLongField(const char* pszLine, int nColumn, int nWidth);

// Copies the field's characters into pszOutput (blanks where the field lies
// outside the line), cut to nOutputSize - 1 characters, and terminates it.
// Returns pszOutput.
char* ReadStringField(const char* pszLine, int nColumn, int nWidth, char* pszOutput, std::size_t nOutputSize);

// The first 10 lines from the file's position (lines longer than 511 characters
// count in pieces, lines past the end are empty), each followed by "\r\n"; with
// the ruler, a tens and a units ruler as long as the first line (at least 50,
// at most 100 characters) come first. The file stays open after the lines read.
CString GetFilePreview(std::FILE* pFile, bool bRuler);

#pragma once
// The text rules of the column-layout dialogs, apart from any window: the
// output dialog's rulers and column pattern, the mapping of a selection in a
// multi-line display to a start column and a width, which fields take decimals
// and which must have a width, and how a caller takes an edited layout back.

#include "platform/core/CArray.h"
#include "platform/core/CString.h"
#include "platform/core/Types.h"

class ColumnLayout;

// Columns the output dialog's rulers and pattern show.
constexpr int kOutputRulerColumns = 200;

// Blank but for the number k in column 10k (a two-digit k in 10k and 10k + 1),
// for every k whose digits fit.
CString OutputTensRuler();
// "1234567890" repeated over the ruler's columns.
CString OutputUnitsRuler();
// One character per column: "-" free, "*" covered by one field, "?" by two or
// more; a start below column 1 counts from column 1, columns past the ruler
// are not shown.
CString ColumnPattern(const CArray<LONG, LONG>& anPositions, const CArray<LONG, LONG>& anLengths);

// The 0-based column of a character offset within the line that holds it, in
// a text whose lines end with a line feed (a carriage return before it counts
// as a character of its line).
int ColumnInLine(const CString& strText, int nOffset);
// The 1-based start column and the width of a selection from column nSelStart
// up to column nSelEnd (exclusive); false, leaving both, when it is empty.
bool SelectionToField(int nSelStart, int nSelEnd, LONG& nPosition, LONG& nLength);

// A field is written with decimals unless its name starts with one of the
// prefixes of names, block indices, sample counts and envelope numbers.
bool FieldTakesDecimals(const CString& strName);
// The fields an input file cannot be read without: a zero width refused.
bool FieldNeedsLength(const CString& strName);
// The first field that needs a width and has none; -1 when every one has.
INT_PTR FirstFieldWithoutLength(const CArray<CString>& astrNames, const CArray<LONG, LONG>& anLengths);

// Replaces names, start columns and widths of the layout by the edited ones
// and sizes the decimals to the same count, new entries 0, so that the four
// arrays never disagree in length.
void TakeEditedLayout(ColumnLayout& layout, const CArray<CString>& astrNames,
                      const CArray<LONG, LONG>& anPositions, const CArray<LONG, LONG>& anLengths);

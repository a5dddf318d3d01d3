#pragma once
// The columns of the kriging output block file as its layout dialog names
// them: the three block indices, the number of samples, the grade and its
// error, a second error column whose meaning follows the kriging type, then
// the variables carried over from the input block file.

#include "platform/core/CArray.h"
#include "platform/core/CString.h"

class KrigeSettings;

// The column that carries the second error; only some kriging types write it.
constexpr int kOutputSecondErrorColumn = 6;
// The output layout keeps at least this many rows of numbers.
constexpr int kMinOutputLayoutRows = 15;

// The block-file variables the output carries: those of the input block file
// when the blocks to krige come from one, none otherwise.
int KrigeOutputBlockFileVariables(const KrigeSettings& settings);

// The names by column index for the settings' kriging type, kriged variable
// and block-file variables.
CArray<CString> KrigeOutputColumnNames(const KrigeSettings& settings);

// Whether the run writes the second error column for the type (lognormal and
// the median-indicator types); for the others it is a blank place-holder.
bool KrigeOutputHasSecondError(int nKrigingType);

#pragma once
// The line of one block in the output block file: each number right-aligned in
// its field of the kriging settings' output layout, on a line of blanks as long
// as the run's lines. Rows 0 to 2 hold the indices, 3 the number of samples,
// 4 the grade, 5 the first error, 6 the second error (lognormal and
// median-indicator types only), 7 on the input block file's variables (the
// file run only). A number wider than its field fills the field with '*'
// rather than losing its last digits.

#include "platform/core/Types.h"

#include <string>

class KrigeSettings;
class Kriging;

// A field ending beyond this column is refused before a run: the layout
// dialogs stop far below it, so only a damaged project reaches it.
constexpr int kMaxOutputLineLength = 4096;

struct OutputBlockValues
{
    LONG nIX = 0; // as written, from 1
    LONG nIY = 0;
    LONG nIZ = 0;
    int nSamples = 0;
    double dGrade = 0.0;
    double dFirstError = 0.0;
    double dSecondError = 0.0;
    const double* pVariables = nullptr;
    int nVariables = 0;
};

// The values of a block line: the estimate and errors of the engine's block,
// or with bWriteDefaultValues 0 samples, the default grade and errors 0.
OutputBlockValues BlockLineValues(LONG ix, LONG iy, LONG iz, const Kriging& krige, bool bWriteDefaultValues);

// The last column of the output fields a run writes (rows of the layout with
// a start column and a width of at least 1); 0 when there is none. The file
// run writes m_nBlockFileVariables variable rows.
long long LastOutputColumn(const KrigeSettings& settings);

// The widest block index (as written, from 1) of the kriging area that does
// not fit its column of the output layout; 0 when every index fits.
long long IndexWiderThanItsColumn(const KrigeSettings& settings);

// The fields of a line whose number did not fit their width.
struct OutputFieldOverflow
{
    int nFirstRow = -1; // -1 when every number fit
    int nFields = 0;
};

// Builds the block's line, nLineLength characters long (longer when a field
// ends beyond it), into line; field is the formatting space. Neither
// allocates once both have grown to the run's longest field and line.
OutputFieldOverflow BuildOutputBlockLine(const KrigeSettings& settings, int nLineLength,
                                         const OutputBlockValues& values, std::string& line,
                                         std::string& field);

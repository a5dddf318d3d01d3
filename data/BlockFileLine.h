#pragma once
// The block indices of one line of a block file, as every reader of block
// files takes them: counted from 1 in the file, from 0 once read.

#include "data/LeftOutLines.h"
#include "platform/core/Types.h"

class ColumnLayout;

enum class BlockLineIndices
{
    Read,
    // A line without a number in any index field (a blank line, a header)
    // names no block: nothing is left out.
    NoBlock,
    // A line with a number in an index field, yet an index that is blank,
    // missing from the layout, not finite or not an integer: its block is
    // left out, and told.
    Unreadable,
};

// The 0-based indices at rows 0 to 2 of layout; all three -1 unless Read.
BlockLineIndices ReadBlockIndices(const char* pszLine, const ColumnLayout& layout, LONG& ix, LONG& iy,
                                  LONG& iz);

// The blocks of a file left out for an index that cannot be read.
LeftOutLines UnreadableBlockIndices(const CString& strFileName);

#pragma once
// The framework's file-dialog filter string, "Text (*.txt)|*.txt|All Files (*.*)|*.*||":
// pairs of a description and its patterns, the patterns separated by ';'.

#include "platform/core/CString.h"

#include <vector>

struct FileFilter
{
    CString strDescription;
    std::vector<CString> aPatterns; // trimmed, never empty strings

    friend bool operator==(const FileFilter&, const FileFilter&) = default;
};

// The filters in their order. The list ends at the first empty description (the
// closing "||"); a description without patterns is dropped.
std::vector<FileFilter> ParseFileFilter(const CString& strFilter);

#pragma once
// The texts a progress window showed, in order, from its scripted record.

#include "support/platform/ScriptedInteraction.h"

#include <vector>

inline std::vector<CString> ProgressTexts(const ScriptedInteraction::ProgressRecord& record)
{
    std::vector<CString> texts;
    for (const CString& entry : record.aLog)
        if (entry.Left(5) == "text ")
            texts.push_back(entry.Mid(5));
    return texts;
}

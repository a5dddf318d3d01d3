#pragma once
// Two variable indices and a flag: a record of the scattergram family kept for
// the project's class set; nothing in the program creates or reads one.

#include "platform/core/Types.h"

class CArchive;

class CorrelationPair
{
public:
    CorrelationPair() = default;
    CorrelationPair(const CorrelationPair&) = default;
    CorrelationPair& operator=(const CorrelationPair&) = default;
    virtual ~CorrelationPair() = default;

    // The two indices and the flag as 4-byte integers.
    BOOL Serialize(CArchive& ar);

    LONG m_nVariable1 = 0;
    LONG m_nVariable2 = 0;
    int m_nFlag = 0;
};

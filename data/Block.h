#pragma once
// One block of the regular grid as read from a block file or estimated by a
// kriging run: its indices, centre, envelope and per-variable results.

#include "platform/core/CArray.h"
#include "platform/core/Types.h"

class Block
{
public:
    enum Status
    {
        STATUS_NEW = 0,
        STATUS_READ_FROM_FILE = 8,
    };

    Block() = default;
    // Every per-variable array sized to numAssays zeroed entries.
    explicit Block(LONG numAssays);
    Block(const Block&) = default;
    Block& operator=(const Block&) = default;
    virtual ~Block() = default;

    LONG m_nIX = 0;
    LONG m_nIY = 0;
    LONG m_nIZ = 0;
    double m_dX = 0.0;
    double m_dY = 0.0;
    double m_dZ = 0.0;
    int m_nStatus = STATUS_NEW;
    int m_nEnvelope = -1;
    CArray<double> m_aValues;
    CArray<double> m_aLogErrors;
    CArray<double> m_aStdErrors;
    CArray<LONG, LONG> m_aSampleCounts;
};

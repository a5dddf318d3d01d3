#include "data/Block.h"

Block::Block(LONG numAssays)
{
    m_aValues.SetSize(numAssays);
    m_aLogErrors.SetSize(numAssays);
    m_aStdErrors.SetSize(numAssays);
    m_aSampleCounts.SetSize(numAssays);
}

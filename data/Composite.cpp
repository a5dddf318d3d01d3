#include "data/Composite.h"

#include "data/FiniteValues.h"
#include "platform/core/CArchive.h"
#include "platform/core/TraceScope.h"

Composite::Composite()
{
    TraceScope trace("Composite::Composite()");
}

Composite::Composite(LONG numAssays)
{
    TraceScope trace("Composite::Composite(long numAssays)");
    m_aValues.SetSize(numAssays);
    m_aLogs.SetSize(numAssays);
    m_aNormalScores.SetSize(numAssays);
}

Composite::Composite(const Composite& c)
{
    TraceScope trace("Composite::Composite(Composite &c)");
    *this = c;
}

Composite& Composite::operator=(const Composite& c)
{
    TraceScope trace("Composite Composite::operator=(Composite  &c)");
    if (this == &c)
        return *this;
    m_strName = c.m_strName;
    m_pos = c.m_pos;
    m_nReserved = c.m_nReserved;
    m_nEnvelope = c.m_nEnvelope;
    m_aValues = c.m_aValues;
    m_aLogs = c.m_aLogs;
    m_aNormalScores = c.m_aNormalScores;
    for (int variant = 0; variant < kScatVariants; ++variant)
        m_aScatFlags[variant] = c.m_aScatFlags[variant];
    m_nCellX = c.m_nCellX;
    m_nCellY = c.m_nCellY;
    m_nCellZ = c.m_nCellZ;
    return *this;
}

Composite::~Composite() = default;

BOOL Composite::Serialize(CArchive& ar, LONG nNbAssays)
{
    TraceScope trace("Composite::Serialize(CArchive &ar)");
    // A sample loads from its defaults: nothing of a former one survives.
    if (ar.IsLoading())
        *this = Composite();
    ar.Exchange(m_strName, m_nReserved, m_nEnvelope);
    m_pos.Serialize(ar);
    m_aValues.Serialize(ar);
    m_aLogs.Serialize(ar);
    if (ar.IsLoading())
        m_aNormalScores.SetSize(nNbAssays);
    // The flags are archived in an order of their own, not the variants' order.
    for (int variant : {kScatXY, kScatLogXY, kScatXLogY, kScatLogXLogY})
        m_aScatFlags[variant].Serialize(ar);
    return TRUE;
}

void Composite::CompleteLogarithms()
{
    for (INT_PTR i = m_aLogs.GetSize(); i < m_aValues.GetSize(); ++i)
        m_aLogs.Add(LogarithmOfValue(m_aValues[i]));
}

bool Composite::HasFiniteNumbers() const
{
    return AreAllFinite({m_pos.m_dX, m_pos.m_dY, m_pos.m_dZ}) && AreAllFinite(m_aValues) &&
           AreAllFinite(m_aLogs);
}

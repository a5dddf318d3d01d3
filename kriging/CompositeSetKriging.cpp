// The members of CompositeSet that prepare a kriging run's working copy of the
// composites: the screening with its sample log, and the windows of
// composites that the search ellipsoid can reach from a bench or a row.
#include "data/BlockModel.h"
#include "data/CompositeSet.h"
#include "data/EnvelopeSet.h"
#include "data/InputDataType.h"
#include "data/KrigeSettings.h"
#include "kriging/SearchEllipsoid.h"
#include "statistics/AnalysisLog.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

namespace
{
// Lognormal kriging takes logarithms: smaller grades are refused.
constexpr double kSmallestLognormalGrade = 1e-6;

enum Verdict
{
    Accepted = 0,
    OutsideCutoff = 1,
    OutsideScreeningLimits = 2,
    OutsideKrigingExtents = 3,
    OutByLog = 4,
};

const char* VerdictText(int nVerdict)
{
    switch (nVerdict)
    {
    case Accepted:
        return "  ACCEPTED";
    case OutsideCutoff:
        return "  OUTSIDE CUTOFF";
    case OutsideScreeningLimits:
        return "  OUTSIDE SCREENING LIMITS";
    case OutsideKrigingExtents:
        return "  OUTSIDE KRIGING EXTENTS";
    default:
        return "  OUT BY LOG";
    }
}

bool Within(double dValue, double dMin, double dMax)
{
    return dMin <= dValue && dValue <= dMax;
}

// What the kriging screening tests each composite by.
class KrigingScreening
{
public:
    KrigingScreening(KrigeSettings& settings, const BlockModel& blockModel, const EnvelopeSet& envelopes,
                     int nInputDataType)
        : m_settings(settings), m_blockModel(blockModel), m_envelopes(envelopes),
          m_nInputDataType(nInputDataType)
    {
        PrepareSearchEllipsoid(settings);
        const Ellipsoid& e = settings.m_searchEllipsoid;
        m_dMinX = settings.m_dMinX - e.m_dHalfExtentX;
        m_dMaxX = settings.m_dMaxX + e.m_dHalfExtentX;
        m_dMinY = settings.m_dMinY - e.m_dHalfExtentY;
        m_dMaxY = settings.m_dMaxY + e.m_dHalfExtentY;
        // Benches numbered downwards have their smallest elevation at the largest index.
        if (blockModel.m_dBlockSizeZ > 0.0)
        {
            m_dMinZ = settings.m_dMinZ - e.m_dHalfExtentZ;
            m_dMaxZ = settings.m_dMaxZ + e.m_dHalfExtentZ;
        }
        else
        {
            m_dMinZ = settings.m_dMaxZ - e.m_dHalfExtentZ;
            m_dMaxZ = settings.m_dMinZ + e.m_dHalfExtentZ;
        }
        m_bCokriging = settings.m_nKrigingType == KrigeSettings::Cokriging;
        m_bLimits1 = settings.m_dMinCutoff1 != settings.m_dMaxCutoff1;
        m_bLimits2 = m_bCokriging && settings.m_dMinCutoff2 != settings.m_dMaxCutoff2;
    }

    // Each later test overrides an earlier one; the envelope test stores the composite's envelope.
    int Verdict(Composite& composite) const
    {
        int nVerdict = Accepted;
        const double v1 = composite.m_aValues[m_settings.m_nVariable1];
        if (m_bLimits1 && !Within(v1, m_settings.m_dMinCutoff1, m_settings.m_dMaxCutoff1))
            nVerdict = OutsideCutoff;
        if (m_bLimits2 && !Within(composite.m_aValues[m_settings.m_nVariable2], m_settings.m_dMinCutoff2,
                                  m_settings.m_dMaxCutoff2))
            nVerdict = OutsideCutoff;
        if (m_settings.m_nKrigingType == KrigeSettings::Lognormal && v1 < kSmallestLognormalGrade)
            nVerdict = OutByLog;
        const DPoint3D& pos = composite.m_pos;
        if (m_settings.m_nSampleScreeningType != KrigeSettings::ScreenNone)
        {
            composite.m_nEnvelope = m_envelopes.EnvelopeOfComposite(pos, m_nInputDataType, &m_blockModel);
            if (composite.m_nEnvelope != 0)
                nVerdict = OutsideScreeningLimits;
        }
        if (!Within(pos.m_dX, m_dMinX, m_dMaxX) || !Within(pos.m_dY, m_dMinY, m_dMaxY) ||
            (HasElevation(m_nInputDataType) && !Within(pos.m_dZ, m_dMinZ, m_dMaxZ)))
            nVerdict = OutsideKrigingExtents;
        return nVerdict;
    }

    void WriteSampleLines(AnalysisLog& log, const Composite& composite) const
    {
        const DPoint3D& pos = composite.m_pos;
        log.Printf("\n  Sample: %16.16s  X:%10.2lf  Y:%10.2lf  Z:%10.2lf", composite.m_strName.GetString(),
                   pos.m_dX, pos.m_dY, pos.m_dZ);
        log.Printf("  Grade %16.16s = %10.4lf", m_settings.m_strVariable1.GetString(),
                   composite.m_aValues[m_settings.m_nVariable1]);
        if (m_bCokriging)
            log.Printf("  Grade %16.16s = %10.4lf", m_settings.m_strVariable2.GetString(),
                       composite.m_aValues[m_settings.m_nVariable2]);
    }

    // The accepted composite's values as the run krige them, with the set's extremes.
    void Transform(Composite& composite, CompositeSet& set) const
    {
        double& v1 = composite.m_aValues[m_settings.m_nVariable1];
        if (m_settings.m_nKrigingType == KrigeSettings::Indicator)
            v1 = v1 >= m_settings.m_dIndicatorValue ? 1.0 : 0.0;
        TakeExtremes(set, m_settings.m_nVariable1, v1);
        if (m_bCokriging)
            TakeExtremes(set, m_settings.m_nVariable2, composite.m_aValues[m_settings.m_nVariable2]);
        if (m_settings.m_nKrigingType == KrigeSettings::Lognormal)
            v1 = std::log(v1);
    }

private:
    static void TakeExtremes(CompositeSet& set, int nVariable, double dValue)
    {
        set.m_aAssayMax[nVariable] = std::max(set.m_aAssayMax[nVariable], dValue);
        set.m_aAssayMin[nVariable] = std::min(set.m_aAssayMin[nVariable], dValue);
    }

    const KrigeSettings& m_settings;
    const BlockModel& m_blockModel;
    const EnvelopeSet& m_envelopes;
    int m_nInputDataType;
    double m_dMinX, m_dMaxX, m_dMinY, m_dMaxY, m_dMinZ, m_dMaxZ;
    bool m_bCokriging;
    bool m_bLimits1;
    bool m_bLimits2;
};

// Drops the composites not kept, keeping the order of the others.
void KeepMarked(CArray<Composite, Composite>& composites, const std::vector<char>& abKeep)
{
    INT_PTR nKept = 0;
    for (INT_PTR i = 0; i < composites.GetSize(); ++i)
    {
        if (!abKeep[static_cast<std::size_t>(i)])
            continue;
        if (nKept != i)
            composites[nKept] = composites[i];
        ++nKept;
    }
    composites.SetSize(nKept);
}

// The Z reach of bench iz: its blocks' centre plus or minus the search
// ellipsoid's half extent, both edges inside. A composite of a project without
// elevation stands in its whole column, within reach of every bench.
struct BenchReach
{
    double dFloor;
    double dRoof;

    bool Holds(double dZ) const { return dZ >= dFloor && dZ <= dRoof; }
};

BenchReach ReachOfBench(LONG iz, const KrigeSettings& settings, const BlockModel& blockModel,
                        int nInputDataType)
{
    if (!HasElevation(nInputDataType))
        return {-std::numeric_limits<double>::infinity(), std::numeric_limits<double>::infinity()};
    const double zc = iz * blockModel.m_dBlockSizeZ + blockModel.m_dOriginZ;
    const double hz = settings.m_searchEllipsoid.m_dHalfExtentZ;
    return {zc - hz, zc + hz};
}
} // namespace

LONG CompositeSet::ScreenCompositesForKriging(KrigeSettings& settings, const BlockModel& blockModel,
                                              const EnvelopeSet& envelopes, int nInputDataType)
{
    const KrigingScreening screening(settings, blockModel, envelopes, nInputDataType);
    m_nNbComposites = static_cast<LONG>(m_aComposites.GetSize());

    const int P = settings.m_nSamplePrintingLevel;
    const int D = settings.m_nDebugLevel;
    const bool bLogAccepted = P > 0 || D > 1;
    const bool bLogRejected = P > 1 || D > 2;
    const bool bLogVerdicts = P == 2 || D > 2;
    AnalysisLog log;
    log.Open(settings.m_strLogFile);
    if (bLogAccepted)
        log.Printf("\n\nBEGIN SAMPLE DATA LOGGING");

    std::vector<char> abKeep(static_cast<std::size_t>(m_aComposites.GetSize()), 0);
    for (INT_PTR i = m_aComposites.GetSize() - 1; i >= 0; --i)
    {
        Composite& composite = m_aComposites[i];
        const int nVerdict = screening.Verdict(composite);
        const bool bAccepted = nVerdict == Accepted;
        if (bAccepted ? bLogAccepted : bLogRejected)
        {
            screening.WriteSampleLines(log, composite);
            if (bLogVerdicts)
                log.Printf("%s", VerdictText(nVerdict));
        }
        if (bAccepted)
            screening.Transform(composite, *this);
        abKeep[static_cast<std::size_t>(i)] = bAccepted ? 1 : 0;
    }
    if (bLogAccepted)
        log.Printf("\n\nEND SAMPLE DATA LOGGING");
    log.Close();

    KeepMarked(m_aComposites, abKeep);
    m_nNbComposites = static_cast<LONG>(m_aComposites.GetSize());
    return 1;
}

int CompositeSet::CalcCompositeRangeForBenches(KrigeSettings& settings, const BlockModel& blockModel,
                                               int nInputDataType)
{
    m_nNbComposites = static_cast<LONG>(m_aComposites.GetSize());
    if (m_nNbComposites < 2)
        return 0;
    // Without elevation Z may be a thickness: it must not order the composites.
    if (HasElevation(nInputDataType))
    {
        if (!SortZ(0, m_nNbComposites - 1, TRUE))
            return 0;
        m_bSortedByZ = 1;
    }
    PrepareSearchEllipsoid(settings);

    const Composite* const pBegin = m_aComposites.GetData();
    const Composite* const pEnd = pBegin + m_nNbComposites;
    const LONG nLast = m_nNbComposites - 1;
    const auto indexOf = [&](const Composite* p)
    { return p == pEnd ? nLast : static_cast<LONG>(p - pBegin); };
    m_aBenchFirst.RemoveAll();
    m_aBenchLast.RemoveAll();
    for (int iz = 0; iz <= settings.m_nMaxIZ; ++iz)
    {
        const BenchReach reach = ReachOfBench(iz, settings, blockModel, nInputDataType);
        // The first composite at or above the window's floor, and the first
        // strictly above its roof: every composite on either edge is inside.
        const Composite* pFirst = std::partition_point(
            pBegin, pEnd, [&](const Composite& c) { return c.m_pos.m_dZ < reach.dFloor; });
        const LONG nFirst = indexOf(pFirst);
        const Composite* pLast = std::partition_point(
            pBegin + nFirst, pEnd, [&](const Composite& c) { return c.m_pos.m_dZ <= reach.dRoof; });
        m_aBenchFirst.Add(nFirst);
        m_aBenchLast.Add(indexOf(pLast));
    }
    return 1;
}

LONG CompositeSet::CountInBenchWindow(const KrigeSettings& settings, const BlockModel& blockModel, LONG iz,
                                      int nInputDataType) const
{
    if (iz < 0 || iz >= m_aBenchFirst.GetSize() || iz >= m_aBenchLast.GetSize())
        return 0;
    const BenchReach reach = ReachOfBench(iz, settings, blockModel, nInputDataType);
    // The window's ends may lie outside the reach: its last index is the first
    // composite beyond it, and a bench below every composite starts at the last.
    const LONG nEnd = std::min(m_aBenchLast[iz], static_cast<LONG>(m_aComposites.GetSize()) - 1);
    LONG nCount = 0;
    for (LONG i = std::max(m_aBenchFirst[iz], LONG(0)); i <= nEnd; ++i)
        nCount += reach.Holds(m_aComposites[i].m_pos.m_dZ) ? 1 : 0;
    return nCount;
}

int CompositeSet::CalcCompositeRangeForColumn(const KrigeSettings& settings, const BlockModel& blockModel,
                                              LONG column, LONG startSearch, LONG endSearch, LONG& minIndex,
                                              LONG& maxIndex)
{
    const double hy = settings.m_searchEllipsoid.m_dHalfExtentY;
    minIndex = maxIndex = startSearch;
    endSearch = std::min(endSearch, static_cast<LONG>(m_aComposites.GetSize()) - 1);
    if (startSearch < 0 || startSearch >= endSearch)
        return 1;
    const double yc = column * blockModel.m_dBlockSizeY + blockModel.m_dOriginY;
    // The window is sorted by Y: its composites south of the column, then those
    // within reach of it. The last composite of the window is never looked at,
    // so that both ends stay below endSearch. A composite on the window's lower
    // edge is inside it.
    const Composite* const pBegin = m_aComposites.GetData() + startSearch;
    const Composite* const pEnd = m_aComposites.GetData() + endSearch;
    const Composite* const pFirst =
        std::partition_point(pBegin, pEnd, [&](const Composite& c) { return c.m_pos.m_dY < yc - hy; });
    const Composite* const pLast =
        std::partition_point(pFirst, pEnd, [&](const Composite& c) { return c.m_pos.m_dY <= yc + hy; });
    minIndex = startSearch + static_cast<LONG>(pFirst - pBegin);
    maxIndex = startSearch + static_cast<LONG>(pLast - pBegin);
    return 1;
}

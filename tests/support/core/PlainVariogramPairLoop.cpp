#include "support/core/PlainVariogramPairLoop.h"

#include "data/Composite.h"
#include "data/CompositePlace.h"
#include "data/InputDataType.h"
#include "data/ProjectSettings.h"
#include "statistics/AngularWindow.h"
#include "statistics/LagClassRule.h"
#include "statistics/VariogramKinds.h"
#include "statistics/VariogramSampleStatistics.h"

#include <algorithm>
#include <climits>
#include <cmath>

namespace
{
// Pairs closer than this are the same place and form no pair.
constexpr double kSmallestPairDistance = 0.001;
// A logarithmic or normal-score sum above this marks a pair without that kind.
constexpr double kLargestKindSum = 1e31;
constexpr double kNoKindSum = 1e38;

// abs(a - b)^p, with the exponents users mostly choose made without pow.
inline double PowerTerm(double a, double b, double p, bool bSquare)
{
    const double dDiff = std::fabs(a - b);
    return bSquare ? dDiff * dDiff : std::pow(dDiff, p);
}

// Per-lag counts are stored as the archive's 32-bit integers.
LONG StoredCount(std::int64_t nCount)
{
    return static_cast<LONG>(std::min<std::int64_t>(nCount, INT32_MAX));
}
} // namespace

struct PlainVariogramPairLoop::AssayRule
{
    double dPower = 2.0;
    bool bSquare = true;
    // Power sums; else the head/tail sums of the covariance and correlogram.
    bool bPowerMethod = true;
    bool bRelativeKind = false; // asked for and can be formed (no indicator)
    std::vector<double> adCellMeans;
};

struct PlainVariogramPairLoop::SampleValues
{
    double v = 0.0; // value
    double x = 0.0; // screened value
    double l = 0.0; // logarithm, when v > 0
    double s = 0.0; // normal score
    bool bInRun = false;
};

struct PlainVariogramPairLoop::DirectionRule
{
    Direction* pDirection = nullptr;
    LagClassRule lagClass;
    double dNbLags = 0.0;
    AngularWindow window;
    std::size_t nFirstSum = 0;
};

namespace
{
// The kinds in the order of their number: absolute, logarithmic, relative, normal scores.
constexpr int kKinds = 4;

// What one pair adds to one kind: the sum and power term of head and tail,
// and the heads, tails, squared heads, squared tails and head x tail.
struct KindTerms
{
    bool bFormed = false;
    double dSum = 0.0;
    double dTerm = 0.0;
    double adHeadTail[5] = {};
};

// The sums of one kind in one lag class.
struct KindSums
{
    std::int64_t nPairs = 0;
    double dDistance = 0.0;
    double dMean = 0.0;
    double dVariogram = 0.0;
    double adHeadTail[5] = {};

    // The relative kind has no head/tail sums: with the covariance or
    // correlogram it counts its pairs and nothing more.
    void Add(const KindTerms& terms, double d, bool bPowerMethod, bool bHeadTail)
    {
        ++nPairs;
        dDistance += d;
        dMean += terms.dSum;
        if (bPowerMethod)
            dVariogram += terms.dTerm;
        else if (bHeadTail)
            for (int k = 0; k < 5; ++k)
                adHeadTail[k] += terms.adHeadTail[k];
    }
};

inline void SetKindTerms(KindTerms& terms, double h, double t, double p, bool bSquare)
{
    terms.dTerm = PowerTerm(h, t, p, bSquare);
    terms.adHeadTail[0] = h;
    terms.adHeadTail[1] = t;
    terms.adHeadTail[2] = h * h;
    terms.adHeadTail[3] = t * t;
    terms.adHeadTail[4] = h * t;
}
} // namespace

// The sums of one lag class of one direction and assay.
struct PlainVariogramPairLoop::LagSums
{
    KindSums kinds[kKinds];
};

// What one pair adds for one assay, made once before the directions.
struct PlainVariogramPairLoop::PairTerms
{
    bool bInPair = false;
    KindTerms kinds[kKinds];
};

PlainVariogramPairLoop::PlainVariogramPairLoop(const CArray<Composite, Composite>& accepted,
                                               ProjectSettings& settings, double dLargestTotalDistance,
                                               double dCellDistanceLimit)
    : m_settings(settings), m_dLargestTotalDistance(dLargestTotalDistance),
      m_dCellDistanceLimit(dCellDistanceLimit), m_b3D(HasElevation(settings.m_nInputDataType))
{
    m_nAssays = static_cast<std::size_t>(settings.m_aAssays.GetSize());
    TakeAssayRules();
    TakeSamples(accepted);
    TakeDirections();
    m_aTerms.resize(m_nAssays);
}

PlainVariogramPairLoop::~PlainVariogramPairLoop() = default;

void PlainVariogramPairLoop::TakeAssayRules()
{
    const INT_PTR nCells = m_settings.m_aCells.GetSize();
    m_aRules.resize(m_nAssays);
    for (std::size_t j = 0; j < m_nAssays; ++j)
    {
        const AssayInfo& assay = m_settings.m_aAssays[static_cast<INT_PTR>(j)];
        AssayRule& rule = m_aRules[j];
        rule.dPower = assay.m_dPower;
        rule.bSquare = assay.m_dPower == 2.0;
        rule.bPowerMethod = !UsesHeadTailSums(assay.m_nCalculationMethod);
        rule.bRelativeKind = assay.m_bRelativeVariogram != 0 && assay.m_bUseIndicator == 0;
        if (!rule.bRelativeKind)
            continue;
        rule.adCellMeans.assign(static_cast<std::size_t>(nCells), 0.0);
        for (INT_PTR c = 0; c < nCells; ++c)
        {
            const RelativeVariogramCell& cell = m_settings.m_aCells[c];
            if (static_cast<INT_PTR>(j) < cell.m_aMean.GetSize())
                rule.adCellMeans[static_cast<std::size_t>(c)] = cell.m_aMean[static_cast<INT_PTR>(j)];
        }
    }
}

void PlainVariogramPairLoop::TakeSamples(const CArray<Composite, Composite>& accepted)
{
    m_nSamples = static_cast<std::size_t>(accepted.GetSize());
    m_adX.resize(m_nSamples);
    m_adY.resize(m_nSamples);
    m_adZ.resize(m_nSamples);
    m_adSize.resize(m_nSamples);
    m_anCell.resize(m_nSamples);
    m_aValues.resize(m_nSamples * m_nAssays);
    const bool bManyCells =
        static_cast<std::int64_t>(m_settings.m_nNbCellsX) + m_settings.m_nNbCellsY + m_settings.m_nNbCellsZ >
        3;
    const LONG nSingleCell = m_settings.m_aCells.IsEmpty() ? kNoRelativeVariogramCell : 0;
    for (std::size_t i = 0; i < m_nSamples; ++i)
    {
        const Composite& composite = accepted[static_cast<INT_PTR>(i)];
        const DPoint3D place = PlaceOfComposite(composite.m_pos, m_settings.m_nInputDataType, 0.0);
        m_adX[i] = place.m_dX;
        m_adY[i] = place.m_dY;
        m_adZ[i] = place.m_dZ;
        m_adSize[i] = CoordinateSize(place);
        // With a single cell every pair shares it; with more, a pair needs one cell.
        m_anCell[i] = bManyCells ? RelativeVariogramCellNumber(composite, m_settings) : nSingleCell;
        for (std::size_t j = 0; j < m_nAssays; ++j)
        {
            const INT_PTR nAssay = static_cast<INT_PTR>(j);
            if (nAssay >= composite.m_aValues.GetSize() || nAssay >= composite.m_aLogs.GetSize() ||
                nAssay >= composite.m_aNormalScores.GetSize())
                continue;
            const AssayInfo& assay = m_settings.m_aAssays[nAssay];
            const double v = composite.m_aValues[nAssay];
            SampleValues& sample = m_aValues[i * m_nAssays + j];
            sample.bInRun = TakesPartInVariograms(assay, v);
            sample.v = v;
            sample.x = ScreenedVariogramValue(assay, v);
            sample.l = composite.m_aLogs[nAssay];
            sample.s = composite.m_aNormalScores[nAssay];
        }
    }
}

void PlainVariogramPairLoop::TakeDirections()
{
    const INT_PTR nDirections =
        std::min<INT_PTR>(m_settings.m_nNbDirections, m_settings.m_aDirections.GetSize());
    std::size_t nSums = 0;
    for (INT_PTR k = 0; k < nDirections; ++k)
    {
        Direction& direction = m_settings.m_aDirections[k];
        // A lag class needs a positive lag; such a direction takes no pair.
        if (!(direction.m_dLag > 0.0) || direction.m_nNbLags <= 0)
            continue;
        DirectionRule rule;
        rule.pDirection = &direction;
        rule.lagClass = LagClassRule(direction.m_dLag);
        rule.dNbLags = static_cast<double>(direction.m_nNbLags);
        rule.window = AngularWindow(direction);
        rule.nFirstSum = nSums;
        nSums += static_cast<std::size_t>(direction.m_nNbLags) * m_nAssays;
        m_aDirections.push_back(rule);
    }
    m_aSums.assign(nSums, LagSums());
}

bool PlainVariogramPairLoop::Run(const ProgressCallback& progress)
{
    const bool bUseMaxDx = m_settings.m_bUseMaxDx == 1;
    const bool bUseMaxDy = m_settings.m_bUseMaxDy == 1;
    const bool bUseMaxDz = m_settings.m_bUseMaxDz == 1;
    const double dMaxDx = m_settings.m_dMaxDx;
    const double dMaxDy = m_settings.m_dMaxDy;
    const double dMaxDz = m_settings.m_dMaxDz;
    const double dLargest = m_dLargestTotalDistance;
    const std::size_t n = m_nSamples;
    const double* const adX = m_adX.data();
    const double* const adY = m_adY.data();
    const double* const adZ = m_adZ.data();

    bool bCancelled = false;
    std::uint64_t nUntilProgress = kProgressStep;
    for (std::size_t i = 0; i < n && !bCancelled; ++i)
    {
        AddHeadPowerSills(i);
        for (std::size_t j = i + 1; j < n; ++j)
        {
            ++m_nPairs;
            if (--nUntilProgress == 0)
            {
                nUntilProgress = kProgressStep;
                if (progress && progress(m_nPairs))
                {
                    bCancelled = true;
                    break;
                }
            }
            const double dx = adX[i] - adX[j];
            const double dy = adY[i] - adY[j];
            const double dz = adZ[i] - adZ[j];
            // Sorted by Z, every later tail lies still farther in Z.
            if (m_b3D && (std::fabs(dz) > dLargest || (bUseMaxDz && std::fabs(dz) > dMaxDz)))
                break;
            if ((bUseMaxDx && std::fabs(dx) > dMaxDx) || (bUseMaxDy && std::fabs(dy) > dMaxDy))
                continue;
            const double d = std::sqrt(dx * dx + dy * dy + dz * dz);
            if (d < kSmallestPairDistance || d > dLargest)
                continue;
            if (!MakePairTerms(i, j, d))
                continue;
            for (const DirectionRule& rule : m_aDirections)
            {
                const double dClass = rule.lagClass.Position(d, PairCoordinateSize(m_adSize[i], m_adSize[j]));
                if (!(dClass < rule.dNbLags))
                    continue;
                if (!rule.window.Holds(dx, dy, dz, d))
                    continue;
                const std::size_t nLag = static_cast<std::size_t>(dClass);
                AddPair(&m_aSums[rule.nFirstSum + nLag * m_nAssays], d);
            }
        }
    }
    WriteDirections();
    return !bCancelled;
}

void PlainVariogramPairLoop::AddHeadPowerSills(std::size_t nHead)
{
    for (std::size_t j = 0; j < m_nAssays; ++j)
    {
        const SampleValues& head = m_aValues[nHead * m_nAssays + j];
        if (head.bInRun)
            AddPowerSillTerms(m_settings.m_aAssays[static_cast<INT_PTR>(j)], head.x, head.v, head.l, head.s);
    }
}

bool PlainVariogramPairLoop::MakePairTerms(std::size_t nHead, std::size_t nTail, double d)
{
    const SampleValues* const heads = &m_aValues[nHead * m_nAssays];
    const SampleValues* const tails = &m_aValues[nTail * m_nAssays];
    const LONG nHeadCell = m_anCell[nHead];
    const bool bCellPair =
        d <= m_dCellDistanceLimit && nHeadCell != kNoRelativeVariogramCell && nHeadCell == m_anCell[nTail];
    bool bAny = false;
    for (std::size_t j = 0; j < m_nAssays; ++j)
    {
        const SampleValues& h = heads[j];
        const SampleValues& t = tails[j];
        PairTerms& terms = m_aTerms[j];
        terms.bInPair = h.bInRun && t.bInRun;
        if (!terms.bInPair)
            continue;
        bAny = true;
        const AssayRule& rule = m_aRules[j];
        KindTerms& absolute = terms.kinds[kVariogramAbsolute];
        absolute.bFormed = true;
        absolute.dSum = h.x + t.x;
        SetKindTerms(absolute, h.x, t.x, rule.dPower, rule.bSquare);

        KindTerms& relative = terms.kinds[kVariogramRelative];
        relative.bFormed = false;
        if (rule.bRelativeKind && bCellPair)
        {
            const double dCellMean = rule.adCellMeans[static_cast<std::size_t>(nHeadCell)];
            if (dCellMean > 0.0)
            {
                relative.bFormed = true;
                relative.dSum = absolute.dSum;
                relative.dTerm = absolute.dTerm / (dCellMean * dCellMean);
            }
        }

        KindTerms& logarithmic = terms.kinds[kVariogramLogarithmic];
        logarithmic.dSum = h.v > 0.0 && t.v > 0.0 ? h.l + t.l : kNoKindSum;
        logarithmic.bFormed = logarithmic.dSum <= kLargestKindSum;
        if (logarithmic.bFormed)
            SetKindTerms(logarithmic, h.l, t.l, rule.dPower, rule.bSquare);

        KindTerms& normal = terms.kinds[kVariogramNormalScores];
        normal.dSum = h.s + t.s;
        normal.bFormed = normal.dSum <= kLargestKindSum;
        if (normal.bFormed)
            SetKindTerms(normal, h.s, t.s, rule.dPower, rule.bSquare);
    }
    return bAny;
}

void PlainVariogramPairLoop::AddPair(LagSums* pSums, double d) const
{
    for (std::size_t j = 0; j < m_nAssays; ++j)
    {
        const PairTerms& terms = m_aTerms[j];
        if (!terms.bInPair)
            continue;
        for (int k = 0; k < kKinds; ++k)
            if (terms.kinds[k].bFormed)
                pSums[j].kinds[k].Add(terms.kinds[k], d, m_aRules[j].bPowerMethod, k != kVariogramRelative);
    }
}

void PlainVariogramPairLoop::WriteDirections() const
{
    for (const DirectionRule& rule : m_aDirections)
    {
        Direction& direction = *rule.pDirection;
        for (LONG nLag = 0; nLag < direction.m_nNbLags; ++nLag)
        {
            for (std::size_t j = 0; j < m_nAssays; ++j)
            {
                const KindSums* kinds =
                    m_aSums[rule.nFirstSum + static_cast<std::size_t>(nLag) * m_nAssays + j].kinds;
                const INT_PTR a = static_cast<INT_PTR>(j);
                for (int nKind = 0; nKind < kKinds; ++nKind)
                {
                    const Direction::KindTables tables = direction.Kind(nKind);
                    tables.aNbPairs[nLag][a] = StoredCount(kinds[nKind].nPairs);
                    tables.aDistance[nLag][a] = kinds[nKind].dDistance;
                    tables.aMean[nLag][a] = kinds[nKind].dMean;
                    tables.aVariogram[nLag][a] = kinds[nKind].dVariogram;
                }
                const KindSums& absolute = kinds[kVariogramAbsolute];
                const KindSums& logarithmic = kinds[kVariogramLogarithmic];
                const KindSums& normal = kinds[kVariogramNormalScores];
                for (int k = 0; k < 5; ++k)
                {
                    direction.m_aHeadTailSums[k][nLag][a] = absolute.adHeadTail[k];
                    direction.m_aHeadTailSums[5 + k][nLag][a] = logarithmic.adHeadTail[k];
                    direction.m_aNormHeadTailSums[k][nLag][a] = normal.adHeadTail[k];
                }
            }
        }
    }
}

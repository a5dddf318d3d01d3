#include "kriging/BlockKriging.h"

#include "data/KrigeSettings.h"
#include "kriging/Kriging.h"

BlockOutcome KrigeBlock(Kriging& krige, const DPoint3D& centre, LONG nFirst, LONG nLast, double dMean1,
                        double dMean2)
{
    const KrigeSettings& settings = krige.Settings();
    krige.m_blockCentre = centre;
    const LONG nFound =
        settings.m_bOctantSearch
            ? krige.OctantSearch(krige.m_anSelected, krige.m_adDistances, nFirst, nLast, centre)
            : krige.DistanceSearch(krige.m_anSelected, krige.m_adDistances, nFirst, nLast, centre);
    krige.m_nSamples = static_cast<int>(nFound);
    if (krige.TooFewSamples(nFound))
        return settings.m_bWriteDefaultValues ? BlockOutcome::Defaulted : BlockOutcome::Skipped;
    krige.StartBlockSystem(nFound, dMean1, dMean2);
    return krige.SolveKrigingSystem() ? BlockOutcome::Kriged : BlockOutcome::Failed;
}

void CountBlockOutcome(KrigeRunFigures& figures, BlockOutcome outcome)
{
    switch (outcome)
    {
    case BlockOutcome::Kriged:
        ++figures.m_nKrigedBlocks;
        break;
    case BlockOutcome::Defaulted:
        ++figures.m_nDefaultBlocks;
        break;
    case BlockOutcome::Failed:
        ++figures.m_nFailedBlocks;
        break;
    case BlockOutcome::Skipped:
        break;
    }
}

#include "statistics/VariogramPairSums.h"

#include "data/ProjectSettings.h"
#include "statistics/VariogramKinds.h"

std::vector<VariogramAssayRule> TakeVariogramAssayRules(const ProjectSettings& settings)
{
    const INT_PTR nCells = settings.m_aCells.GetSize();
    std::vector<VariogramAssayRule> rules(static_cast<std::size_t>(settings.m_aAssays.GetSize()));
    for (std::size_t j = 0; j < rules.size(); ++j)
    {
        const AssayInfo& assay = settings.m_aAssays[static_cast<INT_PTR>(j)];
        VariogramAssayRule& rule = rules[j];
        rule.dPower = assay.m_dPower;
        rule.bSquare = assay.m_dPower == 2.0;
        rule.bPowerMethod = !UsesHeadTailSums(assay.m_nCalculationMethod);
        rule.bRelativeKind = assay.m_bRelativeVariogram != 0 && assay.m_bUseIndicator == 0;
        if (!rule.bRelativeKind)
            continue;
        rule.adCellMeans.assign(static_cast<std::size_t>(nCells), 0.0);
        for (INT_PTR c = 0; c < nCells; ++c)
        {
            const RelativeVariogramCell& cell = settings.m_aCells[c];
            if (static_cast<INT_PTR>(j) < cell.m_aMean.GetSize())
                rule.adCellMeans[static_cast<std::size_t>(c)] = cell.m_aMean[static_cast<INT_PTR>(j)];
        }
    }
    return rules;
}

void VariogramKindSums::Add(const VariogramKindSums& other)
{
    nPairs += other.nPairs;
    dDistance += other.dDistance;
    dMean += other.dMean;
    dVariogram += other.dVariogram;
    for (int k = 0; k < 5; ++k)
        adHeadTail[k] += other.adHeadTail[k];
}

void AddVariogramLagSums(std::vector<VariogramLagSums>& total, const std::vector<VariogramLagSums>& part)
{
    for (std::size_t i = 0; i < total.size(); ++i)
        for (int k = 0; k < kVariogramKinds; ++k)
            total[i].kinds[k].Add(part[i].kinds[k]);
}

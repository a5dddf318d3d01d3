#include "dialogs/estimation/CSimulationPropertySheet.h"

#include "data/AssayInfo.h"
#include "data/AssayValueRange.h"
#include "data/CompositeSet.h"
#include "data/ProjectSettings.h"
#include "dialogs/analysis/CVariogramsPage.h"
#include "dialogs/estimation/CSimulationEllipsoidPage.h"
#include "dialogs/estimation/CSimulationGeneralSettingsPage.h"
#include "dialogs/estimation/CSimulationGridPage.h"
#include "dialogs/estimation/CSimulationLimitsPage.h"
#include "dialogs/estimation/CSimulationPostProcessingPage.h"
#include "dialogs/estimation/CSimulationVariablePage.h"
#include "platform/core/MessageBox.h"
#include "simulation/CSimulationSettings.h"
#include "simulation/SimulationValues.h"

CSimulationPropertySheet::CSimulationPropertySheet(const char* pszCaption, QWidget* pParentWnd,
                                                   UINT iSelectPage)
    : CPropertySheet(pszCaption, pParentWnd, iSelectPage)
{
}

// The pages leave the sheet before it goes.
CSimulationPropertySheet::~CSimulationPropertySheet() = default;

void CSimulationPropertySheet::SetSimulationSettings(CSimulationSettings* pSettings)
{
    m_pSettings = pSettings;
    CreatePages();
}

void CSimulationPropertySheet::CreatePages()
{
    m_pGeneralPage = std::make_unique<CSimulationGeneralSettingsPage>(*this, *m_pSettings);
    m_pVariablePage = std::make_unique<CSimulationVariablePage>(*this);
    m_pGridPage = std::make_unique<CSimulationGridPage>();
    m_pVariogramsPage = std::make_unique<CVariogramsPage>();
    m_pVariogramsPage->SetModels(CVariogramsPage::kSimulation, m_pSettings->m_aVariograms);
    m_pLimitsPage = std::make_unique<CSimulationLimitsPage>();
    m_pEllipsoidPage = std::make_unique<CSimulationEllipsoidPage>();
    m_pPostProcessingPage = std::make_unique<CSimulationPostProcessingPage>();

    AddPage(m_pGeneralPage.get());
    m_pVariablePage->AddTo(*this, m_screening.Fields(true));
    AddPage(m_pGridPage.get());
    AddPage(m_pVariogramsPage.get());
    m_pLimitsPage->AddTo(*this, m_limits.Fields(false));
    AddPage(m_pEllipsoidPage.get());
    AddPage(m_pPostProcessingPage.get());
}

INT_PTR CSimulationPropertySheet::DoModal()
{
    if (m_pSettings)
        FillPages();
    return CPropertySheet::DoModal();
}

bool CSimulationPropertySheet::RunAndApply()
{
    const bool bOk = DoModal() == IDOK;
    if (bOk)
        ApplyPages();
    // The models may have changed even on Cancel: a run reads as many
    // components as the model holds.
    if (m_pSettings && !m_pSettings->m_aVariograms.IsEmpty())
        m_pSettings->m_nNumVariogramComponents = static_cast<LONG>(m_pSettings->m_aVariograms[0].GetSize());
    return bOk;
}

int CSimulationPropertySheet::CurrentVariable() const
{
    return m_pVariablePage ? m_pVariablePage->m_nVariable : -1;
}

double CSimulationPropertySheet::MissingValueOf(int nVariable) const
{
    const CArray<AssayInfo>& assays = g_projectSettings.m_aAssays;
    return nVariable >= 0 && nVariable < assays.GetSize() ? assays[nVariable].m_dMissingValue
                                                          : kDefaultAssayMissingValue;
}

void CSimulationPropertySheet::FillPages()
{
    CSimulationSettings& s = *m_pSettings;

    int nVariable = 0;
    for (INT_PTR i = 0; i < m_aVariableNames.GetSize(); ++i)
        if (m_aVariableNames[i] == s.m_strVariable)
            nVariable = static_cast<int>(i);
    m_pVariablePage->m_nVariable = nVariable;
    m_pVariablePage->m_dVariableMin = s.m_dVariableMin;
    m_pVariablePage->m_dVariableMax = s.m_dVariableMax;
    m_screening.LoadScreening(s);
    m_limits.LoadLimits(s);

    FillUnsetNodeLimits(nVariable);
    FillGeneralPage();
    m_pGridPage->LoadGrid(s.m_simulationGrid);

    CSimulationEllipsoidPage& search = *m_pEllipsoidPage;
    const Ellipsoid& ellipsoid = s.m_searchEllipsoid;
    search.m_dMajorRange = ellipsoid.m_dMajorRange;
    search.m_dIntermediateRange = ellipsoid.m_dIntermediateRange;
    search.m_dMinorRange = ellipsoid.m_dMinorRange;
    search.m_dAzimuth = ellipsoid.m_dAzimuth;
    search.m_dDip = ellipsoid.m_dDip;
    search.m_dSpin = ellipsoid.m_dSpin;
    search.m_nMaxControlPoints = s.m_nMaxControlPoints;
    search.m_nMinControlPoints = s.m_nMinControlPoints;
    search.m_bLimitPerDrillhole = s.m_bLimitPerDrillhole;
    search.m_nMaxPerDrillhole = s.m_nMaxPerDrillhole;
    search.m_nMaxSimulatedNodes = s.m_nMaxSimulatedNodes;
    search.m_nSearchType = s.m_bOctantSearch;
    search.m_nMinOctants = s.m_nMinOctants;
    search.m_nMaxControlPointsPerOctant = s.m_nMaxControlPointsPerOctant;
    search.m_nMaxNodesPerOctant = s.m_nMaxNodesPerOctant;

    CSimulationPostProcessingPage& post = *m_pPostProcessingPage;
    post.LoadGrid(s.m_reblockGrid);
    post.m_bReblock = s.m_bReblock;
    post.m_nMinReblockValues = s.m_nMinReblockValues;
    post.m_bAssignDefault = s.m_bAssignDefault;
    post.m_dDefaultValue = s.m_dDefaultValue;
}

void CSimulationPropertySheet::FillUnsetNodeLimits(int nVariable)
{
    CSimulationSettings& s = *m_pSettings;
    if (s.m_dMinValue != kNotSimulated || s.m_dMaxValue != kNotSimulated || !s.m_pLoadedComposites)
        return;
    if (const auto range = AssayValueRange(*s.m_pLoadedComposites, nVariable, MissingValueOf(nVariable)))
    {
        s.m_dMinValue = range->dMin;
        s.m_dMaxValue = range->dMax;
    }
}

void CSimulationPropertySheet::FillGeneralPage()
{
    const CSimulationSettings& s = *m_pSettings;
    CSimulationGeneralSettingsPage& general = *m_pGeneralPage;
    general.m_nSeedChoice = s.m_bSpecificSeed ? 1 : 0;
    general.m_nSeed = s.m_nSeed;
    general.m_nDistributionChoice = s.m_bDistributionFromLoadedData ? 0 : 1;
    const CompositeSet* pCounted =
        general.m_nDistributionChoice == 0 ? s.m_pLoadedComposites : s.m_pDistributionComposites;
    general.SetDistributionText(pCounted ? pCounted->m_nNbComposites : 0);
    general.m_nNumSimulations = s.m_nNumSimulations;
    general.m_nKrigingMethod = s.m_nKrigingType;
    general.m_dMinValue = s.m_dMinValue;
    general.m_dMaxValue = s.m_dMaxValue;
}

void CSimulationPropertySheet::ApplyPages()
{
    CSimulationSettings& s = *m_pSettings;

    const CSimulationGeneralSettingsPage& general = *m_pGeneralPage;
    s.m_bSpecificSeed = general.m_nSeedChoice != 0 ? 1 : 0;
    s.m_nSeed = general.m_nSeed;
    s.m_bDistributionFromLoadedData = general.m_nDistributionChoice == 0 ? 1 : 0;
    s.m_nNumSimulations = general.m_nNumSimulations;
    s.m_nKrigingType = general.m_nKrigingMethod;
    s.m_dMinValue = general.m_dMinValue;
    s.m_dMaxValue = general.m_dMaxValue;

    const CSimulationVariablePage& variable = *m_pVariablePage;
    if (variable.m_nVariable >= 0 && variable.m_nVariable < m_aVariableNames.GetSize())
        s.m_strVariable = m_aVariableNames[variable.m_nVariable];
    s.m_dVariableMin = variable.m_dVariableMin;
    s.m_dVariableMax = variable.m_dVariableMax;
    m_screening.StoreScreening(s);
    m_limits.StoreLimits(s);

    m_pGridPage->StoreGrid(s.m_simulationGrid);

    const CSimulationEllipsoidPage& search = *m_pEllipsoidPage;
    Ellipsoid& ellipsoid = s.m_searchEllipsoid;
    ellipsoid.m_dMajorRange = search.m_dMajorRange;
    ellipsoid.m_dIntermediateRange = search.m_dIntermediateRange;
    ellipsoid.m_dMinorRange = search.m_dMinorRange;
    ellipsoid.m_dAzimuth = search.m_dAzimuth;
    ellipsoid.m_dDip = search.m_dDip;
    ellipsoid.m_dSpin = search.m_dSpin;
    s.m_nMaxControlPoints = search.m_nMaxControlPoints;
    s.m_nMinControlPoints = search.m_nMinControlPoints;
    s.m_bLimitPerDrillhole = search.m_bLimitPerDrillhole;
    s.m_nMaxPerDrillhole = search.m_nMaxPerDrillhole;
    s.m_nMaxSimulatedNodes = search.m_nMaxSimulatedNodes;
    s.m_bOctantSearch = search.m_nSearchType;
    s.m_nMinOctants = search.m_nMinOctants;
    s.m_nMaxControlPointsPerOctant = search.m_nMaxControlPointsPerOctant;
    s.m_nMaxNodesPerOctant = search.m_nMaxNodesPerOctant;
    // The half-extents follow the ranges; the matrix is the run's to compute.
    ellipsoid.computeBox();

    const CSimulationPostProcessingPage& post = *m_pPostProcessingPage;
    post.StoreGrid(s.m_reblockGrid);
    s.m_bReblock = post.m_bReblock;
    s.m_nMinReblockValues = post.m_nMinReblockValues;
    s.m_bAssignDefault = post.m_bAssignDefault;
    s.m_dDefaultValue = post.m_dDefaultValue;
}

#pragma once
// The "Postprocessing" page: the reblocking of the simulated values onto a
// coarser grid of blocks, the smallest number of simulated values a block
// needs, and the value given to the nodes that were not simulated.

#include "dialogs/estimation/CGridExtentsPage.h"

class CSimulationPostProcessingPage : public CGridExtentsPage
{
public:
    enum ControlID
    {
        IDC_DEFAULT_VALUE_EDIT = 1151,
        IDC_REBLOCK_CHECK = 1178,
        IDC_ASSIGN_DEFAULT_CHECK = 1179,
        IDC_MIN_REBLOCK_EDIT = 1181,
    };

    CSimulationPostProcessingPage();

    void UpdateBlockCoords() override;
    void UpdateBlockIndices() override;
    void OnReblockCheck();
    void OnAssignDefaultCheck();

    int m_bReblock = 0;
    LONG m_nMinReblockValues = 0;
    int m_bAssignDefault = 0;
    double m_dDefaultValue = -999.0;

protected:
    void CreateControls() override;
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;

private:
    // The grid and the minimum count only while reblocking, the default value
    // only while it is assigned.
    void EnableByChecks();
};

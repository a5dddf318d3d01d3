#pragma once
// The "Simulation Grid" page: the grid of nodes that the simulation visits.

#include "dialogs/estimation/CGridExtentsPage.h"

class CSimulationGridPage : public CGridExtentsPage
{
public:
    static constexpr LONG kLargestIndex = 1000000;

    CSimulationGridPage();

    void UpdateBlockCoords() override;
    void UpdateBlockIndices() override;

protected:
    void CreateControls() override;
    void DoDataExchange(CDataExchange* pDX) override;
};

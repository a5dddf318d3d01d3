#include "dialogs/estimation/CSimulationGridPage.h"

#include "platform/core/TraceScope.h"

#include <QVBoxLayout>

CSimulationGridPage::CSimulationGridPage() : CGridExtentsPage(256, "Simulation Grid", kLargestIndex) {}

void CSimulationGridPage::CreateControls()
{
    auto* pLayout = new QVBoxLayout(this);
    AddGridBoxes(*pLayout, "Grid Definition", "Grid Extents");
    pLayout->addStretch(1);
}

void CSimulationGridPage::DoDataExchange(CDataExchange* pDX)
{
    ExchangeGrid(pDX);
}

void CSimulationGridPage::UpdateBlockCoords()
{
    TraceScope trace("CSimulationGridPage::UpdateBlockCoords()");
    RecomputeCoords();
}

void CSimulationGridPage::UpdateBlockIndices()
{
    TraceScope trace("CSimulationGridPage::UpdateBlockIndices()");
    RecomputeIndices();
}

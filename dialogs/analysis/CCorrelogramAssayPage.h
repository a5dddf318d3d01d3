#pragma once
// The "Assays" page of the scattergram sheet: the value limits of each assay
// on the scattergrams.

#include "dialogs/analysis/CAssayListPage.h"

class CCorrelogramAssayPage : public CAssayListPage
{
public:
    CCorrelogramAssayPage();

    // Refuses to leave while an assay's minimum lies above its maximum.
    BOOL OnKillActive() override;

    double m_dScatterMin = 0.0;
    double m_dScatterMax = 0.0;

protected:
    void AddFieldControls(QGridLayout& grid, int nRow) override;
    void ExchangeFields(CDataExchange* pDX) override;
    void LoadFields(const AssayInfo& assay) override;
    void StoreFields(AssayInfo& assay) const override;
    std::vector<CString> RowTexts(const AssayInfo& assay) const override;
};

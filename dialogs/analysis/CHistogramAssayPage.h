#pragma once
// The "Assays" page of the histogram sheet: per assay, whether a histogram and
// a cumulative-frequency diagram are calculated, the number of classes and
// the value range of the classes.

#include "dialogs/analysis/CAssayListPage.h"

class CHistogramAssayPage : public CAssayListPage
{
public:
    enum HistogramControlID
    {
        IDC_CLASSES_EDIT = 1013,
        IDC_CALC_HISTOGRAM_CHECK = 1123,
        IDC_CALC_CUMULATIVE_CHECK = 1124,
    };
    // A histogram needs at least one class.
    static constexpr int kMinClasses = 1;
    static constexpr int kMaxClasses = 250;

    CHistogramAssayPage();

    BOOL OnKillActive() override;
    void OnCalculateCheck();

    double m_dHistogramMin = 0.0;
    double m_dHistogramMax = 0.0;
    int m_nNbClasses = 1;
    int m_bCalcHistogram = 0;
    int m_bCalcCumulative = 0;

protected:
    void AddFieldControls(QGridLayout& grid, int nRow) override;
    void ExchangeFields(CDataExchange* pDX) override;
    void LoadFields(const AssayInfo& assay) override;
    void StoreFields(AssayInfo& assay) const override;
    std::vector<CString> RowTexts(const AssayInfo& assay) const override;
    void OnAssayShown() override;
};

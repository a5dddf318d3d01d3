#pragma once
// The "Mean Indicator Cutoffs" dialog: the number of user-defined cut-offs of
// median indicator kriging (1 to 24) and one value per cut-off. The caller
// copies the count and the 24 values in, runs it and, after OK, copies them out.

#include "platform/qt/CDialog.h"

#include <array>

class CKrigeIndicatorCutoffsDialog : public CDialog
{
public:
    static constexpr UINT IDD = 171;
    static constexpr int kMaxCutoffs = 24;
    enum ControlID
    {
        IDC_FIRST_CUTOFF_EDIT = 1000,  // row k (1-based) is 999 + k
        IDC_FIRST_CUTOFF_LABEL = 1079, // row k is 1078 + k
        IDC_NUMBER_CUTOFFS_EDIT = 1103,
    };

    explicit CKrigeIndicatorCutoffsDialog(QWidget* pParentWnd = nullptr);

    void SetActiveControls();
    void OnChangeNumberCutoffsEdit();

    int m_nNumCutoffs = 1;
    std::array<double, kMaxCutoffs> m_adCutoffs = {};

protected:
    void CreateControls() override;
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    void OnOK() override;

private:
    // The value each row's edit shows.
    std::array<double, kMaxCutoffs> m_adRowValues = {};
};

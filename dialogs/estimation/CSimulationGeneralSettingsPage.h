#pragma once
// The "Simulation Settings" page of the simulation sheet: the seed, the
// composites whose histogram the simulation normalizes (the loaded ones or an
// external file, loaded and emptied at once), the number of realizations, the
// kriging at each node and the range of the simulated values.

#include "data/AssayValueRange.h"
#include "platform/core/CString.h"
#include "platform/qt/CPropertyPage.h"

#include <optional>

class CSimulationPropertySheet;
class CSimulationSettings;
class CompositeSet;
class QButtonGroup;

class CSimulationGeneralSettingsPage : public CPropertyPage
{
public:
    enum ControlID
    {
        IDC_AUTOMATIC_SEED_RADIO = 1151,
        IDC_SPECIFIC_SEED_RADIO = 1152,
        IDC_SEED_EDIT = 1153,
        IDC_LOADED_DATA_RADIO = 1154,
        IDC_EXTERNAL_DATA_RADIO = 1155,
        IDC_BROWSE_BUTTON = 1156,
        IDC_DISTRIBUTION_TEXT = 1158,
        IDC_SGS_RADIO = 1159,
        IDC_SIS_RADIO = 1160,
        IDC_NUM_SIMULATIONS_EDIT = 1161,
        IDC_SIMPLE_KRIGING_RADIO = 1162,
        IDC_ORDINARY_KRIGING_RADIO = 1168,
        IDC_MIN_VALUE_EDIT = 1172,
        IDC_MAX_VALUE_EDIT = 1173,
        IDC_RESET_BUTTON = 1174,
    };
    // The run holds at most this many realizations.
    static constexpr LONG kMaxSimulations = 1000;

    CSimulationGeneralSettingsPage(CSimulationPropertySheet& sheet, CSimulationSettings& settings);

    void OnAutomaticSeed();
    void OnSpecificSeed();
    void OnLoadedData();
    void OnExternalData();
    void OnBrowse();
    void OnReset();
    void OnKillfocusMinValue();
    void OnKillfocusMaxValue();

    // The browse button and the seed edit as the choices say.
    void EnableByChoices();
    // "%d Composites for Distribution Loaded".
    void SetDistributionText(LONG nComposites);

    int m_nSeedChoice = -1;
    LONG m_nSeed = 0;
    int m_nDistributionChoice = -1;
    CString m_strDistributionText;
    LONG m_nNumSimulations = 0;
    int m_nKrigingMethod = -1;
    double m_dMinValue = 0.0;
    double m_dMaxValue = 0.0;

protected:
    void CreateControls() override;
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;

private:
    // The external set when chosen and not empty, else the loaded composites.
    const CompositeSet& DataSet() const;
    // The range of the Variable page's variable over that set.
    std::optional<ValueRange> DataRange() const;
    void ExchangeKrigingMethod(CDataExchange* pDX);

    CSimulationPropertySheet& m_sheet;
    CSimulationSettings& m_settings;
};

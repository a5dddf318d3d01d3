#pragma once
// The "Variograms" page of the kriging and simulation sheets: the nested models
// of a run (model 1, model 2 and the cross model of cokriging) edited structure
// by structure on a working copy that is taken from the sheet's models on every
// activation and written back on every deactivation. Models are also saved to
// and loaded from the project's library.

#include "data/VariogramComponent.h"
#include "platform/core/CArray.h"
#include "platform/core/CString.h"
#include "platform/qt/CPropertyPage.h"

class QTableWidget;

class CVariogramsPage : public CPropertyPage
{
public:
    using Model = CArray<VariogramComponent>;
    static constexpr UINT IDD = 181;
    static constexpr int kCokriging = 2;
    static constexpr int kSimulation = 5;
    enum ControlID
    {
        IDC_ADD = 1007,
        IDC_TYPE = 1037,
        IDC_UPDATE = 1040,
        IDC_REMOVE = 1043,
        IDC_LOAD = 1044,
        IDC_AZIMUTH = 1048,
        IDC_DIP = 1049,
        IDC_SPIN = 1050,
        IDC_VARIOGRAM_1 = 1051,
        IDC_VARIOGRAM_2 = 1052,
        IDC_VARIOGRAM_12 = 1053,
        IDC_SILL = 1054,
        IDC_SAVE = 1094,
        IDC_COMPONENT_LIST = 1109,
        IDC_NAME_LINE = 1138,
        IDC_LONGEST = 1143,
        IDC_INTERMEDIATE = 1144,
        IDC_SHORTEST = 1145,
    };

    CVariogramsPage();

    // What a sheet sets before it is shown: the run's kriging type (2 offers the
    // three models; the simulation sheet gives 5) and its three models.
    void SetModels(int nKrigingType, CArray<Model>& aVariograms);

    BOOL OnSetActive() override;
    BOOL OnKillActive() override;

    void OnVariogram1Button();
    void OnVario2Button();
    void OnVariogram12Button();
    void OnAddButton();
    void OnUpdateButton2();
    void OnRemoveButton();
    void OnLoadButton();
    void OnSaveButton();
    void OnSelchangeComponentCombo();
    void OnClickVariogramList();

    int m_nKrigingType = 0;
    CArray<Model>* m_pVariograms = nullptr;

    CArray<Model> m_aVariograms;
    int m_nCurrentModel = 1;
    int m_nSelectedComponent = -1;
    int m_nComponentType = -1;
    double m_dLongestRange = 0.0;
    double m_dIntermediateRange = 0.0;
    double m_dShortestRange = 0.0;
    double m_dSill = 0.0;
    double m_dAzimuth = 0.0;
    double m_dDip = 0.0;
    double m_dSpin = 0.0;
    CString m_strVariogramName;

protected:
    void CreateControls() override;
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;

private:
    Model& ShownModel();
    void ChooseModel(int nModel);
    void ShowModelButtons();
    // The structure of the entry fields, their ranges put in order first; false without a type.
    bool BuildComponent(VariogramComponent& component);
    int SelectedRow() const;
    void FillVariogramLists();
    void UpdateEntryFields();
    void SetStaticVariogramName();
    void EnableLoadButton();

    QTableWidget* m_pList = nullptr;
};

#pragma once
// The modeless "Modelling" tool window beside the variogram graph: steps through
// the structures of the active model (the model of the kind and variable the
// graph shows), edits, adds and removes them, sets a sill from the data, and
// saves models to and loads them from the project's library. Every edit goes
// into the model at once; the owning view is then told to mark the document
// modified and redraw. The dialog holds no pointer to the model: each handler
// looks it up again.

#include "dialogs/analysis/CGraphToolDialog.h"
#include "platform/core/CString.h"

class QLineEdit;
class QSpinBox;
class Variogram;
class VariogramComponent;

class CGraphModellingDialog : public CGraphToolDialog
{
public:
    static constexpr UINT IDD = 140;
    enum ControlID
    {
        IDC_ADD = 1007,
        IDC_TYPE = 1038,
        IDC_REMOVE = 1043,
        IDC_AZIMUTH = 1048,
        IDC_DIP = 1049,
        IDC_SPIN = 1050,
        IDC_SILL = 1054,
        IDC_COMPONENT = 1066,
        IDC_COMPONENT_SPIN = 1067,
        IDC_SAVE = 1094,
        IDC_LOAD = 1095,
        IDC_ISOTROPIC = 1106,
        IDC_AUTO = 1117,
        IDC_MAX_RANGE = 1143,
        IDC_MID_RANGE = 1144,
        IDC_MIN_RANGE = 1145,
    };

    CGraphModellingDialog();
    // The window going away clears the open flag and keeps the component shown.
    ~CGraphModellingDialog() override;

    void OnShowWindow(BOOL bShow) override;
    // The graph now shows another kind, variable or variant: the window shows
    // that model, at the component shown so far when the model has it.
    void ShowActiveModel();
    void OnClose() override;
    void OnSelchangeComponentTypeCombo();
    void OnAddButton();
    void OnRemoveButton();
    // nDelta: +1 or -1 per step of the up-down control.
    void OnDeltaposComponentSpin(int nDelta);
    void OnSaveButton();
    void OnRestoreButton();
    void OnIsotropicCheck();
    void OnAutosillButton();

    double m_dAngle1 = 0.0;
    double m_dAngle2 = 0.0;
    double m_dAngle3 = 0.0;
    double m_dC = 0.0;
    CString m_strComponent;
    double m_dMajorLength = 0.0;
    double m_dMedianLength = 0.0;
    double m_dMinorLength = 0.0;
    int m_nComponentType = 0;
    int m_bIsotropic = 0;
    int m_nComponent = 0;

protected:
    void CreateControls() override;
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;

private:
    enum class Field
    {
        MinRange,
        MidRange,
        MaxRange,
        Sill,
        Azimuth,
        Dip,
        Spin
    };

    // The model of the graph's kind and variable; null when the table lacks it.
    static Variogram* ActiveModel();
    // The component shown, its index first brought inside the model; null for
    // an empty model (or none).
    VariogramComponent* CurrentComponent();
    void ChooseComponentOnShow();
    // Label and values of the current component into the members.
    void LoadComponent();
    void ShowStep();
    void EnableControls();
    void EnableLoadButton();
    void OnNumericEdit(QLineEdit& edit, Field field);
    void StoreField(VariogramComponent& component, Field field) const;
    void KeepLeaveState();

    QSpinBox* m_pComponentSpin = nullptr;
};
